// Times what the Printer tab and the constraint pass cost in CUPS round
// trips, against a private cupsd holding many queues (run-benchmarks.sh sets
// one up with 10 of the maker's queues and 20 foreign ones).
//
// Prints, as the median over the repetitions:
//   table (first)  building the queue table with nothing known yet,
//   table (later start)  the first build of a later start, which finds
//                  what an earlier one learnt about the PPDs,
//   table (reload) reloading it, as every Apply does,
//   click          one constraint pass as a change of an option causes it,
// (the reload split into the selection rule and the lpstat run for states)
// and the baselines
//   lpstat -p      one lpstat run over every queue,
//   cupsGetDests   one destination listing,
// with the ratios table/lpstat and click/cupsGetDests.

#include "core/settingsfiles.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/tabs/printertab.h"
#include "core/queuelist.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int repetitions, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    const QByteArray user = "optidesk-bench-" + QByteArray::number(QCoreApplication::applicationPid());
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("USER", user);
    // A fresh account would be asked for its consent first.
    writeTelemetryLine(settingsDirForUser(QString::fromLatin1(user)), false);
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    const QStringList all = listDestinations();
    std::printf("destinations: %d\n", int(all.size()));

    const double lpstat = medianMs(repetitions, [&] {
        QProcess process;
        process.start(QStringLiteral("lpstat"), { QStringLiteral("-p") });
        process.waitForFinished();
        process.readAll();
    });
    const double getDests = medianMs(repetitions, [] {
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests(&dests);
        cupsFreeDests(count, dests);
    });
    // A first build with nothing known reads every maker queue's PPD; a
    // later start finds what an earlier one learnt in the user's cache.
    const double firstTable = medianMs(repetitions, [] {
        clearQueueFactsCache(true);
        PrinterTab tab(nullptr);
    });
    const double laterStartTable = medianMs(repetitions, [] {
        clearQueueFactsCache(false);
        PrinterTab tab(nullptr);
    });
    PrinterTab reloaded(nullptr);
    const double reloadTable = medianMs(repetitions, [&] { reloaded.reloadQueueTable(); });

    QSet<QString> known;
    const double listing = medianMs(repetitions, [&] { listMakerQueues(&known); });
    QStringList listed;
    for (const QueueRow &row : listMakerQueues(nullptr))
        listed << row.name;
    const double states = medianMs(repetitions, [&] { queueStateTexts(listed); });

    VelDialog window;
    QTableWidget *table = window.printerTab()->queueTable();
    if (table->rowCount() == 0) {
        std::fprintf(stderr, "no queue of the maker is listed\n");
        return 1;
    }
    table->setCurrentCell(0, 0);
    const double click = medianMs(repetitions, [&] { window.setConstraints(); });

    std::printf("listed queues: %d\n", table->rowCount());
    std::printf("lpstat -p (baseline):        %8.2f ms\n", lpstat);
    std::printf("cupsGetDests (baseline):     %8.2f ms\n", getDests);
    std::printf("table, first build:          %8.2f ms  (%.2f x lpstat)\n", firstTable, firstTable / lpstat);
    std::printf("table, first build, later start: %4.2f ms  (%.2f x lpstat)\n", laterStartTable,
                laterStartTable / lpstat);
    std::printf("table, reload:               %8.2f ms  (%.2f x lpstat)\n", reloadTable, reloadTable / lpstat);
    std::printf("  of which the rule (cached):%8.2f ms\n", listing);
    std::printf("  of which the states:       %8.2f ms\n", states);
    std::printf("click, constraint rounds:    %8.2f ms  (%.2f x cupsGetDests)\n", click, click / getDests);

    QDir(QStringLiteral("/usr/share/velmora/") + QString::fromLatin1(user)).removeRecursively();
    return 0;
}
