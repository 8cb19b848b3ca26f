// The PPD writer on its own, run as root through real sudo against the
// private cupsd, which root's configuration of the test run names.

#include "core/privilegedcommand.h"
#include "coresupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The queue these tests work on. They expect its Option17 to be False when they start, so a test
// that changes it has to set it back.
const QString kQueue = QStringLiteral("velmora-c4500");

// The exit code of -1 stands for a run that did not start, did not end in time or crashed. No test
// expects that value, so such a run fails the comparison of the exit code.
struct Run {
    int exitCode = -1;
    QByteArray errors;
};

// Runs the writer and waits for it. Through sudo the program argument is not used: the first
// argument is passed on as the queue and the rest as assignments, so { queue, "Option17=True" } is
// split into these two parts. Without sudo the program gets the list unchanged.
Run runWriter(const QString &program, const QStringList &arguments, bool throughSudo,
              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (throughSudo)
        process.start(QStringLiteral("/usr/bin/sudo"),
                      sudoWriterArguments(QString(), arguments.value(0), arguments.mid(1)));
    else
        process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    // The password goes in through standard input, ended by a newline. Closing the channel
    // afterwards gives end of file to whatever reads on, so a second prompt cannot wait for input
    // that never comes.
    if (throughSudo)
        process.write(testAccountPassword() + '\n');
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), process.readAllStandardError() };
}

Run runAsRoot(const QStringList &arguments,
              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    return runWriter(QString(), arguments, true, environment);
}

QString installedWriter()
{
    return ciRunPath(QStringLiteral("sbin/velPPDWrite_H"));
}

// A socket that answers every request with "401 Unauthorized" and
// "WWW-Authenticate: Local", as a fake cupsd would to make root's libcups
// hand over root's local certificate; it records whatever arrives. It
// serves from a thread of its own, as the test waits for the writer.
class FakeCupsd
{
public:
    explicit FakeCupsd(const QString &path)
    {
        // Close-on-exec keeps the listening socket out of the sudo process that the test starts
        // while this object lives.
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        // The path must be shorter than sun_path, not just as long, so that a terminating zero is
        // left from the zeroed structure when the bytes are copied without one.
        if (m_listener < 0 || native.size() >= int(sizeof address.sun_path))
            qFatal("cannot make a socket at %s", native.constData());
        std::copy(native.cbegin(), native.cend(), address.sun_path);
        // Connecting to a Unix socket needs write permission on it, so the mode is opened to
        // everyone. Otherwise a count of zero connections could come from a refused connection
        // instead of one never tried.
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::chmod(native.constData(), 0777) != 0 || ::listen(m_listener, 8) != 0)
            qFatal("cannot listen on %s", native.constData());
        // Started last, when the socket is listening and all members are initialised, since the
        // thread uses them at once.
        m_thread = std::thread([this] { serve(); });
    }
    // The order matters: the flag ends the loop in serve within one poll timeout of 50 ms, join
    // waits for that, and only then is the listener closed, so the thread never polls a closed
    // descriptor.
    ~FakeCupsd()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }
    FakeCupsd(const FakeCupsd &) = delete;
    FakeCupsd &operator=(const FakeCupsd &) = delete;

    int connections() const { return m_connections; }
    // Returns a copy made under the lock, as the serving thread may append at the same time.
    QByteArray received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

private:
    void serve()
    {
        std::vector<int> clients;
        while (!m_stop) {
            // Entry 0 is the listener and the clients follow from 1, which the loop below relies
            // on. The list is built anew in each round, so a client accepted in one round is first
            // polled in the next.
            std::vector<pollfd> fds{ { m_listener, POLLIN, 0 } };
            for (const int client : clients)
                fds.push_back({ client, POLLIN, 0 });
            // A timeout or an error leads back to the loop condition; this is how the thread
            // notices m_stop when nothing connects.
            if (::poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) {
                    ++m_connections;
                    clients.push_back(client);
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP)))
                    continue;
                char buffer[4096];
                const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
                if (got > 0) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.append(buffer, int(got));
                    // The answer is sent after each read, without waiting for a complete request.
                    // The length passed to write is one less than the size of the array, which
                    // leaves out the terminating zero.
                    static const char answer[] = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Local trc=\"y\"\r\n"
                                                 "Content-Length: 0\r\n\r\n";
                    if (::write(fds[i].fd, answer, sizeof answer - 1) < 0)
                        continue;
                }
            }
        }
        for (const int client : clients)
            ::close(client);
    }

    int m_listener = -1;
    std::thread m_thread;
    // The flag and the counter are touched by both threads without the mutex, so they are atomic;
    // the received bytes are guarded by m_mutex, which is mutable so that the const reader can
    // lock it.
    std::atomic<bool> m_stop{ false };
    std::atomic<int> m_connections{ 0 };
    mutable std::mutex m_mutex;
    QByteArray m_received;
};

} // namespace

