#include "tabs/queuelist.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns the names in listing order and keeps duplicates, so that a test can count them. A given
// set receives the known destinations; null leaves them out.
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
    void deviceUriFromCups();
    void changedPpdIsExaminedAgain();
    void classify_data();
    void classify();
    void statesFromLpstat();
    void queueNamesNeverReachAShell();
    void stateGoesToItsOwnQueue();

private:
    QTemporaryDir m_dir;
    // Names are appended after the queue has been added, so the clean-up removes queues made by
    // this run and leaves the others alone.
    QStringList m_added;
};

void TestQueueList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Each variant alters one trait of a PPD that would otherwise be listed, so a row that fails
    // points at one condition. The filter variant changes both filter lines, because it stands for
    // a PPD without any maker filter.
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
    // This PPD names two maker filters, which must not lead to two rows for one queue.
    QTest::newRow("colour model, two maker filters: one row") << "velmora-c4500" << true;
    QTest::newRow("second brand") << "velmora-m2000" << true;
    QTest::newRow("second print language") << "velmora-vp900" << true;
    QTest::newRow("foreign maker") << "foreign-office" << false;
    // The next two rows fix the manufacturer comparison as exact: neither a longer name nor
    // another letter case will do.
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
    // Counting, instead of asking contains(), also catches a queue that is listed twice.
    QCOMPARE(names.count(queue), listed ? 1 : 0);
    // A queue the rule turns down is still reported as known.
    QVERIFY(known.contains(queue));
}

void TestQueueList::everyDestinationIsKnown()
{
    QByteArray output;
    QCOMPARE(runCommand("lpstat", { "-e" }, &output), 0);
    QSet<QString> expected;
    for (const QByteArray &line : output.split('\n')) {
        // The output ends with a line feed, so split() leaves an empty last piece that must not
        // become a name.
        if (!line.trimmed().isEmpty())
            expected.insert(QString::fromUtf8(line.trimmed()));
    }
    QSet<QString> known;
    listMakerQueues(&known);
    // Compared as sets, because the order of destinations is not part of the rule.
    QCOMPARE(known, expected);
    const QStringList destinations = listDestinations();
    QCOMPARE(QSet<QString>(destinations.cbegin(), destinations.cend()), expected);
}

void TestQueueList::deviceUriFromCups()
{
    // Holds for each listed row, so a maker queue with another device on the same server would
    // fail this test.
    for (const QueueRow &row : listMakerQueues(nullptr))
        QCOMPARE(row.deviceUri, QStringLiteral("socket://127.0.0.1:9"));
}

// Follows one name through changing verdicts: foreign driver no, asked again no, maker's driver
// yes, removed no, added with the foreign driver no.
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
    // The last verdict for an existing queue of this name was yes, so one kept by name alone would
    // show up here.
    QVERIFY(!listedNames().contains(queue));
}

void TestQueueList::classify_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("state");
    QTest::newRow("idle") << QByteArray("printer q is idle.  enabled since Sat") << "Idle";
    QTest::newRow("printing") << QByteArray("printer q now printing q-12.  enabled since Sat") << "Printing";
    // Both words occur and "printing" comes first, so the result depends on the order of the
    // checks and not on the position in the line.
    QTest::newRow("idle wins over printing") << QByteArray("printing idle") << "Idle";
    QTest::newRow("German idle") << QByteArray("Drucker q ist im Leerlauf.  aktiviert seit") << "Idle";
    // The literal is split before the final "e" because a hex escape takes every hex digit that
    // follows and would swallow it.
    QTest::newRow("French disabled") << QByteArray("imprimante q d\xc3\xa9sactiv\xc3\xa9" "e depuis") << "Paused";
    QTest::newRow("Spanish printing needs the blank")
        << QByteArray("la impresora q est\xc3\xa1 imprimiendo q-3") << "Printing";
    // Without a blank after the word nothing matches, and an unmatched line is returned unchanged.
    QTest::newRow("Spanish word without the blank") << QByteArray("imprimiendo") << "imprimiendo";
    QTest::newRow("English disabled shown as is")
        << QByteArray("printer q disabled since Sat 12 Dec -\treason unknown") << "printer q disabled since Sat 12 Dec -\treason unknown";
    QTest::newRow("nothing") << QByteArray() << "";
}

void TestQueueList::classify()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, state);
    QCOMPARE(classifyStateLine(line), state);
}

void TestQueueList::statesFromLpstat()
{
    const QString paused = QStringLiteral("rule-paused");
    addQueue(paused, fixturePath("velmora-m2000.ppd"));
    m_added << paused;
    QCOMPARE(runCommand("cupsdisable", { paused }), 0);

    const QHash<QString, QString> states =
        queueStateTexts({ "velmora-c4500", paused, "velmora-m2000", "no-such-queue" });
    QCOMPARE(states.value("velmora-c4500"), QStringLiteral("Idle"));
    QCOMPARE(states.value("velmora-m2000"), QStringLiteral("Idle"));
    // cupsdisable's reason line says "Paused".
    QCOMPARE(states.value(paused), QStringLiteral("Paused"));
    // value() returns an empty text for a missing key as well, so contains() is needed to show
    // that the unknown queue has an entry.
    QVERIFY(states.contains("no-such-queue"));
    QCOMPARE(states.value("no-such-queue"), QString());
}

void TestQueueList::queueNamesNeverReachAShell()
{
    // CUPS accepts such names; a shell would run the command inside.
    const QString hostile = QStringLiteral("q$(touch${IFS}optidesk-pwned)");
    // A shell started by the test would inherit this folder, so touch would create the file here.
    const QString marker = QDir::current().filePath(QStringLiteral("optidesk-pwned"));
    // A file left by an earlier run would make the last check fail.
    QFile::remove(marker);
    addQueue(hostile, fixturePath("velmora-m2000.ppd"));
    m_added << hostile;
    QVERIFY(listedNames().contains(hostile));
    // Listing and state query both run with the name before the marker is looked for, so both
    // paths are covered.
    const QHash<QString, QString> states = queueStateTexts({ hostile });
    QCOMPARE(states.value(hostile), QStringLiteral("Idle"));
    QVERIFY(!QFile::exists(marker));
}

// Queues named like a prefix of another, or like words of lpstat's output,
// keep their own state: the name is the second field of a block's first
// line, and the state is read without the name.
void TestQueueList::stateGoesToItsOwnQueue()
{
    // "printer" is the first word of lpstat's line and a prefix of the next name; "is" and "idle"
    // occur in the line of an idle queue, and "Paused" in the reason of a stopped one.
    const QStringList names = { "printer", "printer-2nd", "is", "idle", "Paused" };
    for (const QString &name : names) {
        addQueue(name, fixturePath("velmora-m2000.ppd"));
        m_added << name;
    }
    // The queue called idle is paused while the one called Paused stays idle, so a state search
    // that included the name would get both wrong.
    for (const char *paused : { "printer-2nd", "idle" })
        QCOMPARE(runCommand("cupsdisable", { paused }), 0);
    const QHash<QString, QString> states = queueStateTexts(names);
    QCOMPARE(states.value("printer"), QStringLiteral("Idle"));
    QCOMPARE(states.value("printer-2nd"), QStringLiteral("Paused"));
    QCOMPARE(states.value("is"), QStringLiteral("Idle"));
    QCOMPARE(states.value("idle"), QStringLiteral("Paused"));
    QCOMPARE(states.value("Paused"), QStringLiteral("Idle"));
}

// No widgets are used, so the guiless main does without a display.
QTEST_GUILESS_MAIN(TestQueueList)
#include "tst_queuelist.moc"
