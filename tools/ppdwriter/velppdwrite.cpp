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
// Exit status: 0 done, 1 usage, 2 not root, 3 unknown queue or unreadable
// PPD, 4 an argument names no installed option or choice, 5 CUPS refused.

#include "cupsppd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

enum Exit { Done = 0, Usage = 1, NotRoot = 2, NoQueue = 3, BadArgument = 4, Refused = 5 };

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
    QCoreApplication app(argc, argv);
    if (::geteuid() != 0)
        return fail(NotRoot, QStringLiteral("must be run as root"));
    if (argc < 3)
        return fail(Usage, QStringLiteral("usage: velPPDWrite_H QUEUE KEYWORD=VALUE..."));

    const QByteArray queue(argv[1]);
    if (!validQueueName(queue))
        return fail(NoQueue, QStringLiteral("not a printer name: %1").arg(QString::fromLocal8Bit(queue)));
    Ppd ppd = fetchPpd(queue);
    if (!ppd)
        return fail(NoQueue, QStringLiteral("no printer with a PPD named %1").arg(QString::fromLocal8Bit(queue)));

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
