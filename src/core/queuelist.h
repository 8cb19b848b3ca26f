#pragma once

#include "core/makerqueue.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One of the maker's queues as the Printer tab lists it.
struct QueueRow {
    QString name;
    QString deviceUri;
};

// The names of every CUPS destination, in cupsGetDests order.
QStringList listDestinations();

// Applies the selection rule to every destination. `known` receives every
// destination name, listed or not. A PPD is fetched again only when the
// server says it changed since it was last examined.
QList<QueueRow> listMakerQueues(QSet<QString> *known);

// Forgets what was learnt about the queues' PPDs.
void clearQueueFactsCache();

// State texts of the given queues from one request to CUPS; a queue the
// server does not know gets an empty text.
QHash<QString, QString> queueStateTexts(const QStringList &queues);

// "Idle", "Printing", "Paused" (stopped by someone) or "Stopped" (by CUPS,
// after a failure), translated, followed by CUPS' reason when the queue is
// stopped or CUPS reports a problem (printer-state-reasons).
QString queueStateText(int state, const QString &message, const QStringList &reasons);
