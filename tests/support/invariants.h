#pragma once

#include <QString>
#include <QStringList>

class VelDialog;

// What the user sees is what the model holds and what Apply would write.
// Checked on the real window after any step a user could take:
// - every bound widget shows the model's current choice (by choice name),
//   enabled or not, unless a switched-off section holds its "off" choice;
// - Apply and OK are enabled exactly when no mark is shown on an
//   available tab, and every mark says why;
// - a reachable widget whose current choice is blocked is marked, and an
//   unreachable one carries no mark.
// Returns one line per problem; empty when everything holds.
QStringList windowInvariantProblems(VelDialog &window);

// The window's state as text: every bound widget's shown choice, enabled
// state and mark, and the buttons. Two walks with one seed must give the
// same texts step by step.
QString windowStateText(VelDialog &window);
