/*
 * Paints a vertical strip of tabs with icon and title side by side, and lays the strip out again
 * when a page is enabled or disabled. The tab widget installs its own bar on construction, and the
 * cast in tabBar relies on that. Inserted pages get the tab widget as event filter, because the
 * style sheet sizes enabled and disabled tabs differently and the bar must then work out its sizes
 * anew.
 */
#include "ui/widgets/veltabwidget.h"

#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

VelTabBar::VelTabBar(QWidget *parent)
    : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, &VelTabBar::announceCurrentTab);
}

void VelTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QIcon icon = option.icon;
        const QString text = option.text;
        const QRect rect = option.rect;
        const QSize iconSize = option.iconSize;
        // Icon and text are copied out above and cleared here, so the style draws just the tab's
        // background and both can be placed by hand below.
        option.icon = QIcon();
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTab, option);

        QColor color = Qt::black;
        if (!isTabEnabled(i))
            color = Qt::transparent;
        else if (i == currentIndex())
            color = Qt::white;
        painter.setPen(color);
        painter.setFont(QFont(QStringLiteral("Arial"), 12));

        // With the 28 pixel icons set by applyStripStyle, the title starts 28 + 17 = 45 pixels in,
        // while the icon spans 7 to 35, which leaves a gap of 10.
        QRect textRect = rect.adjusted(iconSize.width() + 17, 3, 0, -3);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (isTabEnabled(i)) {
            const QRect iconRect(rect.left() + 7, rect.top() + 3, iconSize.width(), rect.height() - 6);
            icon.paint(&painter, iconRect, Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
        }
    }
}

VelTabWidget::VelTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    // QTabWidget needs its bar replaced before the first tab is added.
    setTabBar(new VelTabBar(this));
}

VelTabBar *VelTabWidget::tabBar() const
{
    return static_cast<VelTabBar *>(QTabWidget::tabBar());
}

QWidget *VelTabWidget::pageParent() const
{
    return findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

QSize VelTabWidget::sizeHint() const
{
    QSize hint = QTabWidget::sizeHint();
    hint.setWidth(std::max(hint.width(), window()->width()));
    return hint;
}

void VelTabWidget::applyStripStyle()
{
    setTabPosition(QTabWidget::West);
    setIconSize(QSize(30, 30));
    // Must follow the widget's own setIconSize, which hands its 30 pixels on to the bar; the paint
    // code measures with this 28.
    tabBar()->setIconSize(QSize(28, 28));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(245, 245, 245, 229));
    setPalette(palette);
    tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab {    background-color: #A9A9A9;   color: rgba(0,0,0, 1);   width: 180px;   height: 49px;   "
        "padding: 0px;   border: 0px;   margin: 0px;} QTabBar::icon{   margin-top: 10px;   margin-bottom: 10px;   "
        "margin-left: 7px;   margin-right: 7px;}QTabBar::tab:selected{   background-color: rgba(10,155,205,1);   "
        "color: rgba(255,255,255, 1);}QTabBar::tab:disabled{   width: 0;    height: 0;   margin: 0;   padding: 0;   "
        "border: none;}QTabBar::scroller {   width: 0px;   padding: 0px;   border: 0px;   margin: 0px;}"));
    setStyleSheet(QStringLiteral("QTabWidget::tab-bar {   left: -7px;   border: 0px;   padding: 0px;   "
                                 "margin: 0px;}QTabWidget::pane{   position: absolute;   left: -7px; ;}"));
}

void VelTabWidget::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    widget(index)->installEventFilter(this);
}

bool VelTabWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && indexOf(qobject_cast<QWidget *>(watched)) >= 0) {
        // Marks the tab layout dirty: sizes come from the style sheet's
        // enabled and disabled rules.
        tabBar()->setIconSize(tabBar()->iconSize());
    }
    return QTabWidget::eventFilter(watched, event);
}

void VelTabWidget::paintEvent(QPaintEvent *event)
{
    QTabWidget::paintEvent(event);
    QPainter painter(this);
    const int barWidth = tabBar()->width();
    const int barHeight = tabBar()->height();
    // The two-point QRect includes both corners, hence the - 1. A bar of 180 x 147 in a widget 600
    // high gives columns 0 to 179 and rows 147 to 599.
    painter.fillRect(QRect(QPoint(0, barHeight), QPoint(barWidth - 1, height() - 1)), QColor(169, 169, 169));
}
