#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Handles the consent switch ("--telemetry"/"-t" followed by a value).
// Returns true when the switch was seen: the process must then end with
// status 0 without opening a window.
bool handleTelemetrySwitch(int argc, char **argv, const QString &dir);

// The catalogue resource for a locale name such as "de_DE".
QString catalogueForLocale(const QString &localeName);

// Loads the catalogue for the system locale and installs it in the
// application; the translator must outlive every translated text.
std::unique_ptr<QTranslator> installSystemCatalogue();

// The whole program: command line, application object, main window.
int runOptidesk(int argc, char **argv);
