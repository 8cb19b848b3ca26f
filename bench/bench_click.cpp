// What one click costs: the window's work after a user changes an option
// (the model takes the choice, every tab's constraint pass runs until
// nothing moves), on a queue of the private cupsd that run-click.sh starts.
//
//   bench_click QUEUE ACCESS_LOG [clicks]
//
// Prints the median and the slowest click in milliseconds, the user-space
// instructions per click where the kernel lets a process count its own
// (perf_event_open), and the requests that reached cupsd while clicking,
// read from its access log: a click is meant to cost none. Where the
// kernel does not count, run-benchmarks.sh counts under callgrind, which
// this program lets see the clicks only.

#include "app/veldialog.h"
#include "benchsupport.h"
#include "core/optionmodel.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/printertab.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define OPTIDESK_CALLGRIND 1
#endif

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Counts the instructions this process runs in user space; -1 where the
// kernel does not allow it (a container, perf_event_paranoid above 2).
class InstructionCounter
{
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        m_error = m_fd < 0 ? errno : 0;
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    bool available() const { return m_fd >= 0; }
    const char *error() const { return std::strerror(m_error); }
    void start()
    {
        if (m_fd < 0)
            return;
        ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    long long stop()
    {
        if (m_fd < 0)
            return -1;
        ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
        long long count = 0;
        return read(m_fd, &count, sizeof count) == sizeof count ? count : -1;
    }

private:
    int m_fd = -1;
    int m_error = 0;
};

int linesIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().count('\n');
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_click QUEUE ACCESS_LOG [clicks]\n");
        return 2;
    }
    const BenchUser user;
    QApplication app(argc, argv);
    const QString queue = QString::fromLocal8Bit(argv[1]);
    const QString accessLog = QString::fromLocal8Bit(argv[2]);
    const int clicks = argc > 3 ? std::max(2, std::atoi(argv[3])) : 200;
    int status = 0;
    {
        VelDialog window;
        if (window.refused())
            return 1;
        window.show();
        selectQueue(window, queue);
        // The duplex buttons where both Off and Long edge can be chosen;
        // else the first group of any tab with two buttons that can be
        // (the large PPD's constraints may grey duplex out).
        QList<VelButtonGroup *> groups;
        for (Tab *tab : window.allTabs())
            groups += tab->findChildren<VelButtonGroup *>();
        std::stable_partition(groups.begin(), groups.end(), [](const VelButtonGroup *group) {
            return group->accessibleName() == QLatin1String("butGroupDuplex");
        });
        VelButtonGroup *clicked = nullptr;
        for (VelButtonGroup *group : qAsConst(groups)) {
            if (!clicked && group->buttons().size() >= 2 && group->buttons().at(0)->isEnabled()
                && group->buttons().at(1)->isEnabled() && !group->isHidden())
                clicked = group;
        }
        if (!currentCatalog || currentCatalog->queueName() != queue || !clicked) {
            std::fprintf(stderr, "queue %s with a button group to click did not load\n", argv[1]);
            status = 1;
        } else {
            QApplication::processEvents();
            InstructionCounter counter;
            std::vector<double> times;
            std::vector<double> instructions;
            const int requestsBefore = linesIn(accessLog);
#ifdef OPTIDESK_CALLGRIND
            // Under callgrind (--instr-atstart=no) only the clicks count.
            CALLGRIND_START_INSTRUMENTATION;
#endif
            for (int i = 0; i < clicks; ++i) {
                // The first two buttons in turn: every click changes the choice.
                QPushButton *button = clicked->buttons().at(i % 2 ? 0 : 1);
                counter.start();
                const auto start = std::chrono::steady_clock::now();
                button->click();
                const auto end = std::chrono::steady_clock::now();
                instructions.push_back(double(counter.stop()));
                times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            }
#ifdef OPTIDESK_CALLGRIND
            CALLGRIND_STOP_INSTRUMENTATION;
#endif
            const int requests = linesIn(accessLog) - requestsBefore;
            std::printf("queue %s, %d clicks on the buttons of %s\n", argv[1], clicks,
                        qPrintable(clicked->accessibleName()));
            std::printf("time per click: median %.3f ms, slowest %.3f ms (goal: 2 ms)\n", median(times),
                        *std::max_element(times.begin(), times.end()));
            if (counter.available())
                std::printf("instructions per click: median %.1f M (goal: 20 M)\n", median(instructions) / 1e6);
            else
                std::printf("instructions per click: not countable here (perf_event_open: %s)\n", counter.error());
            std::printf("requests to cupsd during the clicks: %d (goal: 0)\n", requests);
        }
    }
    return status;
}
