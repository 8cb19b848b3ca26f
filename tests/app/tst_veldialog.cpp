/*
 * Drives the panel's main window through its own widgets and slots, and compares what it shows
 * with the queue's values file and with what the lpoptions command prints. Choosing a row of the
 * queue table loads that queue's catalogue into the global currentCatalog, which the tabs, the
 * buttons and the constraint checks then reflect. That global, the active values file and the
 * environment are shared by the whole process, so init() and cleanup() reset the catalogue and
 * user around every test. Work that may open a message box runs inside answerMessageBoxes(), which
 * returns the boxes as "title|text". Tests that add a queue of their own also remove it.
 */
#include "core/lpoptions.h"
#include "core/settingsfiles.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/tab.h"
#include "ui/dialogs/infodialogs.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/imagingtab.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/veltabwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTabBar>
#include <QSet>
#include <QtTest>

#include <cups/cups.h>
#include <sys/stat.h>

namespace {

// The exit status is dropped, so callers compare text alone: a snapshot from before an action
// against one from after it shows whether the action changed the queue's stored options.
QByteArray lpoptionsOutput(const QString &queue)
{
    QByteArray output;
    runCommand(QStringLiteral("lpoptions"), { "-p", queue }, &output);
    return output;
}

// Tab 0 is the printer tab, the one place a queue can be chosen, so it has to stay enabled while
// the loop from 1 wants every other tab disabled.
bool stripShowsOnlyPrinter(VelDialog &window)
{
    for (int i = 1; i < window.strip()->count(); ++i) {
        if (window.strip()->isTabEnabled(i))
            return false;
    }
    return window.strip()->isTabEnabled(0);
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each test
// and around each row of a data-driven one. A slot ending in _data only supplies the rows for the
// test of the same name.
class TestVelDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithNothingSelected();
    void listsTheMakersQueues();
    void firstSelectionWritesOnce();
    void applyWithoutQueue();
    void vanishedQueueIsNoticedOnce();
    void applyWithoutPpd_data();
    void applyWithoutPpd();
    void installedOptionChangeShowsRootWarning();
    void cancelRevertsStaleValues();
    void emptyTableColumns();
    void lpoptionsArgumentsFollowPpdOrder();
    void lpoptionsFailureIsReported();
    void blockedChoiceWithNothingFreeIsAConflict();
    void replacedCatalogueOutlivesPendingWork();
    void foreignFolderAppliesNothing();
    void hostileValuesFileIsReportedAndReplaced();
    void queueNameThatIsNoFileName_data();
    void queueNameThatIsNoFileName();
    void keyboardAlone();

private:
    // Held by pointer because the test object lives through the whole run, while a user lasts for
    // one test: init() makes it and cleanup() ends it.
    std::unique_ptr<ScopedTestUser> m_user;
};

void TestVelDialog::init()
{
    m_user = std::make_unique<ScopedTestUser>();
    // The catalogue is a global, so one left by an earlier test would make the checks for "nothing
    // selected" fail.
    installCurrentCatalog(nullptr);
    // lpoptions keeps a user's saved options in this file. Left over from an earlier test they
    // would turn up in lpoptionsOutput(), where foreignFolderAppliesNothing() expects no PageSize
    // at all.
    QFile::remove(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
}

void TestVelDialog::cleanup()
{
    // The catalogue goes first, while the user it was loaded under is still in place.
    installCurrentCatalog(nullptr);
    m_user.reset();
}

void TestVelDialog::startsWithNothingSelected()
{
    VelDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!currentCatalog);
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora Optidesk"));
    QVERIFY(stripShowsOnlyPrinter(window));
    QVERIFY(!window.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!window.saveAs()->isEnabled());
    QVERIFY(!window.profiles()->isEnabled());
    // Showing the window and giving the table focus loads no queue.
    window.printerTab()->queueTable()->setFocus();
    // Lets anything the focus change has queued run before the check; without it a queue loaded a
    // moment later would go unnoticed.
    QApplication::processEvents();
    QVERIFY(!currentCatalog);
}

void TestVelDialog::listsTheMakersQueues()
{
    VelDialog window;
    QTableWidget *table = window.printerTab()->queueTable();
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
        names << table->item(row, 0)->text();
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("socket://127.0.0.1:9"));
        QCOMPARE(table->item(row, 2)->text(), QStringLiteral("Idle"));
    }
    // The order of the rows is not under test, so the names are sorted before they are compared.
    names.sort();
    QCOMPARE(names, QStringList({ "velmora-c4500", "velmora-f3000", "velmora-m2000", "velmora-vp900" }));
    // The server does know this queue, so its absence from the list above comes from the window's
    // choice of queues and not from a missing fixture.
    QVERIFY(knownQueues().contains("foreign-office"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Printers"));
}

void TestVelDialog::firstSelectionWritesOnce()
{
    VelDialog window;
    const QString queue = QStringLiteral("velmora-c4500");
    const QString values = queueValuesFile(queue);
    // Precondition: with a values file already there, the check after the selection would prove
    // nothing.
    QVERIFY(!QFile::exists(values));

    // Changing the current cell from code sends the same signals as a user's move in the table, so
    // the window loads the queue here and now, with no event loop needed in between.
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
    QVERIFY(currentCatalog);
    QCOMPARE(currentCatalog->queueName(), queue);
    QCOMPARE(activeValuesFile(), values);
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora Optidesk - velmora-c4500"));
    QVERIFY2(QFile::exists(values), "the first selection writes the values file");
    QVERIFY(window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(window.profiles()->isEnabled());

    // Installed options are shown, check boxes for True/False options.
    QVERIFY(window.printerTab()->findChild<QCheckBox *>(QString(), Qt::FindChildrenRecursively));
    // Finding any check box would not be enough; this looks for the one of a known installable
    // option, by its accessible name, which does not depend on the language.
    bool found = false;
    for (QCheckBox *box : window.printerTab()->findChildren<QCheckBox *>()) {
        if (box->accessibleName() == QLatin1String("chkBxOption17"))
            found = true;
    }
    QVERIFY(found);

    // Another queue, then back: the values file exists, nothing is rewritten.
    const QDateTime written = QFileInfo(values).lastModified();
    QFile::remove(values);
    // A line the window would not write by itself. If returning to the queue wrote the values file
    // again, the marker would be gone.
    writeFileBytes(values, "Marker=kept\n");
    // The detour through another queue is needed because setting the cell that is already current
    // signals no change.
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-m2000")), 0);
    QCOMPARE(currentCatalog->queueName(), QStringLiteral("velmora-m2000"));
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
    QCOMPARE(readFileBytes(values), QByteArray("Marker=kept\n"));
    Q_UNUSED(written)
}

void TestVelDialog::applyWithoutQueue()
{
    VelDialog window;
    // Apply is disabled while no queue is chosen, so its slot is called by name. The direct
    // connection runs it inside the lambda, while boxes are being collected. The expected text
    // starts with "|" because this box has an empty title.
    const QStringList boxes = answerMessageBoxes([&] {
        QMetaObject::invokeMethod(&window, "slotButtonApply", Qt::DirectConnection);
    });
    QCOMPARE(boxes, QStringList({ "|Select a printer." }));
}

void TestVelDialog::applyWithoutPpd_data()
{
    QTest::addColumn<bool>("queueRemoved");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("boxes");
    const QString error = QStringLiteral("Error|Error: Printer does not exist or lpoptions failed.");
    // A removed queue gives two boxes, the general error without details and then the notice that
    // the list is reloaded. A queue that still exists but has no PPD gives the error alone, with
    // the reason in its details.
    QTest::newRow("queue removed") << true << QString()
                                   << QStringList({ error, "Error|It looks like your installed printers have "
                                                           "changed.\nReloading list now." });
    QTest::newRow("queue left without a PPD") << false << "The printer's PPD file could not be read."
                                              << QStringList({ error });
}

// The queue loses its PPD, or goes altogether, between its selection and
// Apply: the user learns which, and nothing is written anywhere.
void TestVelDialog::applyWithoutPpd()
{
    QFETCH(bool, queueRemoved);
    QFETCH(QString, details);
    QFETCH(QStringList, boxes);
    const QString queue = QStringLiteral("losing-its-ppd");
    // A queue of its own, since the test destroys it and the four standard ones are needed by
    // other tests.
    addQueue(queue, fixturePath("velmora-m2000.ppd"));
    {
        // The block ends the window before the queue is cleaned up below.
        VelDialog window;
        window.show();
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
        QCOMPARE(currentCatalog->queueName(), queue);
        const QString values = m_user->dir() + queue + QStringLiteral(".cfg");
        const QByteArray valuesBefore = readFileBytes(values);
        // An empty file would make the later "unchanged" comparison pass without meaning anything.
        QVERIFY(!valuesBefore.isEmpty());
        if (queueRemoved) {
            removeQueue(queue);
        } else {
            QByteArray output;
            // The "raw" model leaves the queue on the server but takes its PPD away, which is the
            // second row's case.
            QVERIFY2(runCommand(QStringLiteral("lpadmin"), { "-p", queue, "-m", "raw" }, &output) == 0,
                     output.constData());
        }
        const QByteArray lpoptionsBefore = queueRemoved ? QByteArray() : lpoptionsOutput(queue);
        QStringList shownDetails;
        // Starts as true so that the check below fails unless writeTolpoptions() really ran and
        // returned false.
        bool written = true;
        const QStringList shown = answerMessageBoxes([&] { written = window.writeTolpoptions(); },
                                                     [&](QMessageBox *box) -> QAbstractButton * {
                                                         // The details are not part of the "title|text"
                                                         // strings, so they are picked up here while the box
                                                         // is open.
                                                         shownDetails << box->detailedText();
                                                         return nullptr;
                                                     });
        QVERIFY(!written);
        QCOMPARE(shown, boxes);
        // Only the first box's details matter. value(0) yields an empty string if no box came up,
        // where at(0) would run past the end of the list.
        QCOMPARE(shownDetails.value(0), details);
        QCOMPARE(readFileBytes(values), valuesBefore);
        if (!queueRemoved)
            QCOMPARE(lpoptionsOutput(queue), lpoptionsBefore);
    }
    removeQueue(queue);
}

void TestVelDialog::vanishedQueueIsNoticedOnce()
{
    const QString queue = QStringLiteral("vanishing");
    addQueue(queue, fixturePath("velmora-m2000.ppd"));
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
    QCOMPARE(currentCatalog->queueName(), queue);

    removeQueue(queue);
    // Noticed within a second of a change, not at once on every click.
    const QStringList boxes = answerMessageBoxes([&] {
        window.setConstraints();
        // Keeps the event loop turning for up to ten seconds, so the delayed check can run and its
        // box can be answered inside this lambda.
        QTRY_VERIFY_WITH_TIMEOUT(!currentCatalog, 10000);
    });
    QCOMPARE(boxes, QStringList({ "Error|It looks like your installed printers have changed.\nReloading list now." }));
    // Asked again because a failing check inside the lambda leaves only the lambda, not the test.
    QVERIFY(!currentCatalog);
    // queueRow() gives -1 for a queue that is not in the table, so the reload has dropped the row.
    QCOMPARE(queueRow(window, queue), -1);
    QVERIFY(stripShowsOnlyPrinter(window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora Optidesk"));
    QVERIFY(!window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());

    // Nothing changed since: no further box.
    QVERIFY(answerMessageBoxes([&] { window.checkQueuesChanged(); }).isEmpty());

    // The same row can be chosen again afterwards.
    window.printerTab()->queueTable()->setCurrentCell(0, 0);
    QVERIFY(currentCatalog);
}

void TestVelDialog::installedOptionChangeShowsRootWarning()
{
    VelDialog window;
    // isVisible() is false for every child of a window that is not shown, so without this the
    // warning could never be seen to appear.
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    QCheckBox *tray = nullptr;
    for (QCheckBox *box : window.printerTab()->findChildren<QCheckBox *>()) {
        if (box->accessibleName() == QLatin1String("chkBxOption17"))
            tray = box;
    }
    QVERIFY(tray);
    QVERIFY(!window.printerTab()->rootWarning()->isVisible());
    tray->click();
    QVERIFY(window.printerTab()->rootWarning()->isVisible());
    QVERIFY(window.printerTab()->installedChanged());
    // The second click returns the option to its loaded value and the warning goes: it follows the
    // difference from the loaded state, not the fact that something was clicked.
    tray->click();
    QVERIFY(!window.printerTab()->rootWarning()->isVisible());
}

void TestVelDialog::cancelRevertsStaleValues()
{
    VelDialog window;
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    // Each line holds two values for its keyword, and the second decides whether it is stale.
    // "A5;Letter" names Letter where this printer has A4, so Cancel turns it into "A4;A4".
    // "DuplexTumble;None" stays as it is, although its two values differ.
    writeFileBytes(activeValuesFile(), "PageSize=A5;Letter\nDuplex=DuplexTumble;None\n");
    QMetaObject::invokeMethod(&window, "reject", Qt::DirectConnection);
    QCOMPARE(readFileBytes(queueValuesFile("velmora-c4500")), QByteArray("PageSize=A4;A4\nDuplex=DuplexTumble;None\n"));
}

void TestVelDialog::emptyTableColumns()
{
    // A server with no queues at all.
    const QByteArray server = qgetenv("CUPS_SERVER");
    // Points the CUPS library at a socket that does not exist, so the tab finds no queues. The tab
    // fills its table while it is constructed, so the real server can be set again directly
    // afterwards, and it must be: the setting outlives this test.
    cupsSetServer("/nonexistent/optidesk.sock");
    PrinterTab tab(nullptr);
    cupsSetServer(server.constData());
    QCOMPARE(tab.queueTable()->rowCount(), 0);
    for (int column = 0; column < 3; ++column)
        QCOMPARE(tab.queueTable()->columnWidth(column), 186);
}

void TestVelDialog::lpoptionsArgumentsFollowPpdOrder()
{
    const FetchedPPD fetched(QStringLiteral("velmora-c4500"));
    QVERIFY(fetched.ppd());
    // A hash has no order of its own, so the order of the arguments can only come from the PPD:
    // PageSize, PageRegion, Duplex, VQCollate1, whatever the order of insertion here.
    ValueHash values;
    values.insert("Duplex", "DuplexNoTumble");
    values.insert("PageRegion", "A5");
    values.insert("PageSize", "A5");
    // An empty value produces no argument, and neither does cStpl below: five other words would
    // otherwise follow in the expected list.
    values.insert("MediaType", "");
    values.insert("cStpl", "True");
    values.insert("VQCollate1", "a value with \"quotes\" and blanks");
    const QStringList arguments = lpoptionsArguments(fetched.ppd(), "velmora-c4500", values);
    // lpoptions splits the text after -o at blanks, so a value with blanks is put in double quotes
    // and the quotes inside it get a backslash. Unquoted, "and" and "blanks" would each be read as
    // an option of their own and stored as true, which the last check rules out.
    QCOMPARE(arguments, QStringList({ "-p", "velmora-c4500", "-o", "PageSize=A5", "-o", "PageRegion=A5", "-o",
                                      "Duplex=DuplexNoTumble", "-o",
                                      "VQCollate1=\"a value with \\\"quotes\\\" and blanks\"" }));

    QVERIFY(runLpoptions(arguments).ok);
    const QByteArray stored = lpoptionsOutput("velmora-c4500");
    QVERIFY2(stored.contains("PageSize=A5") && stored.contains("Duplex=DuplexNoTumble"), stored.constData());
    // lpoptions prints a value with blanks in single quotes, so the double quotes seen here are
    // those of the value itself.
    QVERIFY2(stored.contains("VQCollate1='a value with \"quotes\" and blanks'"), stored.constData());
    QVERIFY2(!stored.contains("blanks=true"), stored.constData());
}

void TestVelDialog::lpoptionsFailureIsReported()
{
    // lpoptions itself accepts almost anything; a stand-in that fails the
    // way a broken installation would shows that its status is read.
    CommandResult failed;
    {
        const FailingLpoptions standIn;
        failed = runLpoptions({ "-p", "velmora-c4500", "-o", "PageSize=A4" });
    }
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    // With an empty folder as the whole search path the program cannot be started at all, a
    // different failure from one that starts and returns an error.
    qputenv("PATH", QFile::encodeName(empty.path()));
    const CommandResult missing = runLpoptions({ "-p", "velmora-c4500" });
    // Restored before any check, since a failing QVERIFY returns at once and would leave the later
    // tests unable to find lpoptions or lpadmin.
    qputenv("PATH", path);

    QVERIFY(!failed.ok);
    QCOMPARE(failed.details, QStringLiteral("lpoptions: Unable to save defaults"));
    QVERIFY(!missing.ok);
    // Only some text is asked for, because the wording for a program that cannot start is not the
    // panel's to fix.
    QVERIFY(!missing.details.isEmpty());
}

// The multipurpose tray takes no paper of any type this printer knows:
// with it chosen, the media type list has nothing free to move to.
void TestVelDialog::blockedChoiceWithNothingFreeIsAConflict()
{
    QTemporaryDir dir;
    QByteArray rules;
    // Builds one rule per paper type, for example "*UIConstraints: *InputSlot MPTray *MediaType
    // Plain", so that MPTray conflicts with all five.
    for (const char *type : { "Plain", "Recycled", "Thick", "Labels", "Transparency" })
        rules += QByteArray("*UIConstraints: *InputSlot MPTray *MediaType ") + type + '\n';
    const QString ppd = variantPpd(dir.path(), "velmora-c4500.ppd",
                                   { { "*% Tray 3 needs the paper feeder.\n", rules } });
    // The changed PPD gets its own queue, so the fixture behind velmora-c4500 keeps its normal
    // rules for the other tests.
    addQueue(QStringLiteral("velmora-manualfeed"), ppd);
    {
        VelDialog window;
        window.show();
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-manualfeed")), 0);
        QVERIFY(window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
        auto *slot = findNamed<ComboBoxEx>(window.generalTab(), "cmbBxInputSlot");
        auto *type = findNamed<ComboBoxEx>(window.generalTab(), "cmbBxMediaType");
        auto *typeLabel = findNamed<QLabel>(window.generalTab(), "lblMediaType");
        const int basic = window.allTabs().indexOf(window.generalTab());

        // Entries are found by their data, the PPD's own choice keyword, so the test does not
        // depend on the text shown.
        slot->setCurrentIndex(slot->findData("MPTray"));
        QCOMPARE(currentCatalog->lookup("MediaType")->currentChoice()->isConstrained(), true);
        // The label shows its warning as an image inside rich text, so the icon's resource path
        // can be found in the label's text.
        QVERIFY(typeLabel->text().contains(QLatin1String(":/icons/error")));
        // The tool tip has to name the choice that causes the conflict, here the tray, and not
        // just say that there is one.
        QVERIFY2(typeLabel->toolTip().contains(currentCatalog->lookup("InputSlot")->findChoice("MPTray")->text()),
                 qPrintable(typeLabel->toolTip()));
        QCOMPARE(typeLabel->accessibleDescription(), typeLabel->toolTip());
        QVERIFY(!window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(!window.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!window.saveAs()->isEnabled());
        // Unlike Ok, Apply and the save button, profiles stay available during a conflict.
        QVERIFY(window.profiles()->isEnabled());
        // QIcon has no comparison, so both icons are rendered at the same size and compared as
        // images.
        QCOMPARE(window.strip()->tabIcon(basic).pixmap(28).toImage(),
                 window.generalTab()->tabConstraintIcon().pixmap(28).toImage());
        QVERIFY(!constraintsSatisfied());
        // Every paper type is blocked by the tray, so every entry has to carry its reason, not
        // only the current one.
        for (int i = 0; i < type->count(); ++i)
            QVERIFY(!type->itemData(i, Qt::ToolTipRole).toString().isEmpty());

        // Another tray lifts the conflict, and everything checked above has to return to normal:
        // the state follows the current choices and does not stick.
        slot->setCurrentIndex(slot->findData("Tray1"));
        QVERIFY(!typeLabel->text().contains(QLatin1String(":/icons/error")));
        QVERIFY(typeLabel->toolTip().isEmpty());
        QVERIFY(window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(window.saveAs()->isEnabled());
        QVERIFY(constraintsSatisfied());
    }
    removeQueue(QStringLiteral("velmora-manualfeed"));
}

// Choosing another queue while work for the old one is still on the stack
// (a slot of one of its widgets, a pass that opened a message box): the old
// catalogue stays valid until control is back in the event loop. Under
// AddressSanitizer a premature free shows as a use after free here.
void TestVelDialog::replacedCatalogueOutlivesPendingWork()
{
    VelDialog window;
    QTableWidget *table = window.printerTab()->queueTable();
    table->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    // A bare pointer into the first queue's catalogue, kept on purpose across the two selections
    // that follow.
    vOption *old = currentCatalog->lookup(QStringLiteral("PageSize"));
    QVERIFY(old);
    const QPointer<QObject> guard(&window);
    table->setCurrentCell(queueRow(window, QStringLiteral("velmora-m2000")), 0);
    QCOMPARE(currentCatalog->queueName(), QStringLiteral("velmora-m2000"));
    QVERIFY(old->currentChoice());
    QCOMPARE(old->keyword(), QStringLiteral("PageSize"));
    // A second replacement in the same stretch of code: the first catalogue has to outlast this
    // one too, not just the latest change.
    table->setCurrentCell(queueRow(window, QStringLiteral("velmora-vp900")), 0);
    QCOMPARE(old->keyword(), QStringLiteral("PageSize"));
    // Back in the event loop, the replaced catalogues go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deferred deletions have now run, so "old" must not be used from here on. The guard would
    // be null if the window had been deleted along with the catalogues.
    QVERIFY(guard);
}

namespace {

// Runs the window as a made-up victim whose folder tests/harness/
// hostile-folders.sh prepared as another account.
class VictimUser
{
public:
    // The old USER is saved before it is overwritten. A missing folder aborts the whole run
    // instead of failing one test, since the folder has to belong to another account and the test
    // cannot prepare that itself.
    explicit VictimUser(const char *name)
        : m_oldUser(qgetenv("USER"))
    {
        qputenv("USER", name);
        if (!QFileInfo(QStringLiteral("/usr/share/velmora/") + QLatin1String(name)).exists())
            qFatal("run tests/harness/hostile-folders.sh as root first (the test command does)");
    }
    // USER is put back first, because the settings folder is then worked out again from the
    // environment. Clearing the active values file keeps later tests from using the victim's path.
    ~VictimUser()
    {
        qputenv("USER", m_oldUser);
        setSettingsDir(settingsDirFromEnvironment());
        setActiveValuesFile(QString());
    }

private:
    QByteArray m_oldUser;
};

// Returns the entry's data, the PPD keyword such as "A4", and not the text shown, which depends on
// the language.
QString shownChoice(VelDialog &window, const char *list)
{
    return findNamed<ComboBoxEx>(window.generalTab(), list)->currentData().toString();
}

} // namespace

// Another account made the victim's folder first and planted values
// (PageSize A5), a FIFO and a link to /dev/zero. The victim is told once,
// sees the printers' own defaults, and Apply changes nothing anywhere.
void TestVelDialog::foreignFolderAppliesNothing()
{
    // Declared before the window and so destroyed after it: the window lives and dies under the
    // victim's name.
    const VictimUser victim("optidesk-victim-foreign");
    std::unique_ptr<VelDialog> window;
    // The notice comes up while the window is being constructed, so the construction itself has to
    // happen inside the lambda.
    QStringList boxes = answerMessageBoxes([&] { window = std::make_unique<VelDialog>(); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QLatin1String("another account")), qPrintable(boxes.first()));
    window->show();
    QTableWidget *table = window->printerTab()->queueTable();
    // Three queues in a row without a box: the notice is not repeated per queue. velmora-c4500
    // comes last because the checks below need it as the current queue.
    boxes = answerMessageBoxes([&] {
        for (const char *queue : { "velmora-m2000", "velmora-vp900", "velmora-c4500" })
            table->setCurrentCell(queueRow(*window, QLatin1String(queue)), 0);
    });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    // The planted file says A5, so A4 shows that its values were not taken over.
    QCOMPARE(shownChoice(*window, "cmbBxPageSize"), QStringLiteral("A4"));
    boxes = answerMessageBoxes([&] {
        QTest::mouseClick(window->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    });
    QCOMPARE(boxes, QStringList({ "Error|Error: Printer does not exist or lpoptions failed." }));
    QVERIFY(!lpoptionsOutput("velmora-c4500").contains("PageSize="));
    // Cancel can rewrite a values file, as cancelRevertsStaleValues() shows, so it is tried as
    // well before the planted file is compared byte for byte.
    QMetaObject::invokeMethod(window.get(), "reject", Qt::DirectConnection);
    QCOMPARE(readFileBytes(QStringLiteral("/usr/share/velmora/optidesk-victim-foreign/velmora-c4500.cfg")),
             QByteArray("PageSize=A5;A4\nPageRegion=A5;A4\nDuplex=DuplexTumble;None\n"));
}

// In the user's own folder a FIFO sits where the values file belongs:
// selecting the queue neither hangs nor reads it, says so once, and
// Apply replaces it with a real file.
void TestVelDialog::hostileValuesFileIsReportedAndReplaced()
{
    // No window exists yet that could have made the folder, and mkfifo() does not create missing
    // folders.
    QVERIFY(ensureSettingsDir(m_user->dir()));
    const QString path = m_user->dir() + QStringLiteral("velmora-m2000.cfg");
    // Opening a FIFO for reading normally blocks until somebody writes to it, so a plain read of
    // this path would hang the test at the selection below.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    VelDialog window;
    window.show();
    QStringList boxes = answerMessageBoxes([&] {
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-m2000")), 0);
    });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QLatin1String("velmora-m2000.cfg")), qPrintable(boxes.first()));
    boxes = answerMessageBoxes([&] {
        QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    });
    QCOMPARE(boxes, QStringList({ "Success|Settings applied." }));
    // isFile() is true only for a regular file, so the FIFO is really gone and was not merely
    // written into.
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(readFileBytes(path).contains("PageSize=Letter"));
    QVERIFY(lpoptionsOutput("velmora-m2000").contains("PageSize=Letter"));
}

void TestVelDialog::queueNameThatIsNoFileName_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
}

// CUPS accepts "." and ".." as queue names; as file names they would leave
// the folder or name it. The queue is listed, nothing is stored for it,
// and the user is told why.
void TestVelDialog::queueNameThatIsNoFileName()
{
    QFETCH(QString, queue);
    addQueue(queue, fixturePath("velmora-m2000.ppd"));
    {
        // Taken before the window exists, so that neither the selection nor Apply can have
        // influenced it.
        const QByteArray before = lpoptionsOutput(queue);
        VelDialog window;
        window.show();
        QVERIFY(queueRow(window, queue) >= 0);
        QStringList boxes = answerMessageBoxes(
            [&] { window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0); });
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QLatin1String("file name")), qPrintable(boxes.first()));
        boxes = answerMessageBoxes(
            [&] { QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
        QCOMPARE(boxes, QStringList({ "Error|Error: Printer does not exist or lpoptions failed." }));
        QCOMPARE(lpoptionsOutput(queue), before);
        // The Hidden flag matters: a file made from these queue names would begin with a dot and
        // be left out of the listing without it.
        QCOMPARE(QDir(m_user->dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({ "Settings" }));
        // The folder above is looked at as well, since a name of ".." could lead a path there.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/usr/share/velmora/.cfg")));
    }
    removeQueue(queue);
}

// Enter acts on the focused widget and never closes the panel; every
// button is reached with Tab and has a mnemonic; F1 opens the help page of
// the current tab.
void TestVelDialog::keyboardAlone()
{
    VelDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus exists only in an active window; the Tab loop below sends its keys to
    // QApplication::focusWidget(), which would otherwise be null.
    window.activateWindow();
    QTableWidget *table = window.printerTab()->queueTable();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    table->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    QVERIFY(currentCatalog);
    QVERIFY(window.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    const QByteArray before = lpoptionsOutput(QStringLiteral("velmora-c4500"));

    // Enter on the table and on a check box: the window stays, nothing is
    // applied, no box opens.
    QStringList boxes = answerMessageBoxes([&] {
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Return);
        window.strip()->setCurrentWidget(window.imagingTab());
        auto *box = window.imagingTab()->findChild<QCheckBox *>();
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Enter);
        QTest::keyClick(window.strip()->findChild<QTabBar *>(), Qt::Key_Return);
    });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    QVERIFY(window.isVisible());
    // A rejected dialog also has the result 0, so this rules out acceptance only; the visibility
    // check before it is what shows that the window was not closed.
    QCOMPARE(window.result(), 0);
    QCOMPARE(lpoptionsOutput(QStringLiteral("velmora-c4500")), before);

    // Tab from the strip reaches every button of the window.
    QSet<QWidget *> reached;
    window.strip()->findChild<QTabBar *>()->setFocus();
    // Stops once all seven buttons were met. The limit of 400 key presses turns a focus chain that
    // misses one into a failed comparison instead of an endless loop.
    for (int i = 0; i < 400 && reached.size() < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
        // Drops whatever else took the focus on the way, so the size of the set counts wanted
        // buttons only.
        reached.intersect({ window.buttons()->button(QDialogButtonBox::Ok),
                            window.buttons()->button(QDialogButtonBox::Cancel),
                            window.buttons()->button(QDialogButtonBox::Apply), window.saveAs(), window.profiles(),
                            window.helpPushButton(), window.logoPushButton() });
    }
    QCOMPARE(reached.size(), 7);
    // The help and logo buttons are in the Tab check above but not in this list, so no mnemonic is
    // asked of them. The casts give the list one common element type.
    for (QAbstractButton *button : { static_cast<QAbstractButton *>(window.buttons()->button(QDialogButtonBox::Ok)),
                                     static_cast<QAbstractButton *>(window.buttons()->button(QDialogButtonBox::Cancel)),
                                     static_cast<QAbstractButton *>(window.buttons()->button(QDialogButtonBox::Apply)),
                                     static_cast<QAbstractButton *>(window.saveAs()),
                                     static_cast<QAbstractButton *>(window.profiles()) })
        QVERIFY2(button->text().contains(QLatin1Char('&')), qPrintable(button->text()));

    // Enter on a focused button presses it: Apply applies.
    QPushButton *apply = window.buttons()->button(QDialogButtonBox::Apply);
    // With the focus on Apply, Enter has to press it; the same key on the table and the check box
    // did nothing earlier.
    apply->setFocus();
    boxes = answerMessageBoxes([&] {
        QTest::keyClick(apply, Qt::Key_Return);
    });
    QCOMPARE(boxes, QStringList({ successBox() }));

    // F1: the help page of the tab shown.
    window.strip()->setCurrentWidget(window.imagingTab());
    QString page;
    // Set before the key is pressed: the page is compared right after keyClick(), so this has to
    // run while that call is still inside the open dialog's event loop. It notes the page and then
    // closes the dialog, which lets keyClick() return.
    QTimer::singleShot(0, [&] {
        page = window.help()->currentPage();
        window.help()->reject();
    });
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(page, HelpDialog::pageResource(QStringLiteral("Imaging")));
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// moc output, required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestVelDialog)
#include "tst_veldialog.moc"
