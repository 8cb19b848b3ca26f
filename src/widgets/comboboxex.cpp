/*
 * Measures the rows of a combo box and widens its drop-down list to fit them just before it opens.
 */
#include "comboboxex.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

int ComboBoxEx::popupWidth() const
{
    const QFontMetrics metrics(font());
    int maxWidth = 0;
    for (int i = 0; i < count(); ++i) {
        int width = metrics.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            width += iconSize().width() + 4;
        maxWidth = qMax(maxWidth, width);
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    int width = style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(maxWidth, 0), this).width();
    // Past 10 rows, the default visible limit of QComboBox, the list scrolls, so the bar's width
    // is added.
    if (count() > 10 && qobject_cast<const QAbstractScrollArea *>(view()))
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()->verticalScrollBar());
    return qMax(width, this->width());
}

void ComboBoxEx::showPopup()
{
    // Must come before the base call, which shows the list.
    view()->window()->setFixedWidth(popupWidth());
    QComboBox::showPopup();
}
