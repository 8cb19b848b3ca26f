#pragma once

#include "core/catalogue.h"

#include <QString>

#include <memory>

class QTranslator;

// Handles the consent switch ("--telemetry"/"-t" followed by a value).
// Returns true when the switch was seen: the process must then end with
// status 0 without opening a window.
bool handleTelemetrySwitch(int argc, char **argv, const QString &dir);

// --version and --help answered on the terminal: returns the exit status,
// or -1 when neither was given (every other argument is left to Qt).
int handleTerminalArguments(int argc, char **argv);
// Without a display Qt would abort; this says so in one line instead and
// returns 1, or -1 when there is a display (or another platform chosen).
int refuseWithoutDisplay(int argc, char **argv);

// The whole program: command line, application object, main window.
int runOptidesk(int argc, char **argv);
