#include "ui/widgets/comboboxex.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ComboBoxEx::ComboBoxEx(QWidget *parent)
    : QComboBox(parent)
{
    // The list's own selection is what a screen reader's "select" changes;
    // Qt leaves the box on its old item then.
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ComboBoxEx::takeSelectedItem);
}

void ComboBoxEx::takeSelectedItem()
{
    if (view()->isVisible())
        return; // the open pop-up: Qt takes the choice when it closes
    const QModelIndexList selected = view()->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
    // A greyed-out item cannot be chosen this way either.
    if (row == currentIndex() || !index.isValid() || !(model()->flags(index) & Qt::ItemIsEnabled))
        return;
    setCurrentIndex(row);
    emit activated(row);
}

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
    if (count() > 10 && qobject_cast<const QAbstractScrollArea *>(view()))
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()->verticalScrollBar());
    return qMax(width, this->width());
}

int ComboBoxEx::findChoiceItem(const QString &choiceName) const
{
    const int byData = findData(choiceName);
    return byData >= 0 ? byData : findText(choiceName, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QString ComboBoxEx::choiceAt(int index) const
{
    const QVariant data = itemData(index);
    return data.isValid() ? data.toString() : QString();
}

void ComboBoxEx::showPopup()
{
    view()->window()->setFixedWidth(popupWidth());
    QComboBox::showPopup();
}

void ComboBoxEx::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect textRect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QString elided = option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, textRect.width() - 2);
    const QString tip = elided == option.currentText ? QString() : option.currentText;
    if (toolTip() != tip)
        setToolTip(tip);
    option.currentText = elided;
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
