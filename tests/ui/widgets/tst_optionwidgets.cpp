/*
 * Exercises the option widgets on their own, without a tab or a PPD: the group of picture buttons,
 * the check box button that governs other widgets, the combo box with its own pop-up width and
 * shortening tip, and the row table. Each test builds fresh widgets, acts on them through mouse,
 * keyboard, accessibility or plain method calls, and compares state, signals and, where looks
 * matter, drawn pixels. A slot ending in _data fills the rows that the slot of the same name
 * fetches one at a time. The test class has no fields, so the tests do not depend on each other's
 * order.
 */
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/rowtable.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

namespace {

// The group is created under the given parent, which deletes it, so the pointer is good only while
// that parent lives. Buttons are numbered in the order they are added: Off is 0, Long edge 1,
// Short edge 2. The tests use these numbers directly, so a new button belongs at the end.
VelButtonGroup *makeDuplexGroup(QWidget *parent)
{
    auto *group = new VelButtonGroup(parent, QStringLiteral("Two-sided:"));
    group->addButton(QStringLiteral("Off"), QStringLiteral(":/icons/duplex-off"));
    group->addButton(QStringLiteral("Long edge"), QStringLiteral(":/icons/duplex-long"));
    group->addButton(QStringLiteral("Short edge"), QStringLiteral(":/icons/duplex-short"));
    return group;
}

} // namespace

// QtTest finds the tests by looking up the private slots, so a new test must be declared here as a
// slot to run at all.
class TestOptionWidgets : public QObject
{
    Q_OBJECT
private slots:
    void selectButtonByName_data();
    void selectButtonByName();
    void clickSelectsAndSignals();
    void enableButtonIgnoredWhileGroupDisabled();
    void normalLabelOnDisabledGroup();
    void errorMarkShownOnce();
    void toggleEmitsAndGoverns();
    void prepareGovernedRemovesOffItem_data();
    void prepareGovernedRemovesOffItem();
    void offValueLookup();
    void popupWideEnoughForLongestItem();
    void everyWayOfCheckingTakesOnePath_data();
    void everyWayOfCheckingTakesOnePath();
    void programmaticSelectionIsSilent();
    void lockedButtonsLookLocked();
    void longChoiceTextIsShortened();
    void givenWhatItAsksShowsEveryItemWhole_data();
    void givenWhatItAsksShowsEveryItemWhole();
    void rowSelectedWithoutClickBecomesCurrent();
};

void TestOptionWidgets::selectButtonByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("label");
    QTest::newRow("exact name") << "Short edge" << 2 << "Two-sided: Short edge";
    // No button is called "Tumble", so the selection goes to button 0 instead of staying empty.
    QTest::newRow("unknown selects the first") << "Tumble" << 0 << "Two-sided: Off";
    // Differs from button 1 only in the capital L. The expected 0 instead of 1 shows that names
    // are compared with case.
    QTest::newRow("case matters") << "long edge" << 0 << "Two-sided: Off";
}

void TestOptionWidgets::selectButtonByName()
{
    QFETCH(QString, name);
    QFETCH(int, checked);
    QFETCH(QString, label);
    QWidget parent;
    VelButtonGroup *group = makeDuplexGroup(&parent);
    group->selectButtonByName(name);
    QCOMPARE(group->selectedIndex(), checked);
    // The expected name is read from the group's own list, so a data row needs only the index.
    QCOMPARE(group->selectedName(), group->buttonNames().at(checked));
    QCOMPARE(group->label()->text(), label);
    // Checks all three buttons, because a second button left checked would not show in
    // selectedIndex().
    for (int i = 0; i < 3; ++i)
        QCOMPARE(group->buttons().at(i)->isChecked(), i == checked);
}

