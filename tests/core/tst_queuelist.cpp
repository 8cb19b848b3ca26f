#include "core/queuelist.h"
#include "coresupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

namespace {

QString factsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/velmora-optidesk");
}

QByteArray storedFacts()
{
    QFile file(factsFolder() + QStringLiteral("/queue-facts"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeStoredFacts(const QByteArray &content)
{
    QDir().mkpath(factsFolder());
    QFile file(factsFolder() + QStringLiteral("/queue-facts"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QStringList listedNames(QSet<QString> *known = nullptr)
{
    QStringList names;
    for (const QueueRow &row : listMakerQueues(known))
        names << row.name;
    return names;
}

} // namespace

class TestQueueList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void selectionRule_data();
    void selectionRule();
    void everyDestinationIsKnown();
    void destinationsInLibcupsOrder();
    void deviceUriFromCups();
    void changedPpdIsExaminedAgain();
    void factsKeptBetweenStarts();
    void unusableFactsStoreIsIgnored_data();
    void unusableFactsStoreIsIgnored();
    void stateTexts_data();
    void stateTexts();
    void statesFromCups();
    void queueNamesNeverReachAShell();
    void stateGoesToItsOwnQueue();

private:
    QTemporaryDir m_dir;
    QStringList m_added;
};

void TestQueueList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QList<QPair<QString, QList<QPair<QByteArray, QByteArray>>>> variants = {
        { "rule-prefix-maker", { { "*Manufacturer: \"Velmora\"", "*Manufacturer: \"Velmora Inc\"" } } },
        { "rule-lowercase-maker", { { "*Manufacturer: \"Velmora\"", "*Manufacturer: \"velmora\"" } } },
        { "rule-foreign-filters",
          { { "postscript 0 velfilter_H\"", "postscript 0 pstoacme\"" }, { "command 0 velfilter_H\"", "command 0 commandtoacme\"" } } },
        { "rule-no-mfg", { { "MFG:Velmora;", "MFG:Acme;" } } },
    };
    for (const auto &variant : variants) {
        addQueue(variant.first, variantPpd(m_dir.path(), "velmora-c4500.ppd", variant.second));
        m_added << variant.first;
    }
}

void TestQueueList::cleanupTestCase()
{
    for (const QString &name : qAsConst(m_added))
        removeQueue(name);
}

void TestQueueList::selectionRule_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("listed");
    QTest::newRow("colour model, two maker filters: one row") << "velmora-c4500" << true;
    QTest::newRow("second brand") << "velmora-m2000" << true;
    QTest::newRow("second print language") << "velmora-vp900" << true;
    QTest::newRow("foreign maker") << "foreign-office" << false;
    QTest::newRow("manufacturer only begins with the name") << "rule-prefix-maker" << false;
    QTest::newRow("manufacturer in lower case") << "rule-lowercase-maker" << false;
    QTest::newRow("no maker filter") << "rule-foreign-filters" << false;
    QTest::newRow("device ID of another maker") << "rule-no-mfg" << false;
}

void TestQueueList::selectionRule()
{
    QFETCH(QString, queue);
    QFETCH(bool, listed);
    QSet<QString> known;
    const QStringList names = listedNames(&known);
    QCOMPARE(names.count(queue), listed ? 1 : 0);
    QVERIFY(known.contains(queue));
}

void TestQueueList::everyDestinationIsKnown()
{
    QByteArray output;
    QCOMPARE(runCommand("lpstat", { "-e" }, &output), 0);
    QSet<QString> expected;
    for (const QByteArray &line : output.split('\n')) {
        if (!line.trimmed().isEmpty())
            expected.insert(QString::fromUtf8(line.trimmed()));
    }
    QSet<QString> known;
    listMakerQueues(&known);
    QCOMPARE(known, expected);
    const QStringList destinations = listDestinations();
    QCOMPARE(QSet<QString>(destinations.cbegin(), destinations.cend()), expected);
}

// The panel asks cupsd for the printers itself: the same names as
// cupsGetDests, in its order (ASCII case folded, other bytes as signed
// chars), so the table's rows stay where they were.
void TestQueueList::destinationsInLibcupsOrder()
{
    const QStringList added = { "Zed-upper", "alpha-lower", "Alpha-mixed", "a", "ab", "B", QString::fromUtf8("\xc3\xa9mile"),
                                "_under" };
    for (const QString &name : added) {
        addQueue(name, fixturePath(name.startsWith('a') ? "velmora-m2000.ppd" : "foreign-office.ppd"));
        m_added << name;
    }
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        if (!dests[i].instance)
            expected << QString::fromUtf8(dests[i].name);
    }
    cupsFreeDests(count, dests);
    for (const QString &name : added)
        QVERIFY2(expected.contains(name), qPrintable(name));
    QCOMPARE(listDestinations(), expected);
    const QStringList listed = listedNames();
    QStringList listedInLibcupsOrder;
    for (const QString &name : qAsConst(expected)) {
        if (listed.contains(name))
            listedInLibcupsOrder << name;
    }
    QCOMPARE(listed, listedInLibcupsOrder);
    QVERIFY(listed.contains("ab"));
}

void TestQueueList::deviceUriFromCups()
{
    for (const QueueRow &row : listMakerQueues(nullptr))
        QCOMPARE(row.deviceUri, QStringLiteral("socket://127.0.0.1:9"));
}

void TestQueueList::changedPpdIsExaminedAgain()
{
    const QString queue = QStringLiteral("rule-changes");
    addQueue(queue, fixturePath("foreign-office.ppd"));
    m_added << queue;
    QVERIFY(!listedNames().contains(queue));
    QVERIFY(!listedNames().contains(queue)); // the cached verdict

    // The administrator gives the queue the maker's driver, within the same
    // second: file times alone would not tell the change.
    QCOMPARE(runCommand("lpadmin", { "-p", queue, "-P", fixturePath("velmora-m2000.ppd") }), 0);
    QVERIFY(listedNames().contains(queue));

    // Deleted and added again under the same name with another driver.
    removeQueue(queue);
    QVERIFY(!listedNames().contains(queue));
    addQueue(queue, fixturePath("foreign-office.ppd"));
    QVERIFY(!listedNames().contains(queue));
}

// A later start takes what an earlier one learnt about a queue's PPD for as
// long as cupsd reports the queue unchanged, and examines it again once it
// changed.
void TestQueueList::factsKeptBetweenStarts()
{
    const QString queue = QStringLiteral("rule-kept");
    addQueue(queue, fixturePath("velmora-m2000.ppd"));
    m_added << queue;
    // A verdict is stored once the queue's configuration time lies a second
    // in the past.
    const auto storedLine = [&queue] {
        for (const QByteArray &line : storedFacts().split('\n')) {
            if (line.split('\t').value(1) == queue.toUtf8())
                return line;
        }
        return QByteArray();
    };
    const auto listedAndStored = [&] { return listedNames().contains(queue) && storedLine().endsWith("\t1"); };
    QTRY_VERIFY(listedAndStored());
    QVERIFY(storedFacts().startsWith(QByteArray(cupsServer()).toPercentEncoding() + '\t'));

    // The stored verdict is what a new start goes by: changed by hand, it
    // shows (no PPD was read for it).
    const QByteArray line = storedLine();
    QByteArray changed = storedFacts();
    changed.replace(line, line.left(line.size() - 1) + '0');
    writeStoredFacts(changed);
    clearQueueFactsCache();
    QVERIFY(!listedNames().contains(queue));
    QVERIFY(listedNames().contains(QStringLiteral("velmora-c4500")));

    // The administrator changes the queue: examined again, in this start
    // and the next.
    QCOMPARE(runCommand("lpadmin", { "-p", queue, "-P", fixturePath("velmora-c4500.ppd") }), 0);
    QVERIFY(listedNames().contains(queue));
    clearQueueFactsCache();
    QVERIFY(listedNames().contains(queue));
    QCOMPARE(runCommand("lpadmin", { "-p", queue, "-P", fixturePath("foreign-office.ppd") }), 0);
    clearQueueFactsCache();
    QVERIFY(!listedNames().contains(queue));

    // Forgetting the stored facts too removes the file.
    clearQueueFactsCache(true);
    QVERIFY(!QFile::exists(factsFolder() + QStringLiteral("/queue-facts")));
}

void TestQueueList::unusableFactsStoreIsIgnored_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folderIsLink");
    const QByteArray server = QByteArray(cupsServer()).toPercentEncoding();
    QTest::newRow("garbage") << QByteArray("\x01\x02\tnot\tfacts\n\n\t\t\t\t\n") << false;
    QTest::newRow("entries of this server, malformed")
        << (server + "\tvelmora-c4500\tsoon\t\t0\n" + server + "\tvelmora-c4500\t-5\t\t0\n" + server
            + "\tvelmora-c4500\t12\t00\t2\n")
        << false;
    QTest::newRow("larger than any store") << QByteArray(2 * 1024 * 1024, 'x') << false;
    QTest::newRow("folder is a link") << QByteArray() << true;
}

