#include "core/queuelist.h"

#include "core/cupsppd.h"
#include "core/ppdloader.h"

#include <QCoreApplication>
#include <QFile>

#include <ctime>
#include <unistd.h>

namespace {

struct CachedFacts {
    time_t configChanged = 0; // 0: nothing known
    bool listed = false;
};

QHash<QString, CachedFacts> &factsCache()
{
    static QHash<QString, CachedFacts> cache;
    return cache;
}

// What the server says of each printer without sending its PPD: the
// device ID (cupsd takes it from the PPD's 1284DeviceID) and the time of
// the last change of its configuration, the PPD included.
struct ServerFacts {
    bool hasDeviceId = false;
    QByteArray deviceId;
    time_t configChanged = 0;
};

QHash<QString, ServerFacts> askServer()
{
    QHash<QString, ServerFacts> facts;
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char *const wanted[] = { "printer-name", "printer-device-id", "printer-config-change-time" };
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return facts;
    QString name;
    ServerFacts current;
    auto flush = [&] {
        if (!name.isEmpty())
            facts.insert(name, current);
        name.clear();
        current = ServerFacts();
    };
    for (ipp_attribute_t *attr = ippFirstAttribute(response); attr; attr = ippNextAttribute(response)) {
        const char *attrName = ippGetName(attr);
        if (!attrName) {
            flush();
            continue;
        }
        const QByteArray key(attrName);
        if (key == "printer-name") {
            name = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        } else if (key == "printer-device-id") {
            const char *value = ippGetString(attr, 0, nullptr);
            current.deviceId = value ? QByteArray(value) : QByteArray();
            current.hasDeviceId = !current.deviceId.isEmpty();
        } else if (key == "printer-config-change-time") {
            current.configChanged = ippGetInteger(attr, 0);
        }
    }
    flush();
    ippDelete(response);
    return facts;
}

// The selection rule for one queue, reading its PPD only when needed.
bool examineQueue(const QString &queue, const ServerFacts &server, CachedFacts *cached)
{
    // The rule needs "MFG:Velm" in the device ID: a queue whose ID lacks
    // it is decided without fetching its PPD.
    if (server.hasDeviceId && !server.deviceId.contains("MFG:Velm"))
        return false;
    if (cached->configChanged != 0 && cached->configChanged == server.configChanged)
        return cached->listed;
    const FetchedPPD fetched(queue);
    const bool listed = fetched.ppd() && readPpdFacts(fetched.ppd()).isMakerQueue();
    // Times have a resolution of one second: a change later within the
    // second just read would look like no change, so such a reading is
    // not kept.
    const bool settled = server.configChanged != 0 && server.configChanged < std::time(nullptr);
    cached->configChanged = settled ? server.configChanged : 0;
    cached->listed = listed;
    return listed;
}

} // namespace

QStringList listDestinations()
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QString::fromUtf8(dests[i].name));
    cupsFreeDests(count, dests);
    return names;
}

QList<QueueRow> listMakerQueues(QSet<QString> *known)
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    QList<QueueRow> rows;
    QHash<QString, CachedFacts> &cache = factsCache();
    const QHash<QString, ServerFacts> server = askServer();
    QSet<QString> seen;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &dest = dests[i];
        const QString name = QString::fromUtf8(dest.name);
        if (known)
            known->insert(name);
        // Instances share their queue's PPD and are not listed twice.
        if (dest.instance || seen.contains(name))
            continue;
        seen.insert(name);
        if (!examineQueue(name, server.value(name), &cache[name]))
            continue;
        const char *uri = cupsGetOption("device-uri", dest.num_options, dest.options);
        rows.append({ name, QString::fromUtf8(uri ? uri : "") });
    }
    cupsFreeDests(count, dests);
    // Queues that are gone are forgotten, so a new queue of the same name
    // is examined afresh.
    for (auto it = cache.begin(); it != cache.end();) {
        if (!seen.contains(it.key()))
            it = cache.erase(it);
        else
            ++it;
    }
    return rows;
}

void clearQueueFactsCache()
{
    factsCache().clear();
}

QString queueStateText(int state, const QString &message, const QStringList &reasons)
{
    const char *word = "Idle";
    if (state == IPP_PSTATE_PROCESSING)
        word = "Printing";
    else if (state == IPP_PSTATE_STOPPED)
        // Someone paused it (cupsdisable says "Paused"), or CUPS stopped it
        // after a failure, saying why.
        word = message.isEmpty() || message == QLatin1String("Paused") ? "Paused" : "Stopped";
    const QString text = QCoreApplication::translate("QObject", word);
    // The reason is shown while it matters: always for a stopped queue, for
    // another while CUPS reports a problem (a missing filter leaves the
    // queue idle while its jobs wait for ever).
    bool trouble = state == IPP_PSTATE_STOPPED;
    for (const QString &reason : reasons)
        trouble = trouble || (reason != QLatin1String("none") && reason != QLatin1String("paused"));
    if (!trouble || message.isEmpty() || message == QLatin1String("Paused"))
        return text;
    return QCoreApplication::translate("QObject", "%1: %2").arg(text, message.simplified().left(300));
}

QHash<QString, QString> queueStateTexts(const QStringList &queues)
{
    QHash<QString, QString> states;
    if (queues.isEmpty())
        return states;
    // One request for every queue: the states, messages and reasons of all
    // printers, without a process or a request per queue.
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char *const attributes[] = { "printer-name", "printer-state", "printer-state-message",
                                              "printer-state-reasons" };
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, attributes);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response || ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        for (const QString &queue : queues)
            states.insert(queue, QCoreApplication::translate("QObject", "Error: Printer does not exist or lpstat failed."));
        return states;
    }
    const QSet<QString> wanted(queues.cbegin(), queues.cend());
    // Each printer is a group of attributes, ended by a separator.
    QString name;
    QString message;
    QStringList reasons;
    int state = 0;
    auto finish = [&] {
        if (!name.isEmpty() && wanted.contains(name) && !states.contains(name))
            states.insert(name, queueStateText(state, message, reasons));
        name.clear();
        message.clear();
        reasons.clear();
        state = 0;
    };
    for (ipp_attribute_t *attr = ippFirstAttribute(response); attr; attr = ippNextAttribute(response)) {
        const char *attrName = ippGetName(attr);
        if (!attrName) {
            finish();
            continue;
        }
        const QByteArray key(attrName);
        if (key == "printer-name")
            name = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (key == "printer-state")
            state = ippGetInteger(attr, 0);
        else if (key == "printer-state-message")
            message = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (key == "printer-state-reasons") {
            for (int i = 0; i < ippGetCount(attr); ++i)
                reasons << QString::fromUtf8(ippGetString(attr, i, nullptr));
        }
    }
    finish();
    ippDelete(response);
    // A queue the server does not know gets an empty text.
    for (const QString &queue : queues) {
        if (!states.contains(queue))
            states.insert(queue, QString());
    }
    return states;
}
