#pragma once

#include <QString>

// Handles the consent switch ("--telemetry"/"-t" followed by a value).
// Returns true when the switch was seen: the process must then end with
// status 0 without opening a window.
bool handleTelemetrySwitch(int argc, char **argv, const QString &dir);

// The catalogue resource for a locale name such as "de_DE".
QString catalogueForLocale(const QString &localeName);

// The whole program: command line, application object, main window.
int runOptidesk(int argc, char **argv);
