#pragma once

#include <QTabBar>
#include <QTabWidget>

// Draws each tab's icon and title itself, so titles sit beside the icon in
// the wide vertical strip and hidden tabs leave no trace.
class VelTabBar : public QTabBar
{
public:
    explicit VelTabBar(QWidget *parent = nullptr);

    // Tells assistive technology which tab became current, counted among
    // the tabs shown (the strip's accessible children).
    void announceCurrentTab(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The vertical tab strip of the main window; the column below the last tab
// is painted in the tabs' grey down to the bottom.
class VelTabWidget : public QTabWidget
{
public:
    explicit VelTabWidget(QWidget *parent = nullptr);

    VelTabBar *tabBar() const;
    // The widget that holds the pages: a page made as its child is added
    // without moving it, so its style is worked out only once.
    QWidget *pageParent() const;
    // As wide as the window: the option tabs are added after the window
    // is laid out, and the window's layout must not move when they come.
    QSize sizeHint() const override;

    // The main window's look: tabs on the left, 180 x 49 grey blocks, the
    // selected one blue, disabled ones taking no room.
    void applyStripStyle();

protected:
    void paintEvent(QPaintEvent *event) override;
    void tabInserted(int index) override;
    // Enabling or disabling a tab enables or disables its page too; the
    // stock tab bar leaves its layout alone then, so a tab coming back
    // would keep the zero size it had while disabled. Watching the pages
    // relays the bar out whoever calls setTabEnabled, through any pointer.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
