/*
 * Applies a palette and two style sheets to a nine-tab strip on the left edge, then checks that
 * disabled tabs collapse and that colours follow the selection. styleStrip supplies the look, and
 * the test reads the result back as tab rectangles and as pixels from a grabbed image. The window
 * must be exposed before either is read.
 */
#include "widgets/veltabwidget.h"

#include <QLabel>
#include <QtTest>

namespace {

// The strip as the main window sets it up.
void styleStrip(VelTabWidget *strip)
{
    strip->setTabPosition(QTabWidget::West);
    strip->setIconSize(QSize(30, 30));
    // Must follow the call above: QTabWidget::setIconSize passes its size on to the tab bar, so in
    // reverse order 30x30 would replace 28x28.
    strip->tabBar()->setIconSize(QSize(28, 28));
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, QColor(245, 245, 245, 229));
    strip->setPalette(palette);
    // The :disabled rule does the hiding, by setting the tab's width and height to zero.
    strip->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab {    background-color: #A9A9A9;   color: rgba(0,0,0, 1);   width: 180px;   height: 49px;   "
        "padding: 0px;   border: 0px;   margin: 0px;} QTabBar::icon{   margin-top: 10px;   margin-bottom: 10px;   "
        "margin-left: 7px;   margin-right: 7px;}QTabBar::tab:selected{   background-color: rgba(10,155,205,1);   "
        "color: rgba(255,255,255, 1);}QTabBar::tab:disabled{   width: 0;    height: 0;   margin: 0;   padding: 0;   "
        "border: none;}QTabBar::scroller {   width: 0px;   padding: 0px;   border: 0px;   margin: 0px;}"));
    strip->setStyleSheet(QStringLiteral("QTabWidget::tab-bar {   left: -7px;   border: 0px;   padding: 0px;   "
                                        "margin: 0px;}QTabWidget::pane{   position: absolute;   left: -7px; ;}"));
}

} // namespace

class TestTabStrip : public QObject
{
    Q_OBJECT
private slots:
    void onlyAvailableTabsTakeRoom();
};

void TestTabStrip::onlyAvailableTabsTakeRoom()
{
    VelTabWidget strip;
    strip.resize(500, 600);
    // addTab makes the strip the parent of each label, so the pages are deleted with it.
    for (int i = 0; i < 9; ++i)
        strip.addTab(new QLabel(QStringLiteral("page %1").arg(i)), QIcon(QStringLiteral(":/icons/tab-printer")),
                     QStringLiteral("Tab %1").arg(i));
    for (int i = 2; i < 9; ++i)
        strip.setTabEnabled(i, false);
    styleStrip(&strip);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));

    QCOMPARE(strip.tabBar()->tabRect(0).height(), 49);
    QCOMPARE(strip.tabBar()->tabRect(1).height(), 49);
    for (int i = 2; i < 9; ++i)
        QVERIFY(strip.tabBar()->tabRect(i).height() <= 1);

    // Two tabs end at 2 * 49 = 98, so the samples at 120, 300 and 599 lie below them, the last on
    // the bottom row of the 600-pixel widget.
    const QImage image = strip.grab().toImage();
    const QPoint inFirst = strip.tabBar()->mapTo(&strip, strip.tabBar()->tabRect(0).center());
    const QPoint inSecond = strip.tabBar()->mapTo(&strip, strip.tabBar()->tabRect(1).center() + QPoint(60, 0));
    QCOMPARE(QColor(image.pixel(inFirst + QPoint(60, 0))), QColor(10, 155, 205));
    QCOMPARE(QColor(image.pixel(inSecond)), QColor(0xA9, 0xA9, 0xA9));
    // The column below the tabs is the same grey down to the bottom.
    for (int y : { 120, 300, 599 })
        QCOMPARE(QColor(image.pixel(20, y)), QColor(0xA9, 0xA9, 0xA9));

    // Another tab selected: blue moves, and a hidden tab comes back in place.
    strip.setCurrentIndex(1);
    strip.setTabEnabled(5, true);
    // Retries because the new layout may only arrive once events are processed.
    QTRY_COMPARE(strip.tabBar()->tabRect(5).height(), 49);
    QTRY_COMPARE(strip.tabBar()->height(), 3 * 49);
    const QImage after = strip.grab().toImage();
    // The old points still hold, since tab 5 reappears below tabs 0 and 1 and does not move them.
    QCOMPARE(QColor(after.pixel(inFirst + QPoint(60, 0))), QColor(0xA9, 0xA9, 0xA9));
    QCOMPARE(QColor(after.pixel(inSecond)), QColor(10, 155, 205));
}

QTEST_MAIN(TestTabStrip)
#include "tst_tabstrip.moc"