void TestOptionWidgets::clickSelectsAndSignals()
{
    QWidget parent;
    VelButtonGroup *group = makeDuplexGroup(&parent);
    // Starts on Off so that the click on button 1 is a real change and the final check on button 0
    // means something.
    group->selectButtonByName(QStringLiteral("Off"));
    // buttonClicked has an int and a button overload. A single click must emit each of them
    // exactly once.
    QSignalSpy byIndex(group, qOverload<int>(&VelButtonGroup::buttonClicked));
    QSignalSpy byButton(group, qOverload<QAbstractButton *>(&VelButtonGroup::buttonClicked));
    parent.show();
    QTest::mouseClick(group->buttons().at(1), Qt::LeftButton);
    QCOMPARE(byIndex.count(), 1);
    QCOMPARE(byIndex.first().first().toInt(), 1);
    QCOMPARE(byButton.count(), 1);
    QCOMPARE(group->selectedName(), QStringLiteral("Long edge"));
    QCOMPARE(group->label()->text(), QStringLiteral("Two-sided: Long edge"));
    QVERIFY(!group->buttons().at(0)->isChecked());
}

void TestOptionWidgets::enableButtonIgnoredWhileGroupDisabled()
{
    QWidget parent;
    VelButtonGroup *group = makeDuplexGroup(&parent);
    // With the group enabled the call takes effect at once, which gives button 2 a state of its
    // own to keep.
    group->enableButton(2, false);
    QVERIFY(!group->buttons().at(2)->isEnabled());
    // While the group is disabled, the next two calls try the opposite of each button's state, one
    // by index and one by pointer. Neither may be remembered: once the group is enabled again,
    // button 2 is still off and button 1 still on.
    group->setGroupEnabled(false);
    group->enableButton(2, true);
    group->enableButton(group->buttons().at(1), false);
    group->setGroupEnabled(true);
    QVERIFY(!group->buttons().at(2)->isEnabled());
    QVERIFY(group->buttons().at(1)->isEnabled());
}

void TestOptionWidgets::normalLabelOnDisabledGroup()
{
    QWidget parent;
    // The tabs' style sheet: it makes Qt re-polish children on state changes.
    parent.setStyleSheet(QStringLiteral("VelButtonGroup{ margin-bottom: 8px }"));
    VelButtonGroup *group = makeDuplexGroup(&parent);
    group->selectButtonByName(QStringLiteral("Off"));
    parent.show();
    // The darkest lightness in the drawn title stands for its text colour. Under 100 counts as
    // normal and over 130 as greyed, so a value in between satisfies neither check.
    QVERIFY(darkestLightness(group->label()) < 100);
    group->setGroupEnabled(false);
    QVERIFY(darkestLightness(group->label()) > 130);
    group->setLabelNormal(true);
    // Lets pending events run before measuring, so that a colour reset by a delayed re-polish
    // would be noticed.
    QApplication::processEvents();
    QVERIFY(!group->isEnabled());
    // The disabled group's title is drawn in the normal colour.
    QVERIFY(darkestLightness(group->label()) < 100);
    // Setting a reason touches the title again and must not turn it back to grey.
    group->setErrorToolTip(QStringLiteral("Blocked"));
    QVERIFY(darkestLightness(group->label()) < 100);
}

void TestOptionWidgets::errorMarkShownOnce()
{
    QWidget parent;
    VelButtonGroup *group = makeDuplexGroup(&parent);
    group->selectButtonByName(QStringLiteral("Off"));
    // The mark is set first and the reason after it. Both concern the same title, so the image is
    // counted instead of merely looked for: a second copy would give 2.
    group->setErrorMark(true);
    group->setErrorToolTip(QStringLiteral("Not with this paper"));
    QCOMPARE(group->label()->text().count(QStringLiteral("<img src=':/icons/error'>")), 1);
    QCOMPARE(group->label()->toolTip(), QStringLiteral("Not with this paper"));
    // A new selection keeps the mark while the conflict lasts.
    group->setButton(1);
    QCOMPARE(group->label()->text().count(QStringLiteral("<img src=':/icons/error'>")), 1);
    // Clearing the reason takes the mark away too. The exact comparison shows that nothing of the
    // image is left and that the new selection stays in the title.
    group->clearErrorToolTip();
    QCOMPARE(group->label()->text(), QStringLiteral("Two-sided: Long edge"));
    QVERIFY(group->label()->toolTip().isEmpty());
}

