/*
 * Starts the command-line program: it sets up the translations and the settings directory, refuses
 * root, and makes the status of OptideskCli::run the exit status.
 */
#include "cli/cli.h"
#include "core/catalogue.h"
#include "core/settingsfiles.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("optidesk-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OPTIDESK_VERSION));
    // Held until main returns, because a QTranslator removes itself from the application when it
    // is destroyed.
    const auto translator = installSystemCatalogue();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // As the panel: it changes one user's own print settings and files.
    if (geteuid() == 0) {
        err << QCoreApplication::translate("OptideskCli", "optidesk-cli does not run as root: it changes your own "
                                                          "print settings. Run it as yourself.")
            << '\n';
        return OptideskCli::Error;
    }
    setSettingsDir(settingsDirFromEnvironment());
    OptideskCli cli(out, err);
    // Drops the program name, so the subcommand comes first.
    return cli.run(app.arguments().mid(1));
}
