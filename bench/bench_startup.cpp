// From start to a painted window: the panel as it starts (style, catalogue,
// accessibility, the window with its queue table filled from CUPS) against
// a hello-world Qt dialog, each a process of its own that ends once its
// window has painted, timed from start to exit, the two in turns.
//
//   bench_startup [repetitions]       the comparison (runs itself)
//   bench_startup --panel | --hello   one start, for the comparison

#include "core/catalogue.h"
#include "app/veldialog.h"
#include "benchsupport.h"
#include "ui/tabs/printertab.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/resourceicon.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Ends the event loop after the widget's first paint.
class QuitAfterPaint : public QObject
{
public:
    explicit QuitAfterPaint(QWidget *widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

int hello(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world"), &dialog));
    const QuitAfterPaint quit(&dialog);
    dialog.show();
    return app.exec();
}

int panel(int argc, char **argv)
{
    // What runOptidesk does before its event loop.
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(resourceIcon(QStringLiteral(":/icons/appicon")));
    installAccessibleInterfaces();
    const auto translator = installSystemCatalogue();
    VelDialog window(listQueuesInBackground());
    if (window.refused())
        return 1;
    const QuitAfterPaint quit(window.printerTab()->queueTable()->viewport());
    window.show();
    const int status = app.exec();
    return window.printerTab()->queueTable()->rowCount() > 0 ? status : 3;
}

// One start in `mode`, in ms from start to exit; negative when it failed.
double startMs(const QString &mode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), { mode });
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--hello") == 0)
        return hello(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--panel") == 0)
        return panel(argc, argv);
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    // The panel's user for the runs: its settings folder goes again.
    const BenchUser user;
    // In turns, so that a slow spell of the machine falls on both.
    std::vector<double> hellos;
    std::vector<double> panels;
    for (int i = 0; i < repetitions; ++i) {
        hellos.push_back(startMs(QStringLiteral("--hello")));
        panels.push_back(startMs(QStringLiteral("--panel")));
        if (hellos.back() < 0 || panels.back() < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
    }
    const double helloMs = median(hellos);
    const double panelMs = median(panels);
    std::printf("start to painted window, median of %d\n", repetitions);
    std::printf("%-36s %10.1f ms\n", "hello-world dialog (floor)", helloMs);
    std::printf("%-36s %10.1f ms\n", "panel, queue table filled", panelMs);
    std::printf("%-36s %10.2f (goal: 1.5)\n", "ratio", panelMs / helloMs);
    return 0;
}
