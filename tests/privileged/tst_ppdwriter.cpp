// The PPD writer on its own, run as root through real sudo against the
// private cupsd.

#include "privileged/privilegedcommand.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {

const QString kQueue = QStringLiteral("velmora-c4500");

// Result of one writer process. exitCode stays at -1 when the process did not start, overran its
// time or did not exit normally, so such a run matches none of the codes the tests expect (0 to
// 5).
struct Run {
    int exitCode = -1;
    QByteArray errors;
};

// With throughSudo set, program is ignored: the first argument (the queue) and the rest are handed
// to sudoWriterArguments, which supplies sudo's argument list. value(0) and mid(1) also cope with
// an empty list.
Run runWriter(const QString &program, const QStringList &arguments, bool throughSudo)
{
    QProcess process;
    if (throughSudo)
        process.start(QStringLiteral("/usr/bin/sudo"), sudoWriterArguments(arguments.value(0), arguments.mid(1)));
    else
        process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    // The password goes in on standard input, ended by a newline. It has to be written before the
    // write channel is closed below; QProcess sends what is still buffered first, and then the
    // child sees end of input instead of waiting for more.
    if (throughSudo)
        process.write(testAccountPassword() + '\n');
    process.closeWriteChannel();
    // One minute at most. A timeout or a crash gives the default Run, not a made-up exit code.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), process.readAllStandardError() };
}

Run runAsRoot(const QStringList &arguments)
{
    return runWriter(QString(), arguments, true);
}

} // namespace

class TestPpdWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusesToRunWithoutRoot();
    void refusesWhatIsNotAnInstalledChoice_data();
    void refusesWhatIsNotAnInstalledChoice();
    void cupsRefusingIsAFailure();
    void makesTheChoicesTheQueueDefaults();
};

// Qt Test runs this first and skips the other tests if it fails. The later checks take
// Option17=False as the starting state, so a queue left changed by something else is caught here.
void TestPpdWriter::initTestCase()
{
    if (!QFileInfo(QStringLiteral("/usr/local/sbin/velPPDWrite_H")).isExecutable())
        QFAIL("The PPD writer is not installed: run tests/harness/privileged-setup.sh as root.");
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

void TestPpdWriter::refusesToRunWithoutRoot()
{
    // Both the freshly built writer and the installed copy are started directly, without sudo, so
    // the test itself has to run as an ordinary user to get exit code 2.
    for (const QString &program : { QStringLiteral(OPTIDESK_BUILT_WRITER), QStringLiteral("/usr/local/sbin/velPPDWrite_H") }) {
        const Run run = runWriter(program, { kQueue, QStringLiteral("Option17=True") }, false);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains("must be run as root"), run.errors.constData());
    }
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

void TestPpdWriter::refusesWhatIsNotAnInstalledChoice_data()
{
    // The expected codes tell the stages apart: 1 when there is no assignment at all, 3 when the
    // queue name is turned down, 4 when an assignment is.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no assignment") << QStringList{ kQueue } << 1;
    QTest::newRow("unknown queue") << QStringList{ "velmora-none", "Option17=True" } << 3;
    QTest::newRow("shell text as queue") << QStringList{ "q';touch /tmp/optidesk-x;'", "Option17=True" } << 3;
    QTest::newRow("option as queue") << QStringList{ "-x", "Option17=True" } << 3;
    QTest::newRow("unknown keyword") << QStringList{ kQueue, "Option99=True" } << 4;
    QTest::newRow("not an installed option") << QStringList{ kQueue, "PageSize=A4" } << 4;
    QTest::newRow("unknown choice") << QStringList{ kQueue, "Option17=Maybe" } << 4;
    QTest::newRow("no value") << QStringList{ kQueue, "Option17" } << 4;
    QTest::newRow("empty keyword") << QStringList{ kQueue, "=True" } << 4;
    QTest::newRow("shell text as value") << QStringList{ kQueue, "Option17=$(touch /tmp/optidesk-y)" } << 4;
    // One bad argument spoils the lot: nothing is half applied.
    QTest::newRow("good then bad") << QStringList{ kQueue, "Option17=True", "Option18=Floppy" } << 4;
}

void TestPpdWriter::refusesWhatIsNotAnInstalledChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Run run = runAsRoot(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // The prefix shows that the writer itself refused. The exit code alone would not do, as sudo
    // also exits with 1 when it fails.
    QVERIFY(run.errors.contains("velPPDWrite_H: "));
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
    // These files would appear if a shell had run the text in the two "shell text" rows.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/optidesk-x")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/optidesk-y")));
}

void TestPpdWriter::cupsRefusingIsAFailure()
{
    // cupsd cannot store the rewritten PPD: it answers lpadmin with an error.
    const QString folder = QStringLiteral(OPTIDESK_CUPS_STATE "/conf/ppd");
    const QString ppd = folder + QLatin1Char('/') + kQueue + QStringLiteral(".ppd");
    const auto writable = QFile::permissions(folder);
    // Both are needed: the read-only file cannot be rewritten in place, and the folder without
    // write permission takes no new file that could replace it.
    QVERIFY(QFile::setPermissions(ppd, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const Run run = runAsRoot({ kQueue, QStringLiteral("Option17=True") });
    // Permissions go back before the comparisons, because a failing QCOMPARE returns at once and
    // would leave the folder locked for the tests that follow.
    QFile::setPermissions(folder, writable);
    QFile::setPermissions(ppd, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(run.exitCode, 5);
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

// Sets two options in one run and checks that a third, Option01, keeps its default. The second run
// puts Option17 back to False, which initTestCase requires the next time the suite runs.
void TestPpdWriter::makesTheChoicesTheQueueDefaults()
{
    const Run run = runAsRoot({ kQueue, QStringLiteral("Option17=True"), QStringLiteral("Option18=SSDrive") });
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("True"));
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option18")), QStringLiteral("SSDrive"));
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option01")), QStringLiteral("False"));

    QCOMPARE(runAsRoot({ kQueue, QStringLiteral("Option17=False"), QStringLiteral("Option18=HardDisk") }).exitCode, 0);
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

QTEST_GUILESS_MAIN(TestPpdWriter)
#include "tst_ppdwriter.moc"
