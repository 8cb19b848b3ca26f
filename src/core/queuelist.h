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
// server says the queue changed since it was last examined, in this
// process or an earlier one (what was learnt is kept in the user's cache
// folder, "velmora-optidesk/queue-facts").
QList<QueueRow> listMakerQueues(QSet<QString> *known);

// Forgets what this process learnt about the queues' PPDs; with `stored`,
// what earlier starts kept as well.
void clearQueueFactsCache(bool stored = false);

// State texts of the given queues from one request to CUPS; a queue the
// server does not know gets an empty text.
QHash<QString, QString> queueStateTexts(const QStringList &queues);

// "Idle", "Printing", "Paused" (stopped by someone) or "Stopped" (by CUPS,
// after a failure), translated, followed by CUPS' reason when the queue is
// stopped or CUPS reports a problem (printer-state-reasons).
QString queueStateText(int state, const QString &message, const QStringList &reasons);
