#include "queuelist.h"

#include "model/cupsppd.h"
#include "model/ppdloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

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

QString classifyStateLine(const QByteArray &line)
{
    static const char *const idle[] = { "idle", "inactiva", "inattiva", "inativa", "inactive", "inaktiv",
                                        "in attesa", "Leerlauf", "leerlauf", "ociosa" };
    static const char *const paused[] = { "Paused", "d\xc3\xa9sactiv\xc3\xa9" "e", "deaktiviert", "disabilitata",
                                          "desativada" };
    static const char *const printing[] = { "printing", "stampando ", "imprimiendo ", "impression ", "druckt ",
                                            "imprimindo " };
    for (const char *word : idle) {
        if (line.contains(word))
            return QCoreApplication::translate("QObject", "Idle");
    }
    for (const char *word : paused) {
        if (line.contains(word))
            return QCoreApplication::translate("QObject", "Paused");
    }
    for (const char *word : printing) {
        if (line.contains(word))
            return QCoreApplication::translate("QObject", "Printing");
    }
    return QString::fromLocal8Bit(line);
}

QHash<QString, QString> queueStateTexts(const QStringList &queues)
{
    QHash<QString, QString> states;
    if (queues.isEmpty())
        return states;
    // One run for every queue: asking for each by name costs a request per
    // queue, while the full list costs one.
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), { QStringLiteral("-p") });
    if (!lpstat.waitForStarted(10000) || !lpstat.waitForFinished(30000)) {
        lpstat.kill();
        lpstat.waitForFinished();
        for (const QString &queue : queues)
            states.insert(queue, QCoreApplication::translate("QObject", "Error: Printer does not exist or lpstat failed."));
        return states;
    }
    // lpstat prints one block per queue: a first line "printer NAME ..."
    // (the first word is translated, the name is always the second), then
    // indented reason lines. Blocks go by that second field alone, so a
    // queue named like another's prefix, or like a word of the output,
    // keeps its own state. The state is read without the name in it.
    const QList<QByteArray> lines = lpstat.readAllStandardOutput().split('\n');
    const QSet<QString> wanted(queues.cbegin(), queues.cend());
    QHash<QString, QByteArray> blocks;
    QHash<QString, QByteArray> withoutName;
    QString owner;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        QByteArray rest = line;
        if (line.at(0) != ' ' && line.at(0) != '\t') {
            const QList<QByteArray> fields = line.simplified().split(' ');
            owner = fields.size() > 1 ? QString::fromUtf8(fields.at(1)) : QString();
            if (!wanted.contains(owner) || blocks.contains(owner)) {
                owner.clear();
                continue;
            }
            rest = fields.mid(2).join(' ');
        }
        if (owner.isEmpty())
            continue;
        blocks[owner].append(line.left(1022 - blocks[owner].size()));
        withoutName[owner].append(rest.left(1022 - withoutName[owner].size()));
    }
    for (const QString &queue : queues) {
        if (!blocks.contains(queue)) {
            states.insert(queue, QString());
            continue;
        }
        const QString state = classifyStateLine(withoutName.value(queue));
        // No state word: the output itself is shown, name included.
        states.insert(queue, state == QString::fromLocal8Bit(withoutName.value(queue))
                                 ? QString::fromLocal8Bit(blocks.value(queue))
                                 : state);
    }
    return states;
}
