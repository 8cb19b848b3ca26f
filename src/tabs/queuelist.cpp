#include "queuelist.h"

#include "model/cupsppd.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <ctime>
#include <unistd.h>

namespace {

struct CachedFacts {
    time_t modified = 0;
    bool listed = false;
};

QHash<QString, CachedFacts> &factsCache()
{
    static QHash<QString, CachedFacts> cache;
    return cache;
}

PpdFacts readFacts(ppd_file_t *ppd)
{
    PpdFacts facts;
    facts.manufacturer = ppd->manufacturer ? QByteArray(ppd->manufacturer) : QByteArray();
    for (int i = 0; i < ppd->num_filters; ++i)
        facts.filters.append(QByteArray(ppd->filters[i]));
    if (const ppd_attr_t *attr = cupsppd::findAttr(ppd, "1284DeviceID", nullptr))
        facts.deviceId = attr->value ? QByteArray(attr->value) : QByteArray();
    return facts;
}

// Asks CUPS for the queue's PPD only when it changed since `modified`.
// Returns the verdict, or -1 when the PPD could not be had.
int examineQueue(const QString &queue, CachedFacts *cached)
{
    char path[1024] = "";
    time_t modified = cached->modified;
    const http_status_t status = cupsppd::fetchPPDIfNewer(queue.toUtf8().constData(), &modified, path, sizeof(path));
    if (status == HTTP_STATUS_NOT_MODIFIED && cached->modified != 0)
        return cached->listed;
    if (status != HTTP_STATUS_OK) {
        if (path[0])
            ::unlink(path);
        return -1;
    }
    int verdict = -1;
    if (ppd_file_t *ppd = cupsppd::openFile(path)) {
        verdict = readFacts(ppd).isMakerQueue();
        cupsppd::close(ppd);
    }
    ::unlink(path);
    // Times have a resolution of one second: a PPD changed later within the
    // second it was read would look unchanged, so such a reading is not kept.
    if (verdict >= 0 && modified < std::time(nullptr)) {
        cached->modified = modified;
        cached->listed = verdict;
    } else {
        cached->modified = 0;
    }
    return verdict;
}

} // namespace

bool PpdFacts::isMakerQueue() const
{
    if (manufacturer != "Velmora" && manufacturer != "Ostra_Brixo")
        return false;
    bool makerFilter = false;
    for (const QByteArray &filter : filters) {
        for (const char *name : { "velfilter_H", "velfilter_ras_H", "velfilter_pdf_H", "velfilter_vpsl_H" }) {
            if (filter.contains(name))
                makerFilter = true;
        }
    }
    return makerFilter && deviceId.contains("MFG:Velm");
}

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
        if (examineQueue(name, &cache[name]) != 1)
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
    QProcess lpstat;
    QStringList arguments;
    for (const QString &queue : queues)
        arguments << QStringLiteral("-p") << queue;
    lpstat.start(QStringLiteral("lpstat"), arguments);
    if (!lpstat.waitForStarted(10000) || !lpstat.waitForFinished(30000)) {
        lpstat.kill();
        lpstat.waitForFinished();
        for (const QString &queue : queues)
            states.insert(queue, QCoreApplication::translate("QObject", "Error: Printer does not exist or lpstat failed."));
        return states;
    }
    // lpstat prints one block per queue: a first line that names it, then
    // indented reason lines. The first line's wording depends on the
    // locale, but the name always stands in it as a word of its own.
    const QList<QByteArray> lines = lpstat.readAllStandardOutput().split('\n');
    QHash<QString, QByteArray> blocks;
    QString owner;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.at(0) != ' ' && line.at(0) != '\t') {
            owner.clear();
            const QList<QByteArray> words = line.simplified().split(' ');
            for (const QString &queue : queues) {
                if (words.contains(queue.toUtf8())) {
                    owner = queue;
                    break;
                }
            }
        }
        if (!owner.isEmpty())
            blocks[owner].append(line.left(1022 - blocks[owner].size()));
    }
    for (const QString &queue : queues)
        states.insert(queue, blocks.contains(queue) ? classifyStateLine(blocks.value(queue)) : QString());
    return states;
}
