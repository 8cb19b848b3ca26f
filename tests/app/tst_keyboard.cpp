// The panel with the keyboard alone: a queue picked with the arrow keys,
// Tab reaching every widget of every tab, Space on toggles and group
// buttons, the main buttons' mnemonics, Escape on the dialogs.
#include "testsupport.h"

#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/dialogs/profiledialogs.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/printertab.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "ui/widgets/veltabwidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// Sends key events to a real settings window, then compares what the widgets show or where the
// focus went with what the test expects. Key presses and shortcuts depend on the focus, so each
// test first waits until its window is active. Apart from the queue test, they get that window
// from activeWindow() and keep its session as a local while they use it. Where a key changes a
// setting, the result is also read from currentCatalog, the global model the window works on.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void queuePickedWithArrows();
    void tabReachesEveryWidget_data();
    void tabReachesEveryWidget();
    void spaceSwitchesToggleAndGroup();
    void mnemonicsOpenTheProfileWindows_data();
    void mnemonicsOpenTheProfileWindows();
    void escapeClosesDialogs();

private:
    VelDialog *activeWindow(WindowSession &session, const QString &queue);
};

// Returns null when the window does not become active in time. The callers check this with
// QVERIFY, which cannot stand in here: on failure it does a plain return, and this function has to
// return a pointer.
VelDialog *TestKeyboard::activeWindow(WindowSession &session, const QString &queue)
{
    VelDialog *window = session.open(queue);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void TestKeyboard::queuePickedWithArrows()
{
    ScopedTestUser user;
    VelDialog window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableWidget *table = window.printerTab()->queueTable();
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    // Focus alone picks nothing.
    QVERIFY(!currentCatalog);
    // With no current row, the first Down lands on row 0 and the second on row 1, so the table
    // needs at least two queues.
    QTest::keyClick(table, Qt::Key_Down);
    QTRY_VERIFY(currentCatalog);
    const QString first = currentCatalog->queueName();
    QCOMPARE(first, table->item(0, 0)->text());
    QTest::keyClick(table, Qt::Key_Down);
    // The catalog is already set from the first press, so the wait has to be on the queue's name,
    // not on the pointer.
    QTRY_COMPARE(currentCatalog->queueName(), table->item(1, 0)->text());
    QVERIFY(window.windowTitle().endsWith(table->item(1, 0)->text()));
}

void TestKeyboard::tabReachesEveryWidget_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("full-featured") << QStringLiteral("velmora-c4500");
    QTest::newRow("monochrome") << QStringLiteral("velmora-m2000");
}