// The tests share one queue and run in the order of their declaration. Each one that changes
// Option17 returns it to False, which the later ones take for granted when they check that a
// refused run changed nothing.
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
    void callerCannotRedirectTheWriter();
    void testAccountCannotBeEntered();
    void otherMakersQueuesAreRefused();
};

void TestPpdWriter::initTestCase()
{
    // A failure in initTestCase keeps Qt Test from running the other tests, which would otherwise
    // each fail with a less telling message.
    if (!QFileInfo(installedWriter()).isExecutable())
        QFAIL("The PPD writer is not installed: the test command sets it up (tests/harness/ci-setup.sh).");
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

void TestPpdWriter::refusesToRunWithoutRoot()
{
    // Both the freshly built program and the installed copy are started directly, without sudo.
    // The arguments are valid, so the missing root rights are the only reason to refuse.
    for (const QString &program : { QStringLiteral(OPTIDESK_BUILT_WRITER), installedWriter() }) {
        const Run run = runWriter(program, { kQueue, QStringLiteral("Option17=True") }, false);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains("must be run as root"), run.errors.constData());
    }
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

// The exit code tells what was refused: 64 for a call without an assignment, 3 for the queue and 4
// for an assignment.
void TestPpdWriter::refusesWhatIsNotAnInstalledChoice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no assignment") << QStringList{ kQueue } << 64;
    QTest::newRow("unknown queue") << QStringList{ "velmora-none", "Option17=True" } << 3;
    QTest::newRow("shell text as queue") << QStringList{ "q';touch /tmp/optidesk-x;'", "Option17=True" } << 3;
    QTest::newRow("option as queue") << QStringList{ "-x", "Option17=True" } << 3;
    QTest::newRow("unknown keyword") << QStringList{ kQueue, "Option99=True" } << 4;
    // PageSize is a real option of the PPD and A4 one of its choices; it is refused because it is
    // not among the installed options.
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
    QVERIFY(run.errors.contains("velPPDWrite_H: "));
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
    // These files would exist if a shell had run the text given as the queue or as the value in
    // the rows above.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/optidesk-x")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/optidesk-y")));
}