void TestOptionWidgets::toggleEmitsAndGoverns()
{
    QWidget parent;
    auto *toggle = new VelCheckBoxButton(&parent, QIcon(QStringLiteral(":/icons/staple")));
    auto *where = new ComboBoxEx(&parent);
    where->addItems({ "Front", "Rear" });
    // From here on the list is enabled and disabled together with the toggle's check state.
    toggle->addGoverned(where, QStringLiteral("Off"));
    // Both overloads write to one list, so their order is checked as well as their number. Two
    // clicks give four entries, bool before int each time, and the int is 1 for checked, not the 2
    // of Qt::Checked.
    QList<QString> order;
    connect(toggle, qOverload<bool>(&VelCheckBoxButton::toggled), [&](bool on) { order << QStringLiteral("bool %1").arg(on); });
    connect(toggle, qOverload<int>(&VelCheckBoxButton::toggled), [&](int on) { order << QStringLiteral("int %1").arg(on); });
    parent.show();

    // The click goes to the inner icon button, not to the toggle widget around it.
    QTest::mouseClick(toggle->iconButton(), Qt::LeftButton);
    QVERIFY(toggle->isChecked());
    QVERIFY(where->isEnabled());
    QTest::mouseClick(toggle->iconButton(), Qt::LeftButton);
    QVERIFY(!toggle->isChecked());
    QVERIFY(!where->isEnabled());
    QCOMPARE(order, QList<QString>({ "bool 1", "int 1", "bool 0", "int 0" }));
}

void TestOptionWidgets::prepareGovernedRemovesOffItem_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<QStringList>("itemsAfter");
    QTest::addColumn<bool>("toggleEnabled");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<bool>("comboEnabled");

    QTest::newRow("off item removed, section on") << QStringList({ "Off", "Front", "Rear" }) << true
                                                  << QStringList({ "Front", "Rear" }) << true << true << true;
    // An unchecked section keeps its toggle usable so that it can be switched on; only the list is
    // disabled.
    QTest::newRow("section off disables the list") << QStringList({ "Off", "Front" }) << false
                                                   << QStringList({ "Front" }) << true << false << false;
    // Taking out "Off" empties the list. A checked section would then have no value to offer, so
    // the toggle is unchecked and disabled although it was on before.
    QTest::newRow("only the off item: nothing to choose") << QStringList({ "Off" }) << true << QStringList()
                                                          << false << false << false;
    // The lower case "off" is not the registered off value, so it stays in the list as an ordinary
    // item.
    QTest::newRow("off text matched exactly") << QStringList({ "off", "Front" }) << true
                                              << QStringList({ "off", "Front" }) << true << true << true;
}

void TestOptionWidgets::prepareGovernedRemovesOffItem()
{
    QFETCH(QStringList, items);
    QFETCH(bool, checkedBefore);
    QFETCH(QStringList, itemsAfter);
    QFETCH(bool, toggleEnabled);
    QFETCH(bool, checkedAfter);
    QFETCH(bool, comboEnabled);
    QWidget parent;
    auto *toggle = new VelCheckBoxButton(&parent, QIcon());
    auto *where = new ComboBoxEx(&parent);
    where->addItems(items);
    toggle->addGoverned(where, QStringLiteral("Off"));
    // The check state has to be set before prepareGoverned(), which works from it and may change
    // it, as in the row with only the off item.
    toggle->setChecked(checkedBefore);
    toggle->prepareGoverned();
    QStringList after;
    for (int i = 0; i < where->count(); ++i)
        after << where->itemText(i);
    QCOMPARE(after, itemsAfter);
    QCOMPARE(toggle->isEnabled(), toggleEnabled);
    QCOMPARE(toggle->isChecked(), checkedAfter);
    QCOMPARE(where->isEnabled(), comboEnabled);
}