void TestKeyboard::tabReachesEveryWidget()
{
    QFETCH(QString, queue);
    WindowSession session;
    VelDialog *window = activeWindow(session, queue);
    QVERIFY(window);
    for (int i = 0; i < window->allTabs().size(); ++i) {
        // One index serves both the strip and allTabs(), so the two must keep the same order.
        if (!window->strip()->isTabEnabled(i))
            continue;
        window->strip()->setCurrentIndex(i);
        Tab *tab = window->allTabs().at(i);
        // The buttons of an exclusive group are one stop, as radio buttons
        // are: Tab reaches the group, the arrow keys move within it.
        const auto stop = [](QWidget *widget) -> QObject * {
            auto *button = qobject_cast<QAbstractButton *>(widget);
            if (button && button->group() && button->group()->exclusive())
                return button->group();
            return widget;
        };
        // Keyed by stop, so the buttons of an exclusive group share one entry; the value only
        // names it in the failure message.
        QHash<QObject *, QString> expected;
        for (QWidget *widget : tab->findChildren<QWidget *>()) {
            // Group buttons count whatever their own focus policy. A widget with a focus proxy is
            // left out because the proxy takes the focus in its place, so it would never be seen
            // as reached.
            if (((widget->focusPolicy() & Qt::TabFocus) || stop(widget) != widget) && widget->isEnabled() && widget->isVisibleTo(window)
                && !widget->focusProxy())
                expected.insert(stop(widget), widget->accessibleName().isEmpty()
                                                  ? QString::fromLatin1(widget->metaObject()->className())
                                                  : widget->accessibleName());
        }
        window->strip()->tabBar()->setFocus();
        QTRY_VERIFY(window->strip()->tabBar()->hasFocus());
        // The focus chain is a ring, so without a limit a missed widget would keep this going
        // forever. Stops outside the page do no harm: removing an unknown key changes nothing.
        for (int step = 0; step < 400 && !expected.isEmpty(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            expected.remove(stop(QApplication::focusWidget()));
        }
        QStringList missed = expected.values();
        // The order of a hash varies between runs; sorting keeps the message stable.
        missed.sort();
        QVERIFY2(missed.isEmpty(), qPrintable(tab->sourceName() + QStringLiteral(": Tab never reaches ")
                                              + missed.join(QStringLiteral(", "))));
    }
}

void TestKeyboard::spaceSwitchesToggleAndGroup()
{
    WindowSession session;
    VelDialog *window = activeWindow(session, QStringLiteral("velmora-c4500"));
    QVERIFY(window);
    Tab *finishing = nullptr;
    for (Tab *tab : window->allTabs()) {
        if (tab->sourceName() == QLatin1String("Finishing"))
            finishing = tab;
    }
    QVERIFY(finishing);
    window->strip()->setCurrentWidget(finishing);
    auto *staple = findNamed<VelCheckBoxButton>(finishing, "chkButStpl");
    QVERIFY(staple);
    // Space flips the state, so the checks below hold only from off: the first press gives on, the
    // second off again.
    QVERIFY(!staple->isChecked());
    staple->setFocus();
    QTRY_VERIFY(staple->hasFocus());
    QTest::keyClick(staple, Qt::Key_Space);
    QVERIFY(staple->isChecked());
    QCOMPARE(currentCatalog->lookup("cStpl")->currentChoice()->name(), QStringLiteral("True"));
    QTest::keyClick(staple, Qt::Key_Space);
    QVERIFY(!staple->isChecked());

    window->strip()->setCurrentWidget(window->generalTab());
    auto *duplex = findNamed<VelButtonGroup>(window->generalTab(), "butGroupDuplex");
    QVERIFY(duplex);
    // Buttons, selectedIndex() and choicesAt() share one numbering; the steps below go from 1 to
    // 2, so the group needs three buttons.
    QPushButton *longEdge = duplex->buttons().at(1);
    longEdge->setFocus();
    QTRY_VERIFY(longEdge->hasFocus());
    QTest::keyClick(longEdge, Qt::Key_Space);
    QCOMPARE(duplex->selectedIndex(), 1);
    QCOMPARE(currentCatalog->lookup("Duplex")->currentChoice()->name(), duplex->choicesAt(1).value(0));
    // The arrow keys move to the neighbour and choose it, as in any group
    // of radio buttons.
    QTest::keyClick(longEdge, Qt::Key_Right);
    QPushButton *shortEdge = duplex->buttons().at(2);
    QTRY_VERIFY(shortEdge->hasFocus());
    QCOMPARE(duplex->selectedIndex(), 2);
    QCOMPARE(currentCatalog->lookup("Duplex")->currentChoice()->name(), duplex->choicesAt(2).value(0));
}

void TestKeyboard::mnemonicsOpenTheProfileWindows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("saveWindow");
    QTest::newRow("Alt+P: profiles") << int(Qt::Key_P) << false;
    QTest::newRow("Alt+S: save as") << int(Qt::Key_S) << true;
}

void TestKeyboard::mnemonicsOpenTheProfileWindows()
{
    QFETCH(int, key);
    QFETCH(bool, saveWindow);
    WindowSession session;
    VelDialog *window = activeWindow(session, QStringLiteral("velmora-c4500"));
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key(key), Qt::AltModifier);
    // The dialog is fetched once, right after the key, and only its visibility is polled. The
    // casts give both branches one common type.
    QWidget *opened = saveWindow ? static_cast<QWidget *>(window->profileSaveDialog())
                                 : static_cast<QWidget *>(window->profileDialog());
    QTRY_VERIFY(opened->isVisible());
}

void TestKeyboard::escapeClosesDialogs()
{
    WindowSession session;
    VelDialog *window = activeWindow(session, QStringLiteral("velmora-c4500"));
    QVERIFY(window);
    for (QPushButton *opener : { window->profiles(), window->saveAs() }) {
        // click() must return before Escape can be sent, so these dialogs have to open without
        // blocking.
        opener->click();
        QWidget *dialog = nullptr;
        // The assignment sits inside the condition so that each poll reads the active window anew;
        // it can be null while activation passes from one window to the other.
        QTRY_VERIFY((dialog = QApplication::activeWindow()) && dialog != window);
        QTest::keyClick(dialog, Qt::Key_Escape);
        // The pointer is still used after Escape, so closing must hide the dialog, not delete it.
        QTRY_VERIFY(!dialog->isVisible());
    }
    // Escape must end at the dialog and not close the main window too.
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
