#include "core/queuelist.h"

#include "core/cupsppd.h"
#include "core/helperthreads.h"
#include "core/ppdloader.h"
#include "core/trustedfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct CachedFacts {
    time_t configChanged = 0; // 0: nothing known
    QByteArray deviceId;
    bool listed = false;
};

// What was learnt about the queues' PPDs, kept between starts: fetching
// and reading every maker queue's PPD was most of the time to the first
// window. An entry holds while cupsd reports the same configuration time
// and device ID for the queue. The file sits in a folder of this account's
// own (it only makes the start faster; a missing or unusable one is
// ignored).
class FactsStore
{
public:
    QHash<QString, CachedFacts> &forServer(const QString &server)
    {
        if (!m_loaded || server != m_server) {
            m_server = server;
            load();
        }
        return m_facts;
    }
    void changed() { m_dirty = true; }
    void save();
    // Forgets what this process learnt; with `stored`, the file too.
    void clear(bool stored);

private:
    static TrustedFolder folder(bool create);
    void load();

    static constexpr const char *kFile = "queue-facts";
    QString m_server;
    QHash<QString, CachedFacts> m_facts;
    QList<QByteArray> m_otherServers; // other servers' lines, kept as read
    bool m_loaded = false;
    bool m_dirty = false;
};

TrustedFolder FactsStore::folder(bool create)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return TrustedFolder::open(QString(), false);
    if (create)
        ::mkdir(QFile::encodeName(cache).constData(), 0700);
    return TrustedFolder::open(cache + QStringLiteral("/velmora-optidesk"), create);
}

void FactsStore::load()
{
    m_loaded = true;
    m_dirty = false;
    m_facts.clear();
    m_otherServers.clear();
    const TrustedFolder::ReadResult file = folder(false).read(QString::fromLatin1(kFile), 1024 * 1024);
    if (file.status != TrustedFolder::ReadStatus::Ok)
        return;
    const QByteArray server = m_server.toUtf8().toPercentEncoding();
    // server, queue, configuration time, device ID (hex), listed
    for (const QByteArray &line : file.content.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 5)
            continue;
        if (fields.at(0) != server) {
            m_otherServers << line;
            continue;
        }
        bool ok = false;
        CachedFacts facts;
        facts.configChanged = time_t(fields.at(2).toLongLong(&ok));
        if (!ok || facts.configChanged <= 0 || (fields.at(4) != "0" && fields.at(4) != "1"))
            continue;
        facts.deviceId = QByteArray::fromHex(fields.at(3));
        facts.listed = fields.at(4) == "1";
        m_facts.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(fields.at(1))), facts);
    }
}

void FactsStore::save()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    QStringList queues = m_facts.keys();
    queues.sort();
    QByteArray content;
    for (const QByteArray &line : qAsConst(m_otherServers))
        content += line + '\n';
    const QByteArray server = m_server.toUtf8().toPercentEncoding();
    for (const QString &queue : qAsConst(queues)) {
        const CachedFacts &facts = m_facts[queue];
        if (facts.configChanged == 0)
            continue;
        content += server + '\t' + queue.toUtf8().toPercentEncoding() + '\t'
            + QByteArray::number(qlonglong(facts.configChanged)) + '\t' + facts.deviceId.toHex() + '\t'
            + (facts.listed ? "1" : "0") + '\n';
    }
    folder(true).write(QString::fromLatin1(kFile), content);
}

void FactsStore::clear(bool stored)
{
    m_loaded = false;
    m_facts.clear();
    m_otherServers.clear();
    if (stored)
        folder(false).remove(QString::fromLatin1(kFile));
}

FactsStore &factsStore()
{
    static FactsStore store;
    return store;
}

// One printer's (or class's) attributes as cupsd sent them.
class PrinterAttributes
{
public:
    void add(ipp_attribute_t *attr) { m_attrs.insert(QByteArray(ippGetName(attr)), attr); }
    QByteArray bytes(const char *name) const
    {
        ipp_attribute_t *attr = m_attrs.value(name);
        const char *value = attr ? ippGetString(attr, 0, nullptr) : nullptr;
        return value ? QByteArray(value) : QByteArray();
    }
    QString text(const char *name) const { return QString::fromUtf8(bytes(name)); }
    int integer(const char *name) const
    {
        ipp_attribute_t *attr = m_attrs.value(name);
        return attr ? ippGetInteger(attr, 0) : 0;
    }
    QStringList texts(const char *name) const
    {
        QStringList values;
        if (ipp_attribute_t *attr = m_attrs.value(name)) {
            for (int i = 0; i < ippGetCount(attr); ++i)
                values << QString::fromUtf8(ippGetString(attr, i, nullptr));
        }
        return values;
    }

private:
    QHash<QByteArray, ipp_attribute_t *> m_attrs;
};