void TestOptionWidgets::offValueLookup()
{
    QWidget parent;
    // Lives on the stack although it has a parent. Declared after the parent, it is destroyed
    // first and leaves the parent's child list; the other way round the parent would delete a
    // stack object.
    VelCheckBoxButton toggle(&parent, QIcon());
    QLabel governed;
    QLabel stranger;
    toggle.addGoverned(&governed, QStringLiteral("no_default"));
    QCOMPARE(toggle.offValueFor(&governed), QStringLiteral("no_default"));
    // A widget that was never registered gets an empty string, not the off value of another
    // widget.
    QCOMPARE(toggle.offValueFor(&stranger), QString());
}

void TestOptionWidgets::popupWideEnoughForLongestItem()
{
    ComboBoxEx combo;
    // The box is made much narrower than the long item, so the expected width cannot come from the
    // box itself.
    combo.resize(80, combo.sizeHint().height());
    const QString longest = QStringLiteral("Heavyweight recycled cardstock, 220 to 300 g/m2");
    combo.addItem(longest);
    // One long item and nine short ones make ten, the number a QComboBox shows by default without
    // scrolling.
    for (int i = 0; i < 9; ++i)
        combo.addItem(QString::number(i));
    combo.show();
    const int tenItems = combo.popupWidth();
    QVERIFY(tenItems >= QFontMetrics(combo.font()).horizontalAdvance(longest));
    // The eleventh item brings the scroll bar. Its text is shorter than the longest one, so the
    // width may grow by the scroll bar's extent and nothing else.
    combo.addItem(QStringLiteral("x"));
    const int elevenItems = combo.popupWidth();
    QCOMPARE(elevenItems - tenItems,
             combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo.view()->verticalScrollBar()));
    combo.showPopup();
    // popupWidth() is only a computed number; this checks that the opened pop-up window really
    // gets it.
    QCOMPARE(combo.view()->window()->width(), elevenItems);
    combo.hidePopup();

    // A short list never makes the pop-up narrower than the box.
    ComboBoxEx narrow;
    narrow.addItem(QStringLiteral("A"));
    narrow.resize(300, narrow.sizeHint().height());
    QCOMPARE(narrow.popupWidth(), 300);
}

void TestOptionWidgets::everyWayOfCheckingTakesOnePath_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("keyboard") << "keyboard";
    QTest::newRow("assistive technology") << "accessible";
    QTest::newRow("setChecked") << "setChecked";
}

// Whatever checks a button ends where a click ends: icon, title, signal.
void TestOptionWidgets::everyWayOfCheckingTakesOnePath()
{
    QFETCH(QString, how);
    QWidget parent;
    VelButtonGroup *group = makeDuplexGroup(&parent);
    group->selectButtonByName(QStringLiteral("Off"));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The spy is created after the initial selection, so it counts only what the tested action
    // causes.
    QSignalSpy byIndex(group, qOverload<int>(&VelButtonGroup::buttonClicked));
    QPushButton *shortEdge = group->buttons().at(2);
    if (how == QLatin1String("mouse")) {
        QTest::mouseClick(shortEdge, Qt::LeftButton);
    } else if (how == QLatin1String("keyboard")) {
        shortEdge->setFocus();
        QTest::keyClick(shortEdge, Qt::Key_Space);
    } else if (how == QLatin1String("accessible")) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(shortEdge);
        QVERIFY(accessible && accessible->actionInterface());
        // Qt offers the toggle action for checkable buttons. It is checked before use so that a
        // button without it fails here and not later at the signal count.
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        // The row named setChecked ends here, as would any other name the branches above do not
        // know.
        shortEdge->setChecked(true);
    }
    // Runs the event loop until the count arrives or the time is up, so a way of checking that
    // reports a little later passes too.
    QTRY_COMPARE(byIndex.count(), 1);
    QCOMPARE(byIndex.first().first().toInt(), 2);
    QCOMPARE(group->selectedIndex(), 2);
    QCOMPARE(group->label()->text(), QStringLiteral("Two-sided: Short edge"));
    // QIcon has no comparison, so the drawn pictures are compared. The chosen button must show its
    // selected picture, and button 0 must be back to its plain one.
    QCOMPARE(shortEdge->icon().pixmap(50).toImage(),
             QIcon(QStringLiteral(":/icons/duplex-short-selected")).pixmap(50).toImage());
    QCOMPARE(group->buttons().at(0)->icon().pixmap(50).toImage(),
             QIcon(QStringLiteral(":/icons/duplex-off")).pixmap(50).toImage());
    // Choosing the selected button again says nothing new.
    QTest::mouseClick(shortEdge, Qt::LeftButton);
    QCOMPARE(byIndex.count(), 1);
}

