#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The user's settings folder, opened once. "/usr/share/velmora/" is
// writable by every local account, so the folder and everything in it may
// have been prepared by someone else. A folder is trusted only when it is
// a real directory (not a link) owned by this account; every later step
// works from the open descriptor (openat, renameat, unlinkat), so no path
// is looked up twice and a folder swapped for a link between two steps
// changes nothing. Its messages are shown by the main window and are
// translated in that context.
class TrustedFolder
{
public:
    enum class State {
        Missing,   // not there (and not created)
        Trusted,   // open and usable
        Untrusted, // another account's, a link, or not a directory
    };

    // Opens `dir`. With `create`, its last level is created (mode 0700)
    // when missing. A folder of ours that is open to others is made
    // private again: only its owner can have opened it.
    static TrustedFolder open(const QString &dir, bool create);

    TrustedFolder(TrustedFolder &&other) noexcept;
    TrustedFolder &operator=(TrustedFolder &&other) noexcept;
    TrustedFolder(const TrustedFolder &) = delete;
    TrustedFolder &operator=(const TrustedFolder &) = delete;
    ~TrustedFolder();

    State state() const { return m_state; }
    bool isTrusted() const { return m_state == State::Trusted; }
    // Why the folder cannot be used, in the user's language (empty when it can).
    QString problem() const;

    enum class ReadStatus { Ok, Missing, Refused };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        QByteArray content;
        QString problem; // why it was refused, in the user's language
    };
    // Reads a regular file of this account of at most `limit` bytes,
    // without following a link and without waiting on a FIFO or device.
    ReadResult read(const QString &name, qint64 limit) const;
    bool exists(const QString &name) const;
    // Replaces the file through a private temporary file and a rename; the
    // old file survives any failure. The file is readable by its owner only.
    bool write(const QString &name, const QByteArray &content, QString *problem = nullptr) const;
    // The names of the regular files in the folder (links and other kinds
    // left out), in no particular order.
    QStringList fileNames() const;
    bool remove(const QString &name) const;
    bool rename(const QString &from, const QString &to) const;

    // A name that stays inside the folder: not empty, not "." or "..", no
    // "/" and no NUL.
    static bool isStorableName(const QString &name);

    // Tests only: called right after the folder was opened and checked,
    // where an attacker would swap it.
    static void setOpenedHook(std::function<void()> hook);

    static const qint64 kValuesFileLimit = 1024 * 1024;

    // The same reading and replacing on any folder descriptor (the desktop
    // refresh works in the user's application folders with them). `name`
    // is one file name in that folder, as the file system holds it.
    // readAt also gives the file's permission bits.
    static ReadResult readAt(int dirFd, const QByteArray &name, qint64 limit, unsigned *mode = nullptr);
    // The new file gets the permission bits `mode`; `folder` names the
    // folder in messages.
    static bool replaceAt(int dirFd, const QString &folder, const QByteArray &name, const QByteArray &content,
                          unsigned mode, QString *why = nullptr);

private:
    TrustedFolder() = default;

    int m_fd = -1;
    State m_state = State::Missing;
    QString m_path;
};
