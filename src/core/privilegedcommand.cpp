#include "core/privilegedcommand.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

const char kPpdWriterName[] = "velPPDWrite_H";

namespace {

constexpr int kStartMs = 10000;
// su waits a few seconds after a wrong password; the writer asks CUPS twice.
constexpr int kPromptMs = 20000;
constexpr int kRunMs = 60000;

// Only the system's own sudo and su: a program of the same name earlier in
// the user's PATH would be handed the root password.
QString systemProgram(const char *name)
{
    return QStandardPaths::findExecutable(QLatin1String(name),
                                          { QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                            QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
}

QStringList firstLines(const QByteArray &output)
{
    QStringList lines;
    for (const QByteArray &line : output.split('\n')) {
        const QString text = QString::fromLocal8Bit(line).trimmed();
        if (!text.isEmpty())
            lines << text;
        if (lines.size() == 3)
            break;
    }
    return lines;
}

bool finishedWell(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void stop(QProcess &process)
{
    process.kill();
    process.waitForFinished(kStartMs);
}

// A process whose standard input, output and error are the slave side of a
// pseudo-terminal, which is also its controlling terminal: su reads the
// password only from a terminal.
class TerminalProcess : public QProcess
{
public:
    explicit TerminalProcess(const QByteArray &slavePath)
        : m_slavePath(slavePath)
    {
    }

protected:
    void setupChildProcess() override
    {
        // In the child between fork and exec: async-signal-safe calls only.
        ::setsid();
        const int fd = ::open(m_slavePath.constData(), O_RDWR);
        if (fd < 0)
            ::_exit(127);
        ::ioctl(fd, TIOCSCTTY, 0);
        ::dup2(fd, STDIN_FILENO);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        if (fd > STDERR_FILENO)
            ::close(fd);
    }

private:
    const QByteArray m_slavePath;
};

class Terminal
{
public:
    Terminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128];
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0
            || ::ptsname_r(m_master, name, sizeof name) != 0) {
            close();
            return;
        }
        m_slavePath = name;
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~Terminal() { close(); }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    bool isOpen() const { return m_master >= 0; }
    const QByteArray &slavePath() const { return m_slavePath; }

    // Keeps the first few kilobytes of what the child wrote; the rest is
    // read and dropped so that the child never blocks on a full terminal.
    void drain()
    {
        char buffer[4096];
        ssize_t count;
        while ((count = ::read(m_master, buffer, sizeof buffer)) > 0) {
            if (m_output.size() < 8192)
                m_output.append(buffer, int(count));
        }
    }

    // True once the child switched echo off: it is reading the password.
    bool readingSecret() const
    {
        termios attributes;
        return ::tcgetattr(m_master, &attributes) == 0 && !(attributes.c_lflag & ECHO);
    }

    bool write(const QByteArray &data)
    {
        qint64 written = 0;
        while (written < data.size()) {
            const ssize_t count = ::write(m_master, data.constData() + written, size_t(data.size() - written));
            if (count < 0 && errno != EINTR && errno != EAGAIN)
                return false;
            if (count > 0)
                written += count;
        }
        return true;
    }

    const QByteArray &output() const { return m_output; }

private:
    void close()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

    int m_master = -1;
    QByteArray m_slavePath;
    QByteArray m_output;
};

// The password's own pipe to sudo's standard input: written with one
// write() from a buffer that is cleared at once, so no copy of it waits in
// QProcess's buffers, and nothing is written unless sudo asked.
class SudoProcess : public QProcess
{
public:
    SudoProcess()
    {
        if (::pipe2(m_pipe, O_CLOEXEC) != 0)
            m_pipe[0] = m_pipe[1] = -1;
    }
    ~SudoProcess() override
    {
        closeRead();
        closeWrite();
    }
    SudoProcess(const SudoProcess &) = delete;
    SudoProcess &operator=(const SudoProcess &) = delete;

    bool isOpen() const { return m_pipe[0] >= 0; }

    void closeRead()
    {
        if (m_pipe[0] >= 0)
            ::close(m_pipe[0]);
        m_pipe[0] = -1;
    }
    void closeWrite()
    {
        if (m_pipe[1] >= 0)
            ::close(m_pipe[1]);
        m_pipe[1] = -1;
    }

    bool writeSecret(const QByteArray &password)
    {
        QByteArray line(password.size() + 1, '\n');
        std::copy(password.cbegin(), password.cend(), line.begin());
        qint64 written = 0;
        while (m_pipe[1] >= 0 && written < line.size()) {
            const ssize_t count = ::write(m_pipe[1], line.constData() + written, size_t(line.size() - written));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            written += count;
        }
        line.fill('\0');
        closeWrite();
        return written == password.size() + 1;
    }

protected:
    void setupChildProcess() override
    {
        // In the child between fork and exec: async-signal-safe calls only.
        if (m_pipe[0] >= 0)
            ::dup2(m_pipe[0], STDIN_FILENO);
    }

private:
    int m_pipe[2] = { -1, -1 };
};

// sudo with its own error output collected; the writer's output is not needed.
void startSudo(QProcess &process, const QStringList &arguments)
{
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    process.start(systemProgram("sudo"), arguments);
}

QString randomPrompt()
{
    // Never '%': sudo expands escapes in its prompt.
    return QStringLiteral("[optidesk-sudo-%1] password: ")
        .arg(QString::number(QRandomGenerator::global()->generate64(), 36));
}

PrivilegedResult runWithSudo(const QString &program, const QStringList &arguments, const QByteArray &password)
{
    PrivilegedResult result;
    {
        // First without a password: under a NOPASSWD rule it is never asked for.
        QProcess process;
        process.setStandardInputFile(QProcess::nullDevice());
        startSudo(process, QStringList{ QStringLiteral("-n"), QStringLiteral("--"), program } + arguments);
        if (!process.waitForStarted(kStartMs))
            return result;
        if (!process.waitForFinished(kRunMs)) {
            stop(process);
            return result;
        }
        result.output = firstLines(process.readAllStandardError());
        result.ok = finishedWell(process);
        // sudo's own refusal ends with status 1, which the writer never
        // uses; any other status is the writer's answer and final.
        if (result.ok || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 1)
            return result;
        result.output.clear();
    }

    SudoProcess process;
    if (!process.isOpen())
        return result;
    const QString prompt = randomPrompt();
    const QByteArray promptBytes = prompt.toLocal8Bit();
    startSudo(process, QStringList{ QStringLiteral("-S"), QStringLiteral("-p"), prompt, QStringLiteral("--"), program }
                           + arguments);
    process.closeRead();
    if (!process.waitForStarted(kStartMs))
        return result;
    process.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    QByteArray errors;
    bool written = false;
    while (process.state() != QProcess::NotRunning && clock.elapsed() < kPromptMs + kRunMs) {
        process.waitForReadyRead(50);
        errors += process.readAllStandardError();
        if (!written && errors.endsWith(promptBytes)) {
            written = true;
            // Only once: a second prompt (a wrong password) reads the end
            // of the pipe and fails.
            process.writeSecret(password);
        }
    }
    if (process.state() != QProcess::NotRunning) {
        stop(process);
        return result;
    }
    errors += process.readAllStandardError();
    errors.replace(promptBytes, QByteArray("\n"));
    result.output = firstLines(errors);
    result.ok = finishedWell(process);
    return result;
}

// su always hands its command to a shell of our choosing, whatever root's
// login shell understands.
QStringList suArguments(const QString &program, const QStringList &arguments)
{
    return QStringList{ QStringLiteral("-s"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), suShellCommand(),
                        QStringLiteral("--"), QStringLiteral("root"), program }
        + arguments;
}

PrivilegedResult runWithSu(const QString &program, const QStringList &arguments, const QByteArray &password)
{
    PrivilegedResult result;
    Terminal terminal;
    if (!terminal.isOpen())
        return result;
    TerminalProcess process(terminal.slavePath());
    process.start(systemProgram("su"), suArguments(program, arguments));
    if (!process.waitForStarted(kStartMs))
        return result;

    // Typing before su switches echo off would have the password echoed and
    // then flushed; wait until it reads.
    QElapsedTimer clock;
    clock.start();
    bool asked = false;
    while (!asked && clock.elapsed() < kPromptMs) {
        terminal.drain();
        asked = terminal.readingSecret();
        if (!asked && process.waitForFinished(20))
            break;
    }
    if (!asked || process.state() != QProcess::Running) {
        stop(process);
        result.output = firstLines(terminal.output());
        return result;
    }
    QByteArray line = password + '\n';
    const bool written = terminal.write(line);
    line.fill('\0');
    while (written && clock.elapsed() < kPromptMs + kRunMs && !process.waitForFinished(20))
        terminal.drain();
    terminal.drain();
    if (process.state() != QProcess::NotRunning) {
        stop(process);
        return result;
    }
    result.output = firstLines(terminal.output());
    result.ok = written && finishedWell(process);
    return result;
}

} // namespace

QStringList sudoWriterArguments(const QString &prompt, const QString &queue, const QStringList &assignments)
{
    return QStringList{ QStringLiteral("-S"), QStringLiteral("-p"), prompt, QStringLiteral("--"),
                        QLatin1String(kPpdWriterName), queue }
        + assignments;
}

QString suShellCommand()
{
    // su keeps the caller's PATH; root's lookup must not use it.
    return QStringLiteral("PATH=/usr/local/sbin:/usr/sbin:/sbin:/usr/local/bin:/usr/bin:/bin; export PATH; "
                          "exec \"$0\" \"$@\"");
}

QStringList suWriterArguments(const QString &queue, const QStringList &assignments)
{
    return suArguments(QLatin1String(kPpdWriterName), QStringList{ queue } + assignments);
}

void forgetSudoCredentials()
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(systemProgram("sudo"), { QStringLiteral("-k") });
    if (process.waitForStarted(kStartMs) && !process.waitForFinished(kStartMs))
        stop(process);
}

PrivilegedResult runAsRoot(RootMethod method, const QString &program, const QStringList &arguments,
                           QByteArray &password)
{
    const PrivilegedResult result = method == RootMethod::Su ? runWithSu(program, arguments, password)
                                                             : runWithSudo(program, arguments, password);
    password.fill('\0');
    return result;
}

PrivilegedResult runPpdWriter(RootMethod method, const QString &queue, const QStringList &assignments,
                              QByteArray &password)
{
    return runAsRoot(method, QLatin1String(kPpdWriterName), QStringList{ queue } + assignments, password);
}
