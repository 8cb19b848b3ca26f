#pragma once

#include <QString>

class QLabel;
class QWidget;

// What assistive technology (AT-SPI on Linux) is told about the panel.
//
// Accessible names stay the widgets' fixed identifiers, the same in every
// language, because automation finds widgets by them. What a screen reader
// should say comes from the visible texts: every label becomes the
// description of the widget it stands beside (and its buddy), so
// "cmbBxPageSize" is read as "Paper size: A4".

// Installs the panel's own accessible interfaces where Qt's mislead a
// screen reader: lists (Qt names them by their current item and ignores
// the accessible name), section toggles (an icon and an unlabelled check
// box), and the tab strip (which would announce the tabs this printer does
// not have). Safe to call more than once.
void installAccessibleInterfaces();

// Pairs a label with the widget it names: the label's buddy, and the
// widget's description follows the label's text.
void describeWith(QLabel *label, QWidget *widget);

// Gives every widget under `root` the description a screen reader reads:
// a label its text; a widget a label stands for (by buddy, or by the
// naming scheme: "lblX" names "cmbBxX", "chkButX", "lnEditX" ...) that
// label's text; a button or check box its own text; a button group its
// title. Run again after the texts change (a queue loaded, a language).
void describeForAssistiveTechnology(QWidget *root);

// A reason (why a choice is locked, what a conflict is) replaces a
// widget's description while it holds; an empty reason gives the
// widget its label's text back.
void setReasonDescription(QWidget *widget, const QString &reason);

// The text a screen reader is given for a label: shown text without the
// mnemonic's "&" and without the trailing ":".
QString spokenText(const QString &shown);
