#include "startup.h"

#include "core/settingsfiles.h"
#include "veldialog.h"

#include "ui/widgets/accessibility.h"
#include "ui/widgets/resourceicon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

namespace {

// Qt draws the window's standard buttons with these texts; listing them
// here keeps them in our catalogues, which translate them.
[[maybe_unused]] const char *const kStandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QDialogButtonBox", "Apply"),  QT_TRANSLATE_NOOP("QDialogButtonBox", "&Cancel"),
    QT_TRANSLATE_NOOP("QDialogButtonBox", "&OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),   QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QDialogButtonBox", "&Close"), QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

bool hasArgument(int argc, char **argv, std::initializer_list<const char *> names)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *name : names) {
            if (std::strcmp(argv[i], name) == 0)
                return true;
        }
    }
    return false;
}

// Where Qt would abort with "could not connect to display": no platform
// chosen and neither an X nor a Wayland display in the environment.
bool lacksDisplay(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || hasArgument(argc, argv, { "-platform" }))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Answers on the terminal, in the user's language, without a window.
int terminalAnswer(int argc, char **argv, const std::function<QString()> &text, FILE *stream, int status)
{
    QCoreApplication app(argc, argv);
    const auto translator = installSystemCatalogue();
    std::fputs(text().toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    return status;
}

} // namespace

int handleTerminalArguments(int argc, char **argv)
{
    if (hasArgument(argc, argv, { "--version" }))
        return terminalAnswer(argc, argv, [] { return QStringLiteral("optidesk " OPTIDESK_VERSION); }, stdout, 0);
    if (hasArgument(argc, argv, { "--help", "-h" })) {
        return terminalAnswer(argc, argv, [] {
            return QCoreApplication::translate(
                "Optidesk",
                "Usage: optidesk [-t|--telemetry true|false] [Qt options]\n"
                "The Velmora Optidesk printer settings panel: your defaults for the maker's CUPS queues.\n"
                "  -t, --telemetry true|false   record whether you agree to data collection, then exit\n"
                "  -h, --help                   show this help, then exit\n"
                "      --version                show the version, then exit\n"
                "Other options are Qt's (for example -platform or -style).\n"
                "Without a display, use optidesk-cli.");
        }, stdout, 0);
    }
    return -1;
}

int refuseWithoutDisplay(int argc, char **argv)
{
    if (!lacksDisplay(argc, argv))
        return -1;
    return terminalAnswer(argc, argv, [] {
        return QCoreApplication::translate("Optidesk", "optidesk needs a graphical desktop, and no display was "
                                                       "found (DISPLAY is not set). Without one, use optidesk-cli.");
    }, stderr, 1);
}

bool handleTelemetrySwitch(int argc, char **argv, const QString &dir)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--telemetry") != 0 && std::strcmp(argv[i], "-t") != 0)
            continue;
        if (i + 1 >= argc)
            return true;
        // The folder comes first, whatever the value turns out to be.
        ensureSettingsDirLastLevel(dir);
        const QByteArray value(argv[i + 1]);
        if (value == "True" || value == "true")
            writeTelemetryLine(dir, true);
        else if (value == "False" || value == "false")
            writeTelemetryLine(dir, false);
        return true;
    }
    return false;
}

int runOptidesk(int argc, char **argv)
{
    const int answered = handleTerminalArguments(argc, argv);
    if (answered >= 0)
        return answered;
    // The consent switch needs no display: it is answered before the check.
    if (handleTelemetrySwitch(argc, argv, settingsDirFromEnvironment()))
        return 0;
    const int refused = refuseWithoutDisplay(argc, argv);
    if (refused >= 0)
        return refused;

    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(resourceIcon(QStringLiteral(":/icons/appicon")));
    installAccessibleInterfaces();

    auto translator = installSystemCatalogue();

    int status = 0;
    {
        // The queue table is listed while the window is made; never for
        // root, whom the window refuses before doing anything.
        std::future<QueueListing> listing;
        if (::geteuid() != 0)
            listing = listQueuesInBackground();
        auto window = std::make_unique<VelDialog>(std::move(listing));
        if (window->refused())
            return 0;
        window->show();
        status = app->exec();
    }
    translator.reset();
    app.reset();
    return status;
}
