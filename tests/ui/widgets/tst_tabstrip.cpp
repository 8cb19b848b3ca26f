/*
 * Builds a nine-tab strip with only the first two tabs enabled, then checks tab geometry and
 * sampled pixels to show that disabled tabs give up their room. It then selects another tab and
 * enables a third, and measures again. Styling comes from the widget's own applyStripStyle().
 */
#include "ui/widgets/veltabwidget.h"

#include <QLabel>
#include <QtTest>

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
    for (int i = 0; i < 9; ++i)
        strip.addTab(new QLabel(QStringLiteral("page %1").arg(i)), QIcon(QStringLiteral(":/icons/tab-printer")),
                     QStringLiteral("Tab %1").arg(i));
    for (int i = 2; i < 9; ++i)
        strip.setTabEnabled(i, false);
    strip.applyStripStyle();
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));

    QCOMPARE(strip.tabBar()->tabRect(0).height(), 49);
    QCOMPARE(strip.tabBar()->tabRect(1).height(), 49);
    for (int i = 2; i < 9; ++i)
        QVERIFY(strip.tabBar()->tabRect(i).height() <= 1);

    const QImage image = strip.grab().toImage();
    const QPoint inFirst = strip.tabBar()->mapTo(&strip, strip.tabBar()->tabRect(0).center());
    // Moves 60 pixels off centre, where the icon or label could be hit; inFirst gets the same
    // shift only when it is sampled.
    const QPoint inSecond = strip.tabBar()->mapTo(&strip, strip.tabBar()->tabRect(1).center() + QPoint(60, 0));
    QCOMPARE(QColor(image.pixel(inFirst + QPoint(60, 0))), QColor(10, 155, 205));
    QCOMPARE(QColor(image.pixel(inSecond)), QColor(0xA9, 0xA9, 0xA9));
    // The column below the tabs is the same grey down to the bottom.
    for (int y : { 120, 300, 599 })
        QCOMPARE(QColor(image.pixel(20, y)), QColor(0xA9, 0xA9, 0xA9));

    // Another tab selected: blue moves, and a hidden tab comes back in
    // place, also when called through the stock class.
    strip.setCurrentIndex(1);
    // QTabWidget::setTabEnabled is not virtual, so this call binds to the stock function even if
    // the subclass declares its own.
    QTabWidget *stock = &strip;
    stock->setTabEnabled(5, true);
    QTRY_COMPARE(strip.tabBar()->tabRect(5).height(), 49);
    // Tabs 0, 1 and 5 make 147 pixels, so the six still disabled must add nothing.
    QTRY_COMPARE(strip.tabBar()->height(), 3 * 49);
    const QImage after = strip.grab().toImage();
    QCOMPARE(QColor(after.pixel(inFirst + QPoint(60, 0))), QColor(0xA9, 0xA9, 0xA9));
    QCOMPARE(QColor(after.pixel(inSecond)), QColor(10, 155, 205));
}

QTEST_MAIN(TestTabStrip)
#include "tst_tabstrip.moc"