// Loading and the constraint pass select buttons without telling anyone.
void TestOptionWidgets::programmaticSelectionIsSilent()
{
    QWidget parent;
    VelButtonGroup *group = makeDuplexGroup(&parent);
    // Here the spy comes before the first selection, so that a signal from any of the three
    // setters would be counted. The last call decides the final index, 0.
    QSignalSpy byIndex(group, qOverload<int>(&VelButtonGroup::buttonClicked));
    group->selectButtonByName(QStringLiteral("Long edge"));
    group->setButton(2);
    group->selectButtonAt(0);
    QCOMPARE(byIndex.count(), 0);
    QCOMPARE(group->selectedIndex(), 0);
}

// A locked choice is a faded grey picture with a padlock, not merely a
// lighter one.
void TestOptionWidgets::lockedButtonsLookLocked()
{
    const QIcon icon = VelButtonGroup::buttonIcon(QStringLiteral(":/icons/duplex-long"));
    const QImage normal = icon.pixmap(50, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage locked = icon.pixmap(50, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    // The loop below reads both images at the same coordinates, so their sizes must match.
    QCOMPARE(locked.size(), normal.size());
    qint64 normalAlpha = 0;
    qint64 lockedAlpha = 0;
    int colouredLocked = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            normalAlpha += qAlpha(normal.pixel(x, y));
            const QRgb pixel = locked.pixel(x, y);
            lockedAlpha += qAlpha(pixel);
            // Grey means equal red, green and blue. Fully transparent pixels are left out, since
            // their colour is never seen.
            if (qAlpha(pixel) > 0 && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                ++colouredLocked;
        }
    }
    // Integer form of "less than 70 per cent of the normal opacity": with a normal sum of 100000
    // the locked sum must stay below 70000.
    QVERIFY2(lockedAlpha * 10 < normalAlpha * 7, "the locked picture is not faded");
    QCOMPARE(colouredLocked, 0);
    // The padlock sits in the lower right corner.
    const QRgb padlock = locked.pixel(locked.width() - 11, locked.height() - 8);
    QCOMPARE(qAlpha(padlock), 255);
    QVERIFY(qGray(padlock) < 100);
}

void TestOptionWidgets::longChoiceTextIsShortened()
{
    ComboBoxEx combo;
    // Wide enough for "A4" and too narrow for the long text, so one box shows both cases.
    combo.setFixedWidth(120);
    const QString longText = QStringLiteral("Heavyweight glossy photo paper, second side");
    // Each item has a shown text and a choice name as its data. findChoiceItem() and choiceAt()
    // work with the name, so "Glossy2" leads to item 1 whatever its text says.
    combo.addItem(QStringLiteral("A4"), QStringLiteral("A4"));
    combo.addItem(longText, QStringLiteral("Glossy2"));
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Grabbing draws the box at once, so the tip is read after a complete paint.
    combo.grab();
    QVERIFY(combo.toolTip().isEmpty());
    combo.setCurrentIndex(1);
    combo.grab();
    QCOMPARE(combo.toolTip(), longText);
    QCOMPARE(combo.findChoiceItem(QStringLiteral("Glossy2")), 1);
    QCOMPARE(combo.choiceAt(1), QStringLiteral("Glossy2"));
    // The tip follows what decides it, not only the text: a text that
    // fits at first is shortened once the font grows, and whole again in
    // the room it had.
    combo.setCurrentIndex(0);
    QVERIFY(combo.toolTip().isEmpty());
    combo.setItemText(0, QStringLiteral("Letter"));
    QFont font = combo.font();
    // Enlarges the font fourfold, for example from 9 to 36 points, while the box stays at 120
    // pixels. The text is unchanged, so only the font can bring up the tip.
    font.setPointSize(font.pointSize() * 4);
    combo.setFont(font);
    QCOMPARE(combo.toolTip(), QStringLiteral("Letter"));
    combo.setFont(QFont());
    QVERIFY(combo.toolTip().isEmpty());
    // Now the font is back to normal and the room shrinks instead, which must bring up the tip as
    // well.
    combo.setFixedWidth(40);
    QCOMPARE(combo.toolTip(), QStringLiteral("Letter"));
}

void TestOptionWidgets::givenWhatItAsksShowsEveryItemWhole_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("short") << QStringList{ QStringLiteral("A4"), QStringLiteral("A5") };
    QTest::newRow("English") << QStringList{ QStringLiteral("Application defined"), QStringLiteral("Custom") };
    QTest::newRow("German") << QStringList{ QStringLiteral("Auftragsname + Datum und Uhrzeit verwenden"),
                                            QStringLiteral("Vorhandene Datei ersetzen") };
    // Letters of extreme width: a hint worked out from the number of characters and an average
    // width would be too small for the first item.
    QTest::newRow("wide letters") << QStringList{ QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWW"), QStringLiteral("i") };
}

void TestOptionWidgets::givenWhatItAsksShowsEveryItemWhole()
{
    QFETCH(QStringList, items);
    QWidget window;
    auto *combo = new ComboBoxEx(&window);
    combo->addItems(items);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // It may be squeezed: it asks for less at the least.
    QVERIFY(combo->minimumSizeHint().width() <= combo->sizeHint().width());
    // The box gets exactly the width it asks for. An empty tip then means the item is shown whole,
    // and each item is made current in turn because the tip speaks for the current one.
    combo->resize(combo->sizeHint());
    for (int i = 0; i < items.size(); ++i) {
        combo->setCurrentIndex(i);
        combo->grab();
        QVERIFY2(combo->toolTip().isEmpty(), qPrintable(items.at(i) + QStringLiteral(" shortened")));
    }
    // Squeezed, the longer item is shortened and its whole text is the tip.
    combo->setCurrentIndex(0);
    combo->resize(combo->sizeHint().width() / 2, combo->height());
    combo->grab();
    // A short item can still fit the halved box, so the tip is expected only when the text takes
    // more than half of it. With a hint of 300 the box is 150 wide and the text must exceed 75.
    if (combo->fontMetrics().horizontalAdvance(items.first()) > combo->width() / 2)
        QCOMPARE(combo->toolTip(), items.first());
}

void TestOptionWidgets::rowSelectedWithoutClickBecomesCurrent()
{
    RowTable table(3, 1);
    for (int row = 0; row < 3; ++row)
        table.setItem(row, 0, new QTableWidgetItem(QString::number(row)));
    QSignalSpy current(&table, &QTableWidget::currentCellChanged);
    // What a screen reader's "select row" does: the selection only.
    table.selectionModel()->select(table.model()->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // In a plain QTableWidget a change of the selection alone leaves the current cell where it
    // was. RowTable has to follow the selection itself, and must report the move once.
    QCOMPARE(table.currentRow(), 2);
    QCOMPARE(current.count(), 1);
    // Selecting the current row again changes nothing.
    table.selectionModel()->select(table.model()->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(current.count(), 1);
}

// A Q_OBJECT class declared in a source file needs its moc code included at the end, or the test
// would not link.
QTEST_MAIN(TestOptionWidgets)
#include "tst_optionwidgets.moc"
