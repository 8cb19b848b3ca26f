/*
 * Rebuilds a label's text so that it carries at most one error mark.
 */
#include "errormark.h"

#include <QLabel>

void setLabelErrorMark(QLabel *label, bool on)
{
    QString text = label->text();
    text.remove(errorMarkText());
    if (on) {
        label->setTextFormat(Qt::RichText);
        text += errorMarkText();
    }
    label->setText(text);
}
