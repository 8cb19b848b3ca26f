#pragma once

#include "core/catalogue.h"

#include <QString>

#include <memory>

class QTranslator;

// Handles the consent switch ("--telemetry"/"-t" followed by a value).
// Returns true when the switch was seen: the process must then end with
// status 0 without opening a window.
bool handleTelemetrySwitch(int argc, char **argv, const QString &dir);

// The whole program: command line, application object, main window.
int runOptidesk(int argc, char **argv);
