/*
 * Drives the finishing tab through a whole window and checks what it shows, writes and reads back.
 * Most tests select a queue in the printer tab, which loads the catalogue into the global
 * currentCatalog, and then work the widgets by object name. Results are read from the widgets and
 * the catalogue, and after Apply also from the stored user options, the queue's values file and a
 * held job. The current catalogue is cleared and the test user remade around each test.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "goldenrunner.h"
#include "core/optionmodel.h"
#include "ui/tabs/finishingtab.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/errormark.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "ui/widgets/veltabwidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cups/cups.h>

namespace {

} // namespace

class TestFinishing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // QtTest runs a slot once for each row made by the slot of the same name plus "_data", so the
    // two names must change together.
    void golden_data();
    void golden();
    void appliedFinishingReachesJobs_data();
    void appliedFinishingReachesJobs();
    void allFoldsAtOnceIsAConflict();
    void storedFoldsAndSectionsLoadBack();
    void rotateTitleFollowsTheCatalogue();

private:
    std::unique_ptr<ScopedTestUser> m_user;
    // Held for the whole run: Qt removes a QTranslator from the application when it is destroyed,
    // and the texts would lose their translation.
    std::unique_ptr<QTranslator> m_translator;
};

// Also run under German (tests/ui/tabs/CMakeLists.txt).
void TestFinishing::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestFinishing::init()
{
    m_user = std::make_unique<ScopedTestUser>();
    installCurrentCatalog(nullptr);
    // The home path is looked up after the test user has been made. A missing file only makes
    // remove() return false, so it needs no check.
    QFile::remove(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
}

void TestFinishing::cleanup()
{
    // Undoes init in reverse order, the catalogue before the user. QtTest calls cleanup after a
    // failed test too, so an early return leaves no catalogue behind for the next one.
    installCurrentCatalog(nullptr);
    m_user.reset();
}

void TestFinishing::golden_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QStringList>("steps");
    // The reasons in the table are English texts.
    if (QLocale::system().language() != QLocale::C && QLocale::system().language() != QLocale::English) {
        // A placeholder row: golden() returns at once when the queue is empty, so no step is
        // played in another language.
        QTest::newRow("golden table runs in English") << QString() << QStringList();
        return;
    }
    for (const GoldenCase &test : readGoldenFile(QStringLiteral("finishing.golden")))
        QTest::newRow(qPrintable(test.name)) << test.queue << test.steps;
}

void TestFinishing::golden()
{
    QFETCH(QString, queue);
    QFETCH(QStringList, steps);
    if (queue.isEmpty())
        return;
    VelDialog window;
    window.show();
    // Selecting the row is what loads the queue. init left currentCatalog null, so the check that
    // follows proves that the window itself installed one.
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
    QVERIFY2(currentCatalog, qPrintable(queue));
    QStringList failures;
    // The steps share one window, so each starts from the state the earlier ones left. An empty
    // string means the step passed; failures are gathered, not raised at once, so that one run
    // reports them all.
    for (const QString &step : qAsConst(steps)) {
        const QString failure = playGoldenStep(window, step);
        if (!failure.isEmpty())
            failures << failure;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestFinishing::appliedFinishingReachesJobs_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("PPD with its own translations") << "velmora-c4500";
    QTest::newRow("PPD texts in English only") << "velmora-c4500-en";
}

// Bi-fold with its details and stapling, applied: lpoptions holds the fold
// derived from the toggles, the details of the sections that are off as
// "None", and a job printed afterwards carries them.
void TestFinishing::appliedFinishingReachesJobs()
{
    QFETCH(QString, queue);
    // Declared outside the inner block so that the directory, and the PPD made in it, outlasts the
    // window.
    QTemporaryDir dir;
    if (queue.endsWith(QLatin1String("-en")))
        addQueue(queue, englishOnlyPpd(dir.path(), QStringLiteral("velmora-c4500.ppd")));
    {
        // The window lives only in this block. It is gone before the stored files are read, so the
        // later checks rest on what Apply wrote.
        VelDialog window;
        window.show();
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
        QVERIFY(currentCatalog);
        // The fold is switched on before its lists are used, since the list of a fold that is off
        // can be hidden, as the load-back test shows for cmbBxFldC.
        click(widget<VelCheckBoxButton>(window, "chkButBiFld"));
        choose(widget<ComboBoxEx>(window, "cmbBxBiFld"), "Outside");
        choose(widget<ComboBoxEx>(window, "cmbBxFldA"), "5Sheets");
        click(widget<VelCheckBoxButton>(window, "chkButStpl"));
        choose(widget<ComboBoxEx>(window, "cmbBxStpl"), "Rear");
        // The button is found by its label, while the option stores the choice name: "Offset jobs"
        // must arrive as "Sep=Jog" below.
        QTest::mouseClick(groupButton(widget<VelButtonGroup>(window, "butGroupSep"), "Offset jobs"), Qt::LeftButton);
        // What the lists show is what the model holds, in any language.
        const vOption *side = currentCatalog->lookup("BiFldB");
        QCOMPARE(widget<ComboBoxEx>(window, "cmbBxBiFld")->currentText(), side->findChoice("Outside")->text());
        QCOMPARE(side->currentChoice()->name(), QStringLiteral("Outside"));
        // A click on a disabled button does nothing, so this tells a blocked Apply from one that
        // failed to save.
        QVERIFY(window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());

        // The click runs inside the helper because the message box is answered while the click is
        // still being handled. Comparing the whole list demands exactly one box, the success one.
        const QStringList boxes = answerMessageBoxes(
            [&] { QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
        QCOMPARE(boxes, QStringList({ successBox() }));
    }
    const QStringList options = userOptions(queue);
    // Scnt, Pnch and Rotate were not touched here, so they show that untouched options are written
    // as well.
    for (const char *expected : { "FldA=Bifold", "BiFldB=Outside", "BFpS=5Sheets", "Stpl=Rear", "Scnt=Standard",
                                  "Sep=Jog", "FldB=None", "FldC=None", "FldD=None", "ZFldC=None", "ZFldD=None",
                                  "Pnch=None", "Rotate=False" })
        QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(expected + (" in " + options.join(' '))));
    // The state of the toggles belongs to the values file alone and must not reach the print
    // system's options.
    QVERIFY(!options.join(' ').contains(QLatin1String("cBiFld")));
    const QByteArray values = readFileBytes(queueValuesFile(queue));
    QVERIFY2(values.contains("cBiFld=True\n") && values.contains("cStpl=True\n"), values.constData());

    const QHash<QString, QString> job = heldJobAttributes(queue);
    QCOMPARE(job.value("FldA"), QStringLiteral("Bifold"));
    QCOMPARE(job.value("Stpl"), QStringLiteral("Rear"));
    if (queue.endsWith(QLatin1String("-en")))
        removeQueue(queue);
}

// Every fold at once cannot come from a click (each fold locks the
// others), but from values the model never saw: the four titles carry the
// mark, the strip its constraint icon, Apply, OK and "Save As..." are off
// while Profiles stays on, and one fold switched off clears it.
void TestFinishing::allFoldsAtOnceIsAConflict()
{
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    const char *toggles[] = { "chkButTriFld", "chkButBiFld", "chkButTriFldZ", "chkButHalfZFld" };
    for (const char *name : toggles) {
        auto *toggle = widget<VelCheckBoxButton>(window, name);
        // The blocker lasts for one pass of the loop. The button changes but the tab hears
        // nothing, so it cannot lock the other folds; the checks must therefore be started by hand
        // below.
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(true);
    }
    auto *finishing = window.findChild<FinishingTab *>();
    QVERIFY(finishing);
    // Called by name through the meta-object, which returns false if no such slot exists. On the
    // same thread it runs directly, so the tab has found its conflict before the window updates.
    QVERIFY(QMetaObject::invokeMethod(finishing, "checkFoldConstraints"));
    window.setConstraints();
    for (const char *title : { "lblTriFld", "lblBiFld", "lblTriFldZ", "lblHalfZFld" })
        QVERIFY2(widget<QLabel>(window, title)->text().contains(errorMarkText()), title);
    QVERIFY(finishing->hasConflicts());
    const int index = window.allTabs().indexOf(finishing);
    // QIcon has no equality operator, so both icons are rendered at 28 pixels and compared as
    // images. The tab's index in allTabs() is also its index in the strip.
    QCOMPARE(window.strip()->tabIcon(index).pixmap(28).toImage(), finishing->tabConstraintIcon().pixmap(28).toImage());
    QVERIFY(!window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!window.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!window.saveAs()->isEnabled());
    QVERIFY(window.profiles()->isEnabled());

    // A real click with signals on, so no check is started by hand. Three folds are still checked
    // afterwards and the marks must go: only all four together conflict.
    click(widget<VelCheckBoxButton>(window, "chkButHalfZFld"));
    for (const char *title : { "lblTriFld", "lblBiFld", "lblTriFldZ", "lblHalfZFld" })
        QVERIFY2(!widget<QLabel>(window, title)->text().contains(errorMarkText()), title);
    QCOMPARE(window.strip()->tabIcon(index).pixmap(28).toImage(), finishing->tabIcon().pixmap(28).toImage());
}

// What Apply stored comes back: the fold from "FldA", the sections from
// their positions, the details from their lists.
void TestFinishing::storedFoldsAndSectionsLoadBack()
{
    QVERIFY(ensureSettingsDir());
    // Written before the window exists, because selecting the queue reads it. Where an entry has
    // two parts, the one before the ";" is the choice: "Rotate=True;False" must load as True.
    writeFileBytes(queueValuesFile(QStringLiteral("velmora-c4500")),
                   "FldA=Zfold;None\ncTriFldZ=True\nZFldC=RightToLeft;None\nZFldD=3Sheets;None\n"
                   "Stpl=Center;None\ncStpl=True\nPnch=None;None\ncHole=False\nRotate=True;False\nSep=Rot;None\n");
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    QVERIFY(widget<VelCheckBoxButton>(window, "chkButTriFldZ")->isChecked());
    QVERIFY(!widget<VelCheckBoxButton>(window, "chkButTriFld")->isChecked());
    // isHidden() reports the widget's own state, so it also works when the finishing tab is not
    // the page in front.
    QVERIFY(!widget<ComboBoxEx>(window, "cmbBxZFldC")->isHidden());
    QVERIFY(widget<ComboBoxEx>(window, "cmbBxFldC")->isHidden());
    QCOMPARE(widget<ComboBoxEx>(window, "cmbBxZFldC")->currentData().toString(), QStringLiteral("RightToLeft"));
    QCOMPARE(widget<ComboBoxEx>(window, "cmbBxZFldD")->currentData().toString(), QStringLiteral("3Sheets"));
    QVERIFY(widget<VelCheckBoxButton>(window, "chkButStpl")->isChecked());
    QCOMPARE(widget<ComboBoxEx>(window, "cmbBxStpl")->currentData().toString(), QStringLiteral("Center"));
    QVERIFY(!widget<VelCheckBoxButton>(window, "chkButPnch")->isChecked());
    auto *rotate = widget<VelButtonGroup>(window, "butGroupRot");
    // value(0) gives an empty string for an empty list, so a button without choices fails the
    // comparison instead of stopping the program.
    QCOMPARE(rotate->choicesAt(rotate->selectedIndex()).value(0), QStringLiteral("True"));
    auto *separation = widget<VelButtonGroup>(window, "butGroupSep");
    QCOMPARE(separation->choicesAt(separation->selectedIndex()).value(0), QStringLiteral("Rot"));
    FinishingTab *finishing = window.findChild<FinishingTab *>();
    const QHash<QString, QString> values = finishing->collectValues();
    QCOMPARE(values.value("FldA"), QStringLiteral("Zfold"));
    QCOMPARE(values.value("ZFldC"), QStringLiteral("RightToLeft"));
    // FldB and BFpS are not in the file; details of folds that are off must still be collected, as
    // "None".
    QCOMPARE(values.value("FldB"), QStringLiteral("None"));
    QCOMPARE(values.value("BFpS"), QStringLiteral("None"));
    QCOMPARE(values.value("Stpl"), QStringLiteral("Center"));
    QCOMPARE(values.value("Pnch"), QStringLiteral("None"));
    QCOMPARE(values.value("Rotate"), QStringLiteral("True"));
    QCOMPARE(currentCatalog->lookup("FldA")->currentChoice()->name(), QStringLiteral("Zfold"));
}

void TestFinishing::rotateTitleFollowsTheCatalogue()
{
    static const QHash<QString, QString> titles = {
        { "fr", QString::fromUtf8("Tourner 180°") }, { "de", QString::fromUtf8("Rotiert 180°") },
        { "it", QString::fromUtf8("Ruotato 180°") }, { "pt", QString::fromUtf8("Rodar 180°") },
        { "es", QString::fromUtf8("Girado 180°") },
    };
    // Only the language part counts: "de_DE" becomes "de". A language without an entry falls back
    // to the English title.
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    const QString expected = titles.value(language, QString::fromUtf8("Rotate 180°"));
    QCOMPARE(FinishingTab::localizedRotateTitle(), expected);
    // Built without a window and with no catalogue loaded, so the title must be set by the tab's
    // construction alone.
    FinishingTab tab(nullptr);
    QVERIFY(findNamed<VelButtonGroup>(&tab, "butGroupRot")->label()->text().startsWith(expected + QLatin1Char(':')));
}

// Supplies main() with the QApplication that widgets need. The .moc include is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFinishing)
#include "tst_finishing.moc"
