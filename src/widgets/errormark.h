#pragma once

#include <QString>

class QLabel;

// The rich-text suffix that marks a conflict on a label.
inline QString errorMarkText()
{
    return QStringLiteral(" <img src=':/icons/error'> ");
}

// Removes the mark from a label, and appends it once when `on`.
void setLabelErrorMark(QLabel *label, bool on);
