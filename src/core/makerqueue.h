#pragma once

#include <QByteArray>
#include <QList>

typedef struct ppd_file_s ppd_file_t;

// Whether an opened PPD belongs to one of the maker's printers: exact
// manufacturer, one of the maker's filters, and the maker's device ID. The
// panel lists only such queues, and the root-run PPD writer changes no
// other.
struct PpdFacts {
    QByteArray manufacturer;
    QList<QByteArray> filters;
    QByteArray deviceId;
    bool isMakerQueue() const;
};

PpdFacts readPpdFacts(ppd_file_t *ppd);
