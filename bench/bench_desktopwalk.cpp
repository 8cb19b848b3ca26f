// The desktop refresh after every Apply looks through the hidden settings
// folders of the home on the GUI thread. This times the walk and its
// actions against a bare `find HOME` listing of the same generated home
// (10 000 and 100 000 files: the user's own folders hold nineteen in
// twenty, a hidden settings folder the rest, with the targets buried deep
// in it, unreadable folders and a link loop in both) and prints the ratio.
// Usage: bench_desktopwalk [REPETITIONS]

#include "core/desktopsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int repetitions, const std::function<void()> &prepare, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void touch(const QString &path, const QByteArray &content = QByteArray())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

// `files` plain files, ten to a folder, folders eight to a parent; returns
// the deepest folder, where the targets go.
QString generate(const QString &home, int files, QStringList *closedFolders)
{
    QStringList folders{ home };
    int made = 0;
    for (int next = 0; made < files; ++next) {
        const QString folder = folders.at(next);
        for (int i = 0; i < 8; ++i) {
            const QString sub = folder + QStringLiteral("/d%1").arg(i);
            QDir().mkdir(sub);
            folders << sub;
        }
        for (int i = 0; i < 10 && made < files; ++i, ++made)
            touch(folder + QStringLiteral("/file%1.txt").arg(i));
    }
    // Unreadable folders (for everyone but root) and a loop back to the top.
    for (int i = 0; i < 5; ++i) {
        const QString closed = folders.at(folders.size() / 2 + i) + QStringLiteral("/closed");
        QDir().mkdir(closed);
        touch(closed + QStringLiteral("/gedit-print-settings"));
        QFile::setPermissions(closed, QFileDevice::Permissions());
        *closedFolders << closed;
    }
    QFile::link(home, folders.last() + QStringLiteral("/loop"));
    QString deep = folders.last();
    for (int i = 0; i < 30; ++i)
        deep += QStringLiteral("/level%1").arg(i);
    QDir().mkpath(deep + QStringLiteral("/user"));
    QDir().mkpath(deep + QStringLiteral("/evince"));
    return deep;
}

// The targets the refresh removes or rewrites, put back before each run.
void plantTargets(const QString &deep)
{
    touch(deep + QStringLiteral("/gedit-print-settings"), "x\n");
    touch(deep + QStringLiteral("/gedit-page-setup"), "x\n");
    touch(deep + QStringLiteral("/evince/print-settings"), "x\n");
    touch(deep + QStringLiteral("/user/registrymodifications.xcu"),
          "<item><prop oor:name=\"Collate\"><value>true</value></prop></item>\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // The walk looks in the hidden folders only: `find` over those is the
    // floor of its own work.
    std::printf("%-8s %12s %12s %8s %15s %8s %8s\n", "files", "walk ms", "find ms", "ratio", "find .config ms",
                "ratio", "acted");
    for (const int files : { 10000, 100000 }) {
        QTemporaryDir base;
        const QString home = base.filePath(QStringLiteral("home"));
        QDir().mkdir(home);
        QStringList closed;
        const QString settings = home + QStringLiteral("/.config");
        const QString own = home + QStringLiteral("/Documents");
        QDir().mkdir(settings);
        QDir().mkdir(own);
        const QString deep = generate(settings, files / 20, &closed);
        generate(own, files - files / 20, &closed);
        int acted = 0;
        const double walk = medianMs(repetitions, [&] { plantTargets(deep); }, [&] {
            const DesktopRefresh refresh = refreshDesktopPrintSettingsIn(home, QStringLiteral("A4"), [] {});
            acted = int(refresh.removed.size() + refresh.rewritten.size());
        });
        const auto findMs = [&](const QString &top) {
            return medianMs(repetitions, [] {}, [&] {
                QProcess process;
                process.start(QStringLiteral("find"), { top });
                process.waitForFinished(-1);
                process.readAllStandardOutput();
            });
        };
        const double find = findMs(home);
        const double findSettings = findMs(settings);
        std::printf("%-8d %12.1f %12.1f %7.2fx %15.1f %7.2fx %8d\n", files, walk, find, walk / find, findSettings,
                    walk / findSettings, acted);
        // Let QTemporaryDir remove the closed folders too.
        for (const QString &folder : qAsConst(closed))
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return 0;
}
