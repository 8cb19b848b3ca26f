#include "startup.h"

#include "core/settingsfiles.h"
#include "veldialog.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <cstring>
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

} // namespace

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
    if (handleTelemetrySwitch(argc, argv, settingsDirFromEnvironment()))
        return 0;

    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/appicon")));

    auto translator = installSystemCatalogue();

    int status = 0;
    {
        auto window = std::make_unique<VelDialog>();
        if (window->refused())
            return 0;
        window->show();
        status = app->exec();
    }
    translator.reset();
    app.reset();
    return status;
}
