#pragma once

#include <QString>

class vChoice;

// "Not available with Media type: Transparency": what blocks a choice, in
// the user's language (empty when nothing does). A three-way block names
// both other choices. The window's tool tips and the command line say it
// alike.
QString blockReason(const vChoice *choice);
