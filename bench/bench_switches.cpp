// Memory over queue switches: the resident size of the process before the
// window, with the first queue loaded, and after every block of switches
// between two queues of the private cupsd (run-benchmarks.sh). A leak shows
// as growth from block to block; the sanitizer build's leak check at exit
// names what was lost.
//
//   bench_switches QUEUE_A QUEUE_B [switches]

#include "app/veldialog.h"
#include "benchsupport.h"
#include "core/optionmodel.h"
#include "ui/tabs/printertab.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_switches QUEUE_A QUEUE_B [switches]\n");
        return 2;
    }
    const BenchUser user;
    QApplication app(argc, argv);
    const QString queues[] = { QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]) };
    const int switches = argc > 3 ? std::max(10, std::atoi(argv[3])) : 100;
    int status = 0;
    {
        const double before = residentMiB();
        VelDialog window;
        if (window.refused())
            return 1;
        window.show();
        if (!selectQueue(window, queues[0])) {
            std::fprintf(stderr, "queue %s did not load\n", argv[1]);
            status = 1;
        } else {
            std::printf("resident size, MiB\n%-34s %8.1f\n", "before the window", before);
            std::printf("%-34s %8.1f\n", "first queue loaded", residentMiB());
            const int block = switches / 5;
            for (int i = 1; i <= switches && status == 0; ++i) {
                if (!selectQueue(window, queues[i % 2])) {
                    std::fprintf(stderr, "switch %d to %s did not load (%s holds)\n", i, qPrintable(queues[i % 2]),
                                 currentCatalog ? qPrintable(currentCatalog->queueName()) : "nothing");
                    status = 1;
                }
                if (i % block == 0)
                    std::printf("after %4d switches %15s %8.1f\n", i, "", residentMiB());
            }
        }
    }
    return status;
}