// As libcups orders destinations: byte by byte as signed chars, ASCII
// letters folded to lower case, a name before the longer ones it starts.
bool cupsNameLess(const QByteArray &a, const QByteArray &b)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : int(static_cast<signed char>(c)); };
    const int length = std::min(a.size(), b.size());
    for (int i = 0; i < length; ++i) {
        if (fold(a.at(i)) != fold(b.at(i)))
            return fold(a.at(i)) < fold(b.at(i));
    }
    return a.size() < b.size();
}

// Asks cupsd for some attributes of every printer and class in one
// request and hands each printer's to `visit`, in the order of
// cupsGetDests (by name, ignoring the case of ASCII letters). False when
// the request failed. cupsGetDests asks for far more attributes and reads
// the lpoptions files as well: on 30 destinations it took as long as the
// rest of the queue table.
template<typename Visit>
bool forEachPrinter(std::initializer_list<const char *> attributes, Visit visit)
{
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    const std::vector<const char *> wanted(attributes);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(wanted.size()), nullptr,
                  wanted.data());
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // No printer at all is a "not found" answer with no printer in it.
    if (!response
        || (ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING
            && ippGetStatusCode(response) != IPP_STATUS_ERROR_NOT_FOUND)) {
        ippDelete(response);
        return false;
    }
    // Each printer is a group of attributes, ended by a separator.
    std::vector<std::pair<QByteArray, PrinterAttributes>> printers;
    PrinterAttributes current;
    auto flush = [&] {
        const QByteArray name = current.bytes("printer-name");
        if (!name.isEmpty())
            printers.emplace_back(name, current);
        current = PrinterAttributes();
    };
    for (ipp_attribute_t *attr = ippFirstAttribute(response); attr; attr = ippNextAttribute(response)) {
        if (!ippGetName(attr))
            flush();
        else if (ippGetGroupTag(attr) == IPP_TAG_PRINTER)
            current.add(attr);
    }
    flush();
    std::stable_sort(printers.begin(), printers.end(), [](const auto &a, const auto &b) {
        return cupsNameLess(a.first, b.first);
    });
    for (const auto &printer : printers)
        visit(printer.second);
    ippDelete(response);
    return true;
}

// libcups keeps its server, port and encryption per thread: a thread that
// talks to cupsd for another takes that one's.
class CupsSettings
{
public:
    CupsSettings()
        : m_server(cupsServer())
        , m_port(ippPort())
        , m_encryption(cupsEncryption())
    {
    }
    void apply() const
    {
        cupsSetServer(m_server.constData());
        ippSetPort(m_port);
        cupsSetEncryption(m_encryption);
    }

private:
    QByteArray m_server;
    int m_port;
    http_encryption_t m_encryption;
};

// What the selection rule takes from cupsd's attributes of a queue.
struct QueueAttributes {
    QString name;
    QString deviceUri;
    QByteArray deviceId;
    // The time of the last change of the queue's configuration, its PPD
    // included.
    time_t configChanged;
};

// The selection rule for one queue as far as cupsd's attributes and what
// is known decide it: true or false, or nothing when its PPD must be read.
std::optional<bool> decideWithoutPPD(const QueueAttributes &queue, const CachedFacts &cached)
{
    // The rule needs "MFG:Velm" in the device ID (cupsd takes it from the
    // PPD's 1284DeviceID): a queue whose ID lacks it is decided without
    // fetching its PPD.
    if (!queue.deviceId.isEmpty() && !queue.deviceId.contains("MFG:Velm"))
        return false;
    if (cached.configChanged != 0 && cached.configChanged == queue.configChanged && cached.deviceId == queue.deviceId)
        return cached.listed;
    return std::nullopt;
}

bool readsAsMakerQueue(const QString &queue)
{
    const FetchedPPD fetched(queue);
    return fetched.ppd() && readPpdFacts(fetched.ppd()).isMakerQueue();
}

// Fetches and reads the PPDs of `queues`, a few at a time: on a first start
// every maker queue's PPD is read, and each costs a request and a parse.
std::vector<char> readAsMakerQueues(const QStringList &queues)
{
    std::vector<char> listed(size_t(queues.size()), 0);
    std::atomic<int> next { 0 };
    const auto work = [&] {
        for (int i = next++; i < queues.size(); i = next++)
            listed[size_t(i)] = readsAsMakerQueue(queues.at(i));
    };
    const CupsSettings settings;
    {
        const HelperThreads helpers(HelperThreads::worthStarting(std::min(3, int(queues.size()) - 1)),
                                    [&settings, &work](int) {
                                        settings.apply();
                                        work();
                                    });
        work();
    } // joined here, before the results are read
    return listed;
}

