// Renders parts of the panel offscreen into PNG files, so anyone can see
// what a tab or the window shows without a display.
//
//   optidesk-screenshot tabstrip OUT.png
#include "widgets/veltabwidget.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QStyleFactory>
#include <QTextStream>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: optidesk-screenshot tabstrip OUT.png\n";
    return 2;
}

bool save(QWidget *widget, const QString &path)
{
    widget->show();
    QApplication::processEvents();
    const bool ok = widget->grab().save(path);
    QTextStream(ok ? stdout : stderr) << (ok ? "wrote " : "cannot write ") << path << '\n';
    return ok;
}

// The strip with two of its nine tabs available, as before a queue is known
// to have more.
int tabStrip(const QString &out)
{
    VelTabWidget strip;
    strip.resize(400, 735);
    static const char *const names[][2] = {
        { "Printer", "printer" }, { "Basic", "basic" },       { "Layout", "layout" },
        { "Finishing", "finishing" }, { "Imaging", "imaging" }, { "Publishing", "publishing" },
        { "Job", "job" },         { "Watermark", "watermark" }, { "Printgate", "pgt" },
    };
    for (const auto &name : names) {
        strip.addTab(new QLabel(QLatin1String(name[0])), QIcon(QStringLiteral(":/icons/tab-") + QLatin1String(name[1])),
                     QLatin1String(name[0]));
    }
    for (int i = 2; i < 9; ++i)
        strip.setTabEnabled(i, false);
    strip.applyStripStyle();
    return save(&strip, out) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return usage();
    if (args.at(1) == QLatin1String("tabstrip"))
        return tabStrip(args.at(2));
    return usage();
}
