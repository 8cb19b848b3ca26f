#pragma once

#include "core/makerqueue.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <future>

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

// The Printer tab's table: the maker's queues, every destination's name
// and the listed queues' state texts.
struct QueueListing {
    QList<QueueRow> rows;
    QSet<QString> known;
    QHash<QString, QString> states;
};
QueueListing listQueues();

// listQueues() on a thread of its own, against the CUPS server this thread
// uses, so that the listing overlaps other work (the window being made).
// The state texts are translated there: install the catalogue first.
// Until the result is taken, nothing else in the process may list the
// maker's queues or forget what was learnt about them.
std::future<QueueListing> listQueuesInBackground();

// "Idle", "Printing", "Paused" (stopped by someone) or "Stopped" (by CUPS,
// after a failure), translated, followed by CUPS' reason when the queue is
// stopped or CUPS reports a problem (printer-state-reasons).
QString queueStateText(int state, const QString &message, const QStringList &reasons);