// Keeps what the PPD said about a queue.
void remember(const QueueAttributes &queue, bool listed, CachedFacts *cached)
{
    // Times have a resolution of one second: a change later within the
    // second just read would look like no change, so such a reading is
    // not kept.
    const bool settled = queue.configChanged != 0 && queue.configChanged < std::time(nullptr);
    cached->configChanged = settled ? queue.configChanged : 0;
    cached->deviceId = queue.deviceId;
    cached->listed = listed;
    factsStore().changed();
}

} // namespace

QStringList listDestinations()
{
    QStringList names;
    forEachPrinter({ "printer-name" }, [&](const PrinterAttributes &printer) { names << printer.text("printer-name"); });
    return names;
}

QList<QueueRow> listMakerQueues(QSet<QString> *known)
{
    QHash<QString, CachedFacts> &cache = factsStore().forServer(QString::fromUtf8(cupsServer()));
    struct Printer {
        QueueAttributes attributes;
        std::optional<bool> listed;
    };
    // Decided in cupsd's order; the PPDs that must be read are read
    // together afterwards.
    std::vector<Printer> printers;
    QSet<QString> seen;
    const bool answered = forEachPrinter(
        { "printer-name", "printer-device-id", "printer-config-change-time", "device-uri" },
        [&](const PrinterAttributes &printer) {
            const QString name = printer.text("printer-name");
            if (known)
                known->insert(name);
            seen.insert(name);
            const QueueAttributes queue { name, printer.text("device-uri"), printer.bytes("printer-device-id"),
                                          time_t(printer.integer("printer-config-change-time")) };
            printers.push_back({ queue, decideWithoutPPD(queue, cache[name]) });
        });
    QStringList unread;
    for (const Printer &printer : printers) {
        if (!printer.listed)
            unread << printer.attributes.name;
    }
    const std::vector<char> read = readAsMakerQueues(unread);
    QList<QueueRow> rows;
    int nextRead = 0;
    for (Printer &printer : printers) {
        if (!printer.listed) {
            printer.listed = read[size_t(nextRead++)] != 0;
            remember(printer.attributes, *printer.listed, &cache[printer.attributes.name]);
        }
        if (*printer.listed)
            rows.append({ printer.attributes.name, printer.attributes.deviceUri });
    }
    // An unreachable server says nothing about the queues: what is known
    // stays for the next answer.
    if (!answered)
        return rows;
    // Queues that are gone are forgotten, so a new queue of the same name
    // is examined afresh.
    for (auto it = cache.begin(); it != cache.end();) {
        if (!seen.contains(it.key())) {
            it = cache.erase(it);
            factsStore().changed();
        } else {
            ++it;
        }
    }
    factsStore().save();
    return rows;
}

void clearQueueFactsCache(bool stored)
{
    factsStore().clear(stored);
}

QueueListing listQueues()
{
    QueueListing listing;
    listing.rows = listMakerQueues(&listing.known);
    QStringList names;
    for (const QueueRow &row : qAsConst(listing.rows))
        names << row.name;
    listing.states = queueStateTexts(names);
    return listing;
}

std::future<QueueListing> listQueuesInBackground()
{
    const CupsSettings settings;
    const auto list = [settings] {
        settings.apply();
        return listQueues();
    };
    try {
        return std::async(std::launch::async, list);
    } catch (const std::system_error &) {
        // No thread to be had: listed when the result is asked for.
        return std::async(std::launch::deferred, list);
    }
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
    const QSet<QString> wanted(queues.cbegin(), queues.cend());
    const bool answered = forEachPrinter(
        { "printer-name", "printer-state", "printer-state-message", "printer-state-reasons" },
        [&](const PrinterAttributes &printer) {
            const QString name = printer.text("printer-name");
            if (wanted.contains(name) && !states.contains(name)) {
                states.insert(name, queueStateText(printer.integer("printer-state"),
                                                   printer.text("printer-state-message"),
                                                   printer.texts("printer-state-reasons")));
            }
        });
    // A queue the server does not know gets an empty text.
    for (const QString &queue : queues) {
        if (!answered)
            states.insert(queue, QCoreApplication::translate("QObject", "Error: Printer does not exist or lpstat failed."));
        else if (!states.contains(queue))
            states.insert(queue, QString());
    }
    return states;
}
