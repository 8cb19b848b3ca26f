// velPPDWrite_H QUEUE KEYWORD=VALUE...
//
// Makes installed options (the PPD's "InstallableOptions" group) the
// defaults of a queue's PPD. It runs as root on behalf of a user who proved
// the root password, so it trusts nothing it is given: the queue must
// exist, every keyword must be an installed option of that queue and every
// value one of its choices. The change goes through CUPS (lpadmin rewrites
// the PPD's defaults), and success is only reported once the PPD that CUPS
// serves carries the new defaults.
//
// Whoever may run it can reach root's credentials for CUPS, so it takes
// nothing from its caller's environment: it talks to the system's CUPS, or
// to the server that root named in its configuration file (the only
// setting it reads, and only when root alone can write it), and changes
// only the maker's queues, the ones the panel lists.
//
// Exit status: 0 done, 2 not root, 3 unknown queue, unreadable PPD or not
// one of the maker's queues, 4 an argument names no installed option or
// choice, 5 CUPS refused, 6 the configuration file is not trusted, 64 usage.

#include "core/cupsppd.h"
#include "core/makerqueue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#ifndef OPTIDESK_WRITER_CONFIG
#define OPTIDESK_WRITER_CONFIG "/etc/optidesk/ppdwriter.conf"
#endif

namespace {

enum Exit { Done = 0, NotRoot = 2, NoQueue = 3, BadArgument = 4, Refused = 5, Untrusted = 6, Usage = 64 };

const char kSystemPath[] = "/usr/sbin:/usr/bin:/sbin:/bin";

int fail(int status, const QString &message)
{
    std::fprintf(stderr, "velPPDWrite_H: %s\n", message.toLocal8Bit().constData());
    return status;
}

// The characters CUPS accepts in a queue name; a leading '-' would read as
// an option to lpadmin.
bool validQueueName(const QByteArray &name)
{
    if (name.isEmpty() || name.size() > 127 || name.startsWith('-'))
        return false;
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 127 || c == '/' || c == '\\' || c == '?' || c == '\'' || c == '"' || c == '#')
            return false;
    }
    return true;
}

struct PpdCloser {
    void operator()(ppd_file_t *ppd) const { cupsppd::close(ppd); }
};
using Ppd = std::unique_ptr<ppd_file_t, PpdCloser>;

// The queue's PPD as CUPS serves it now; null when there is none.
Ppd fetchPpd(const QByteArray &queue)
{
    const char *path = cupsppd::fetchPPD(queue.constData());
    if (!path)
        return nullptr;
    const QByteArray copy(path);
    Ppd ppd(cupsppd::openFile(copy.constData()));
    ::unlink(copy.constData());
    return ppd;
}

bool inGroup(const ppd_group_t &group, const ppd_option_t *option)
{
    for (int i = 0; i < group.num_options; ++i) {
        if (&group.options[i] == option)
            return true;
    }
    for (int i = 0; i < group.num_subgroups; ++i) {
        if (inGroup(group.subgroups[i], option))
            return true;
    }
    return false;
}

bool isInstalledOption(ppd_file_t *ppd, const ppd_option_t *option)
{
    for (int i = 0; i < ppd->num_groups; ++i) {
        if (qstrcmp(ppd->groups[i].name, "InstallableOptions") == 0 && inGroup(ppd->groups[i], option))
            return true;
    }
    return false;
}

bool hasChoice(ppd_option_t *option, const QByteArray &choice)
{
    for (int i = 0; i < option->num_choices; ++i) {
        if (choice == option->choices[i].choice)
            return true;
    }
    return false;
}

// Root's only setting: "CupsServer=SOCKET-OR-HOST" in a file that only
// root can write, in a folder that only root can write. A missing file
// means the system's CUPS; a file anyone else could have written or
// swapped is refused outright.
struct Config {
    bool trusted = true;
    QByteArray server;
};

bool rootOnly(const struct stat &st)
{
    return st.st_uid == 0 && !(st.st_mode & (S_IWGRP | S_IWOTH));
}

Config readConfig(const char *path)
{
    Config config;
    const QByteArray file(path);
    const QByteArray folder = file.left(file.lastIndexOf('/') + 1);
    const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        config.trusted = errno == ENOENT;
        return config;
    }
    struct stat st;
    struct stat dir;
    config.trusted = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && rootOnly(st) && st.st_size <= 4096
        && ::stat(folder.isEmpty() ? "." : folder.constData(), &dir) == 0 && rootOnly(dir);
    QByteArray content;
    if (config.trusted) {
        char buffer[4097];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        config.trusted = got >= 0 && got < ssize_t(sizeof buffer);
        if (config.trusted)
            content = QByteArray(buffer, int(got));
    }
    ::close(fd);
    for (const QByteArray &line : content.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith("CupsServer="))
            config.server = text.mid(int(qstrlen("CupsServer=")));
    }
    return config;
}

