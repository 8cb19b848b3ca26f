#pragma once

#include <QString>

#include <memory>

typedef struct ppd_file_s ppd_file_t;
class vOptionCatalog;

// Fills an empty catalogue from an opened PPD: options, defaults, the
// program's pseudo options, every conflict rule and the priorities.
void loadPPDOptions(ppd_file_t *ppd, vOptionCatalog *catalog);

// A queue's PPD fetched from CUPS into a temporary file and opened. The
// destructor closes it and then deletes the temporary file.
class FetchedPPD
{
public:
    explicit FetchedPPD(const QString &queue);
    ~FetchedPPD();
    FetchedPPD(const FetchedPPD &) = delete;
    FetchedPPD &operator=(const FetchedPPD &) = delete;

    ppd_file_t *ppd() const { return m_ppd; }

private:
    QString m_tempFile;
    ppd_file_t *m_ppd = nullptr;
};

// Opens a PPD file and builds its catalogue; null when it cannot be opened.
std::unique_ptr<vOptionCatalog> loadPPDFile(const QString &path);
// The same for a PPD that only root (or this account) can have put there:
// a regular file of root's or this account's that no one else may write,
// opened without following a link and without waiting on a FIFO. Null for
// anything else.
std::unique_ptr<vOptionCatalog> loadTrustedPPDFile(const QString &path);

// The whole sequence for a CUPS queue: find the destination, fetch and open
// its PPD, build the catalogue, name it after the queue, close the PPD and
// delete the copy. Null when the queue is unknown or its PPD unusable.
std::unique_ptr<vOptionCatalog> loadQueueCatalog(const QString &queue);