// A store that cannot be read is no reason to list a queue wrongly, and a
// link in the folder's place is not written through.
void TestQueueList::unusableFactsStoreIsIgnored()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folderIsLink);
    clearQueueFactsCache(true);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    if (folderIsLink) {
        QDir(factsFolder()).removeRecursively();
        QVERIFY(QFile::link(elsewhere.path(), factsFolder()));
    } else {
        writeStoredFacts(content);
    }
    clearQueueFactsCache();
    const QStringList names = listedNames();
    QVERIFY(names.contains(QStringLiteral("velmora-c4500")));
    QVERIFY(!names.contains(QStringLiteral("foreign-office")));
    if (folderIsLink) {
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        QVERIFY(QFile::remove(factsFolder()));
    }
    clearQueueFactsCache(true);
}

void TestQueueList::stateTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<QString>("text");
    QTest::newRow("idle") << 3 << "" << QStringList({ "none" }) << "Idle";
    QTest::newRow("printing") << 4 << "Spooling job, 20% complete." << QStringList({ "none" }) << "Printing";
    QTest::newRow("paused by someone") << 5 << "Paused" << QStringList({ "paused" }) << "Paused";
    QTest::newRow("paused, no message") << 5 << "" << QStringList({ "paused" }) << "Paused";
    QTest::newRow("stopped by a failure") << 5 << "Filter failed" << QStringList({ "paused" }) << "Stopped: Filter failed";
    QTest::newRow("idle with a missing filter")
        << 3 << "File \"/usr/lib/cups/filter/velfilter_H\" not available: No such file or directory"
        << QStringList({ "cups-missing-filter-warning" })
        << "Idle: File \"/usr/lib/cups/filter/velfilter_H\" not available: No such file or directory";
    QTest::newRow("an old message without a problem") << 3 << "Ready to print." << QStringList({ "none" }) << "Idle";
}