// Nothing of the caller's environment survives: not CUPS_SERVER, not a
// HOME whose client.conf names a server, not a PATH or a locale.
void takeOwnEnvironment()
{
    ::clearenv();
    ::setenv("PATH", kSystemPath, 1);
    ::setenv("LC_ALL", "C", 1);
}

QString lpadminProgram()
{
    // Never the caller's PATH: su keeps it, and this runs as root.
    for (const char *path : { "/usr/sbin/lpadmin", "/usr/bin/lpadmin", "/sbin/lpadmin" }) {
        if (QFileInfo(QLatin1String(path)).isExecutable())
            return QLatin1String(path);
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    takeOwnEnvironment();
    QCoreApplication app(argc, argv);
    if (::geteuid() != 0)
        return fail(NotRoot, QStringLiteral("must be run as root"));
    if (argc < 3)
        return fail(Usage, QStringLiteral("usage: velPPDWrite_H QUEUE KEYWORD=VALUE..."));
    const Config config = readConfig(OPTIDESK_WRITER_CONFIG);
    if (!config.trusted)
        return fail(Untrusted, QStringLiteral("%1 may be written by others than root").arg(QLatin1String(OPTIDESK_WRITER_CONFIG)));
    cupsSetServer(config.server.isEmpty() ? nullptr : config.server.constData());

    const QByteArray queue(argv[1]);
    if (!validQueueName(queue))
        return fail(NoQueue, QStringLiteral("not a printer name: %1").arg(QString::fromLocal8Bit(queue)));
    Ppd ppd = fetchPpd(queue);
    if (!ppd)
        return fail(NoQueue, QStringLiteral("no printer with a PPD named %1").arg(QString::fromLocal8Bit(queue)));
    if (!readPpdFacts(ppd.get()).isMakerQueue())
        return fail(NoQueue, QStringLiteral("%1 is not one of the maker's printers").arg(QString::fromLocal8Bit(queue)));

    QList<QPair<QByteArray, QByteArray>> assignments;
    QStringList arguments{ QStringLiteral("-p"), QString::fromLocal8Bit(queue) };
    for (int i = 2; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const int equals = argument.indexOf('=');
        const QByteArray keyword = argument.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : argument.mid(equals + 1);
        ppd_option_t *option = keyword.isEmpty() ? nullptr : cupsppd::findOption(ppd.get(), keyword.constData());
        if (equals <= 0 || !option || !isInstalledOption(ppd.get(), option))
            return fail(BadArgument, QStringLiteral("not an installed option of %1: %2")
                                         .arg(QString::fromLocal8Bit(queue), QString::fromLocal8Bit(argument)));
        if (!hasChoice(option, value))
            return fail(BadArgument, QStringLiteral("%1 has no choice %2")
                                         .arg(QString::fromLocal8Bit(keyword), QString::fromLocal8Bit(value)));
        assignments.append({ keyword, value });
        arguments << QStringLiteral("-o") << QString::fromLocal8Bit(argument);
    }

    const QString lpadmin = lpadminProgram();
    if (lpadmin.isEmpty())
        return fail(Refused, QStringLiteral("lpadmin not found"));
    QProcess process;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QLatin1String(kSystemPath));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    if (!config.server.isEmpty())
        environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(config.server));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(lpadmin, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
        return fail(Refused, QStringLiteral("lpadmin did not run"));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(Refused, QStringLiteral("CUPS refused the change"));

    // lpadmin's exit status alone is not proof: read the defaults back.
    Ppd updated = fetchPpd(queue);
    if (!updated)
        return fail(Refused, QStringLiteral("the printer's PPD cannot be read back"));
    for (const auto &assignment : qAsConst(assignments)) {
        ppd_option_t *option = cupsppd::findOption(updated.get(), assignment.first.constData());
        if (!option || assignment.second != option->defchoice)
            return fail(Refused, QStringLiteral("CUPS did not take %1=%2")
                                     .arg(QString::fromLocal8Bit(assignment.first), QString::fromLocal8Bit(assignment.second)));
    }
    return Done;
}
