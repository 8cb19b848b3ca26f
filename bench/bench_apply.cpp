// What Apply costs beside the one lpoptions run it needs: the window's
// writeTolpoptions (the destinations check, the PPD fetched from CUPS, the
// arguments, the values file, lpoptions, and the desktop clean-up of a
// home without desktop applications) against a bare lpoptions run with the
// same arguments, on a queue of the private cupsd that run-benchmarks.sh
// starts.
//
//   bench_apply QUEUE [repetitions]

#include "app/veldialog.h"
#include "benchsupport.h"
#include "core/lpoptions.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "core/queuelist.h"
#include "ui/tabs/collectvalues.h"
#include "ui/tabs/printertab.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double elapsedMs(const std::function<bool()> &run)
{
    const auto start = std::chrono::steady_clock::now();
    if (!run())
        return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMs(int repetitions, const std::function<bool()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        times.push_back(elapsedMs(run));
        if (times.back() < 0)
            return -1;
    }
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_apply QUEUE [repetitions]\n");
        return 2;
    }
    const BenchUser user;
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    const QString queue = QString::fromLocal8Bit(argv[1]);
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    int status = 0;
    {
        VelDialog window;
        if (window.refused())
            return 1;
        selectQueue(window, queue);
        const FetchedPPD fetched(queue);
        if (!currentCatalog || currentCatalog->queueName() != queue || !fetched.ppd()) {
            std::fprintf(stderr, "queue %s did not load\n", argv[1]);
            status = 1;
        } else {
            const QStringList arguments = lpoptionsArguments(fetched.ppd(), queue, collectAllValues(window.allTabs()));
            // Taken in turns, so that a slower or faster spell of the
            // machine falls on both.
            std::vector<double> bareTimes;
            std::vector<double> applyTimes;
            for (int i = 0; i < repetitions; ++i) {
                bareTimes.push_back(elapsedMs([&] { return runLpoptions(arguments).ok; }));
                applyTimes.push_back(elapsedMs([&] { return window.writeTolpoptions(); }));
                if (bareTimes.back() < 0 || applyTimes.back() < 0) {
                    std::fprintf(stderr, "lpoptions or Apply failed\n");
                    return 1;
                }
            }
            const double bare = median(bareTimes);
            const double apply = median(applyTimes);
            // What the window's share is made of.
            const double destinations = medianMs(repetitions, [] { return !listDestinations().isEmpty(); });
            const double ppd = medianMs(repetitions, [&] { return FetchedPPD(queue).ppd() != nullptr; });
            std::printf("queue %s, lpoptions with %d arguments, median of %d\n", argv[1], int(arguments.size()),
                        repetitions);
            std::printf("%-44s %10.2f ms\n", "bare lpoptions (floor)", bare);
            std::printf("%-44s %10.2f ms\n", "writeTolpoptions, clean-up of an empty home", apply);
            std::printf("%-44s %10.2f (goal: 1.3)\n", "ratio", bare > 0 ? apply / bare : 0.0);
            std::printf("  %-42s %10.2f ms\n", "listing the destinations", destinations);
            std::printf("  %-42s %10.2f ms\n", "fetching and opening the PPD", ppd);
            if (bare < 0 || apply < 0)
                status = 1;
        }
    }
    return status;
}
