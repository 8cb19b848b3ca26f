#pragma once

#include <QString>

class QLabel;
class QWidget;

// The rich-text suffix that marks a conflict on a label.
inline QString errorMarkText()
{
    return QStringLiteral(" <img src=':/icons/error'> ");
}

// Removes the mark from a label, and appends it once when `on`. The
// label's own text is shown as it is either way (escaped while marked).
void setLabelErrorMark(QLabel *label, bool on);
bool hasLabelErrorMark(const QLabel *label);
// The label's text without the mark, as it was set.
QString labelPlainText(const QLabel *label);
// Gives a label a new text and keeps its mark (and keeps plain text plain).
void setLabelText(QLabel *label, const QString &text);

// Gives a widget a style sheet unless it has that one already: Qt polishes
// the widget again on every call, and the constraint pass sets the same
// sheets on every click.
void updateStyleSheet(QWidget *widget, const QString &styleSheet);
