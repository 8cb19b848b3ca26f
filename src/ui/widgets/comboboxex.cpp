#include "ui/widgets/comboboxex.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ComboBoxEx::ComboBoxEx(QWidget *parent)
    : QComboBox(parent)
{
    // Items change with the queue: the wanted width follows them.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxEx::updateToolTip);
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

QSize ComboBoxEx::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    if (sizeAdjustPolicy() != QComboBox::AdjustToContents)
        return size;
    // The style's size for the contents leaves the text field a little
    // narrower than the text (the label is drawn a pixel in from each side,
    // padding comes off): grow by what the longest item lacks.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), size);
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    int longest = 0;
    for (int i = 0; i < count(); ++i) {
        int width = fontMetrics().horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            width += iconSize().width() + 4;
        longest = qMax(longest, width);
    }
    size.rwidth() += qMax(0, longest - room);
    return size;
}

QSize ComboBoxEx::minimumSizeHint() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize contents(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8, fontMetrics().height());
    const QSize least = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    const QSize size = sizeHint();
    return QSize(qMin(size.width(), least.width()), size.height());
}

QString ComboBoxEx::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect textRect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int room = textRect.width() - 2;
    // Measured as the size is asked for: whole advances, so that a box given
    // the width it asked for never shortens its longest item.
    if (option.fontMetrics.horizontalAdvance(option.currentText) <= room)
        return option.currentText;
    return option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, room);
}

void ComboBoxEx::updateToolTip()
{
    const QString text = currentText();
    if (text == m_tipText && width() == m_tipWidth)
        return;
    m_tipText = text;
    m_tipWidth = width();
    const QString tip = shownText() == text ? QString() : text;
    if (toolTip() != tip)
        setToolTip(tip);
}

void ComboBoxEx::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    // The room for the text depends on the font and the style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_tipWidth = -1;
        updateToolTip();
    }
}

void ComboBoxEx::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}

void ComboBoxEx::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