void TestQueueList::stateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, message);
    QFETCH(QStringList, reasons);
    QFETCH(QString, text);
    QCOMPARE(queueStateText(state, message, reasons), text);
}

// The states come from CUPS in one request; a queue CUPS stopped shows why,
// and so does a queue whose jobs cannot print (the maker's filter missing,
// as on a machine without the driver): lpstat calls that one idle.
void TestQueueList::statesFromCups()
{
    const QString paused = QStringLiteral("rule-paused");
    const QString failed = QStringLiteral("rule-failed");
    for (const QString &queue : { paused, failed }) {
        addQueue(queue, fixturePath("velmora-m2000.ppd"));
        m_added << queue;
    }
    QCOMPARE(runCommand("cupsdisable", { paused }), 0);
    QCOMPARE(runCommand("cupsdisable", { "-r", "Filter failed", failed }), 0);

    QHash<QString, QString> states =
        queueStateTexts({ "velmora-c4500", paused, failed, "no-such-queue" });
    QCOMPARE(states.value("velmora-c4500"), QStringLiteral("Idle"));
    QCOMPARE(states.value(paused), QStringLiteral("Paused"));
    QCOMPARE(states.value(failed), QStringLiteral("Stopped: Filter failed"));
    QVERIFY(states.contains("no-such-queue"));
    QCOMPARE(states.value("no-such-queue"), QString());

    // A job on a queue whose filter is not installed.
    const QString stuck = QStringLiteral("rule-no-filter");
    QTemporaryDir dir;
    addQueue(stuck, variantPpd(dir.path(), QStringLiteral("velmora-m2000.ppd"), { { "velfilter_H", "velfilter_gone_H" } }));
    m_added << stuck;
    const QString page = dir.filePath("page.txt");
    writeFileBytes(page, "test page\n");
    QCOMPARE(runCommand("lp", { "-d", stuck, page }), 0);
    QTRY_VERIFY_WITH_TIMEOUT(queueStateTexts({ stuck }).value(stuck).contains("velfilter_gone_H"), 15000);
    QVERIFY(queueStateTexts({ stuck }).value(stuck).startsWith("Idle: "));
    runCommand("cancel", { "-a", stuck });
}

void TestQueueList::queueNamesNeverReachAShell()
{
    // CUPS accepts such names; a shell would run the command inside.
    const QString hostile = QStringLiteral("q$(touch${IFS}optidesk-pwned)");
    const QString marker = QDir::current().filePath(QStringLiteral("optidesk-pwned"));
    QFile::remove(marker);
    addQueue(hostile, fixturePath("velmora-m2000.ppd"));
    m_added << hostile;
    QVERIFY(listedNames().contains(hostile));
    const QHash<QString, QString> states = queueStateTexts({ hostile });
    QCOMPARE(states.value(hostile), QStringLiteral("Idle"));
    QVERIFY(!QFile::exists(marker));
}

// Queues named like a prefix of another, or like words of lpstat's output,
// keep their own state: the name is the second field of a block's first
// line, and the state is read without the name.
void TestQueueList::stateGoesToItsOwnQueue()
{
    const QStringList names = { "printer", "printer-2nd", "is", "idle", "Paused" };
    for (const QString &name : names) {
        addQueue(name, fixturePath("velmora-m2000.ppd"));
        m_added << name;
    }
    for (const char *paused : { "printer-2nd", "idle" })
        QCOMPARE(runCommand("cupsdisable", { paused }), 0);
    const QHash<QString, QString> states = queueStateTexts(names);
    QCOMPARE(states.value("printer"), QStringLiteral("Idle"));
    QCOMPARE(states.value("printer-2nd"), QStringLiteral("Paused"));
    QCOMPARE(states.value("is"), QStringLiteral("Idle"));
    QCOMPARE(states.value("idle"), QStringLiteral("Paused"));
    QCOMPARE(states.value("Paused"), QStringLiteral("Idle"));
}

QTEST_GUILESS_MAIN(TestQueueList)
#include "tst_queuelist.moc"