void TestPpdWriter::cupsRefusingIsAFailure()
{
    // cupsd cannot store the rewritten PPD: it answers lpadmin with an error.
    const QString folder = QStringLiteral(OPTIDESK_CUPS_STATE "/conf/ppd");
    const QString ppd = folder + QLatin1Char('/') + kQueue + QStringLiteral(".ppd");
    // The folder's permissions are read first so that the same ones can be put back.
    const auto writable = QFile::permissions(folder);
    QVERIFY(QFile::setPermissions(ppd, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Without write permission on the folder no new file can be made in it or renamed into place,
    // so making the PPD itself read-only would not be enough.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const Run run = runAsRoot({ kQueue, QStringLiteral("Option17=True") });
    // Put back before the result is checked, since a failing check returns at once and would leave
    // the queue unusable for the tests that follow.
    QFile::setPermissions(folder, writable);
    QFile::setPermissions(ppd, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(run.exitCode, 5);
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

void TestPpdWriter::makesTheChoicesTheQueueDefaults()
{
    // Two assignments in one call: both must arrive, and Option01, which is not named, must keep
    // its value.
    const Run run = runAsRoot({ kQueue, QStringLiteral("Option17=True"), QStringLiteral("Option18=SSDrive") });
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("True"));
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option18")), QStringLiteral("SSDrive"));
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option01")), QStringLiteral("False"));

    // Sets Option17 back for the tests that follow, and shows that a choice can be changed again
    // after it was written once.
    QCOMPARE(runAsRoot({ kQueue, QStringLiteral("Option17=False"), QStringLiteral("Option18=HardDisk") }).exitCode, 0);
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("False"));
}

// The caller's environment names a socket of the caller's, both directly
// and through a client.conf in its HOME: root's libcups must never talk
// to it (it would send root's local certificate to whoever answers "Local").
// The writer still does its work, with the server root configured.
void TestPpdWriter::callerCannotRedirectTheWriter()
{
    // Declared before the fake server, so it is destroyed after it and the socket's folder
    // outlasts the thread.
    QTemporaryDir home;
    const QString socket = home.filePath(QStringLiteral("fake.sock"));
    FakeCupsd fake(socket);
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".cups")));
    writeFileBytes(home.filePath(QStringLiteral(".cups/client.conf")), "ServerName " + QFile::encodeName(socket) + "\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Three ways to point libcups elsewhere are set at once: the server itself, the home folder
    // with its client.conf, and the folder of the server configuration.
    environment.insert(QStringLiteral("CUPS_SERVER"), socket);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("CUPS_SERVERROOT"), home.filePath(QStringLiteral(".cups")));

    const Run run = runAsRoot({ kQueue, QStringLiteral("Option17=True") }, environment);
    // Looked at before the exit code, so that a connection to the fake server is reported as such
    // and not as a failed run.
    QCOMPARE(fake.connections(), 0);
    QVERIFY(fake.received().isEmpty());
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    QCOMPARE(servedPpdDefault(kQueue, QStringLiteral("Option17")), QStringLiteral("True"));
    QCOMPARE(runAsRoot({ kQueue, QStringLiteral("Option17=False") }).exitCode, 0);
}

// The account the suite runs as, which may run the writer as root, is
// made for the run: no login shell, and a password that is nowhere in
// the sources.
void TestPpdWriter::testAccountCannotBeEntered()
{
    const passwd *account = ::getpwuid(::getuid());
    QVERIFY(account);
    QCOMPARE(QByteArray(account->pw_shell), QByteArray("/usr/sbin/nologin"));
    const QByteArray password = testAccountPassword();
    QVERIFY(password.size() >= 20);
    // These characters have a meaning to a shell or split words there, so the password reaches
    // sudo only if it is handed over without being interpreted on the way.
    for (const char c : { '"', '$', '`', '\\', ' ' })
        QVERIFY(password.contains(c));
    QProcess grep;
    // The password is searched as a fixed string, and "--" keeps one that begins with a dash from
    // being read as an option.
    grep.start(QStringLiteral("grep"), { QStringLiteral("-rqF"), QStringLiteral("--"), QString::fromUtf8(password),
                                         QStringLiteral(OPTIDESK_SOURCE_DIR) });
    QVERIFY(grep.waitForFinished(60000));
    // grep ends with 1 only when it found nothing: 0 would mean a match, and 2 an error such as an
    // unreadable folder, which must not pass as a good result.
    QCOMPARE(grep.exitCode(), 1);
}

// A queue of another maker, with an installed option of the same name:
// the panel does not list it, so the writer does not change it.
void TestPpdWriter::otherMakersQueuesAreRefused()
{
    QTemporaryDir dir;
    const QString queue = QStringLiteral("acme-look-alike");
    // The PPD differs from the usual fixture in the maker's line alone, so Option17 exists here
    // too and the refusal can only come from the maker.
    addQueue(queue, variantPpd(dir.path(), QStringLiteral("velmora-c4500.ppd"),
                               { { "*Manufacturer: \"Velmora\"", "*Manufacturer: \"Acme\"" } }));
    const Run run = runAsRoot({ queue, QStringLiteral("Option17=True") });
    // The default is read while the queue still exists, and the queue is removed before the
    // checks, so that a failing one does not leave it behind.
    const QString after = servedPpdDefault(queue, QStringLiteral("Option17"));
    removeQueue(queue);
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.errors.contains("not one of the maker's printers"), run.errors.constData());
    QCOMPARE(after, QStringLiteral("False"));
}

QTEST_GUILESS_MAIN(TestPpdWriter)
#include "tst_ppdwriter.moc"
