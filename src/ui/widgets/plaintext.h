#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;

// Texts from a PPD, a server or a file are shown as they are, never read
// as rich text (a link, an image, markup): Qt's labels, message boxes and
// tool tips take anything that looks like markup for markup.

// A tool tip that shows `text` as it is.
QString plainToolTip(const QString &text);

// A label that shows its text as it is (the error mark keeps working:
// setLabelErrorMark escapes the text when it adds the mark).
void makePlain(QLabel *label);

// A message box whose text and informative text are shown as they are
// (the detailed text always is).
void makePlain(QMessageBox &box);

// QMessageBox::warning and its kind, for texts that hold something from
// outside: the box shows them as plain text.
QMessageBox::StandardButton showPlainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, const QString &informative = QString());
