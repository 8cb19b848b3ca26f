/*
 * Drives VelDialog as a user would and checks what reaches the user's CUPS options. A test usually
 * selects a queue in the printer tab's table, changes widgets, clicks Apply inside
 * answerMessageBoxes() and reads the options back with lpoptions helpers. Selecting the queue
 * comes first, since that loads the catalogue and the widgets' values. init() and cleanup() reset
 * the current catalogue and the test user, so no test builds on another's defaults.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/imagingtab.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/veltabwidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QAccessible>
#include <QtTest>

#include <cups/cups.h>

namespace {

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each test
// and each data row.
class TestApply : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstSelectionWritesOnlyWhatDiffers();
    void appliedOptionsReachLaterJobs();
    void stripFollowsTheQueue();
    void colourClickIsAnnounced();
    void listItemChosenThroughAccessibility();
    void resetToThePrintersDefaults();
    void buttonChoicesAppliedInEveryLanguage_data();
    void buttonChoicesAppliedInEveryLanguage();

private:
    // Kept for the whole run, because a QTranslator takes its texts out of the application when it
    // is destroyed.
    std::unique_ptr<QTranslator> m_translator;
    // Replaced before each test and released after it.
    std::unique_ptr<ScopedTestUser> m_user;
};

// This test also runs under German and French (tests/app/CMakeLists.txt).
void TestApply::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestApply::init()
{
    m_user = std::make_unique<ScopedTestUser>();
    installCurrentCatalog(nullptr);
    // Removes user defaults left in the home directory; when the file doesn't exist, the failed
    // removal doesn't matter.
    QFile::remove(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
}

// Qt Test calls this after a failed test too, so the catalogue pointer is cleared whatever
// happened.
void TestApply::cleanup()
{
    installCurrentCatalog(nullptr);
    m_user.reset();
}

// The first selection makes only what differs from the queue's PPD the
// user's defaults (the page size a custom default stands for, here), and
// takes away a user default equal to the queue's: a later change of the
// queue's defaults by the administrator still reaches this user.
void TestApply::firstSelectionWritesOnlyWhatDiffers()
{
    const QString queue = QStringLiteral("velmora-c4500");
    QHash<QString, QString> defaults = servedPpdDefaults(queue);
    // Stores a user default equal to the queue's own, which the selection below has to take away
    // again.
    QCOMPARE(runCommand(QStringLiteral("lpoptions"),
                        { "-p", queue, "-o", "Duplex=" + defaults.value("Duplex") }),
             0);
    {
        // The block destroys this window before the second one is opened.
        VelDialog window;
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
        const QHash<QString, QString> raw = rawUserOptionValues(queue);
        // Goes over each PPD default and demands that the user's raw options don't repeat it. An
        // option missing from raw gives an empty string, which counts as different from any real
        // default.
        for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
            QVERIFY2(raw.value(it.key()) != it.value(), qPrintable(it.key() + '=' + it.value()));
        QVERIFY(!raw.contains("Duplex"));
        // Job storage is shown off: nothing holds the user's jobs.
        QVERIFY(!raw.contains("VQCollate1"));
        // The other reader does give a value for the key that is missing from the raw options, so
        // the option exists but isn't stored as the user's own.
        QCOMPARE(userOptionValues(queue).value("VQCollate1"), QStringLiteral("None"));
    }

    VelDialog window;
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-m2000")), 0);
    // The PPD's custom default page size is shown, and written, as Letter.
    const QHash<QString, QString> raw = rawUserOptionValues(QStringLiteral("velmora-m2000"));
    // PageRegion has to go along with PageSize, or the two would name different papers.
    QCOMPARE(raw.value("PageSize"), QStringLiteral("Letter"));
    QCOMPARE(raw.value("PageRegion"), QStringLiteral("Letter"));
    defaults = servedPpdDefaults(QStringLiteral("velmora-m2000"));
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
        QVERIFY2(raw.value(it.key()) != it.value(), qPrintable(it.key() + '=' + it.value()));
    // The panel's own values file is checked as well as lpoptions; the line end in each pattern
    // makes sure the value stops there.
    const QByteArray values = readFileBytes(queueValuesFile(QStringLiteral("velmora-m2000")));
    QVERIFY2(values.contains("PageSize=Letter;Letter\n"), values.constData());
    QVERIFY2(values.contains("ImageableArea=Letter\n"), values.constData());
}

void TestApply::appliedOptionsReachLaterJobs()
{
    const QString queue = QStringLiteral("velmora-c4500");
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
    GeneralTab *basic = window.generalTab();
    auto *sizes = findNamed<ComboBoxEx>(basic, "cmbBxPageSize");
    auto *duplex = findNamed<VelButtonGroup>(basic, "butGroupDuplex");
    QVERIFY(sizes && duplex);
    // Picked by item data, the PPD's choice name, because the visible text depends on the
    // language.
    sizes->setCurrentIndex(sizes->findData(QStringLiteral("A5")));
    QTest::mouseClick(groupButton(duplex, QStringLiteral("Long edge")), Qt::LeftButton);
    // "Long edge" sits at index 1 and stands for DuplexNoTumble, which is checked in the options
    // below.
    QCOMPARE(duplex->selectedIndex(), 1);
    // The changes must have enabled Apply; a click on a disabled button would do nothing.
    QVERIFY(window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());

    // The click is handed over as a function so that the boxes it opens are answered while it
    // runs. The titles or texts that come back show that success was the only box.
    const QStringList boxes = answerMessageBoxes(
        [&] { QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ successBox() }));
    const QStringList options = userOptions(queue);
    for (const char *expected : { "PageSize=A5", "PageRegion=A5", "Duplex=DuplexNoTumble" })
        QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(options.join(' ')));
    // Searches the joined text, so the name is found with whatever value it might carry.
    QVERIFY(!options.join(' ').contains("cStpl"));

    // A job printed afterwards by any program carries the defaults. The
    // queue holds it, so it stays to be looked at.
    const QHash<QString, QString> job = heldJobAttributes(queue);
    QCOMPARE(job.value("PageSize"), QStringLiteral("A5"));
    QCOMPARE(job.value("PageRegion"), QStringLiteral("A5"));
    QCOMPARE(job.value("Duplex"), QStringLiteral("DuplexNoTumble"));
}

void TestApply::stripFollowsTheQueue()
{
    VelDialog window;
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    QVERIFY(window.strip()->isTabEnabled(1)); // Basic
    QVERIFY(window.strip()->isTabEnabled(2)); // Layout: booklet binding
    // The same window changes queue, so the Layout tab enabled for the first one has to be
    // switched off again.
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-vp900")), 0);
    QVERIFY(window.strip()->isTabEnabled(1));
    QVERIFY(!window.strip()->isTabEnabled(2)); // neither booklet nor fold
    // Compared with the translated texts, so the check also holds under the other languages.
    QCOMPARE(window.strip()->tabText(1), QCoreApplication::translate("GeneralTab", "Basic"));
    QCOMPARE(window.strip()->tabText(2), QCoreApplication::translate("BookletTab", "Layout"));
}

void TestApply::colourClickIsAnnounced()
{
    // The two colour groups show one option: each follows the other.
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    auto *basic = findNamed<VelButtonGroup>(window.generalTab(), "butGroupColorModelGeneral");
    auto *imaging = findNamed<VelButtonGroup>(window.imagingTab(), "butGroupColorModelImaging");
    // Clicked in one tab and then in the other, to prove the link in both directions. Index 1 is
    // Gray and index 0 CMYK; the model is checked each time, as two groups could agree with each
    // other and still not have told it.
    QTest::mouseClick(basic->buttons().at(1), Qt::LeftButton);
    QCOMPARE(imaging->selectedIndex(), 1);
    QCOMPARE(currentCatalog->lookup("ColorModel")->currentChoice()->name(), QStringLiteral("Gray"));
    QTest::mouseClick(imaging->buttons().at(0), Qt::LeftButton);
    QCOMPARE(basic->selectedIndex(), 0);
    QCOMPARE(currentCatalog->lookup("ColorModel")->currentChoice()->name(), QStringLiteral("CMYK"));
}

// Both rows must give the same results: one PPD brings translated choice texts, the other has
// English ones only.
void TestApply::buttonChoicesAppliedInEveryLanguage_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("PPD with its own translations") << "velmora-c4500";
    QTest::newRow("PPD texts in English only") << "velmora-c4500-en";
}

// Buttons are chosen by their fixed accessible names; what lpoptions gets
// are the choices they stand for, whatever the words on either side.
void TestApply::buttonChoicesAppliedInEveryLanguage()
{
    QFETCH(QString, queue);
    // Holds the English-only PPD and is deleted with its content when the test returns.
    QTemporaryDir dir;
    if (queue.endsWith(QLatin1String("-en")))
        addQueue(queue, englishOnlyPpd(dir.path(), QStringLiteral("velmora-c4500.ppd")));
    {
        // The window lives in this block, so it is gone before the added queue is removed.
        VelDialog window;
        window.show();
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
        QVERIFY(currentCatalog);
        // The first selection wrote the queue's defaults as they are.
        QStringList options = userOptions(queue);
        for (const char *expected : { "Coll=True", "Duplex=None", "ColorModel=CMYK", "VQBooklet=None" })
            QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(options.join(' ')));

        // Object name of the group and fixed accessible name of the button. In order, the clicks
        // stand for Coll=False, Duplex=DuplexTumble, ColorModel=Gray and VQBooklet=Right, each
        // different from the default checked above.
        const struct {
            const char *group;
            const char *button;
        } clicks[] = { { "butGroupCol", "Off" },
                       { "butGroupDuplex", "Short edge" },
                       { "butGroupColorModelGeneral", "Black & white" },
                       { "butGroupVQBooklet", "Right edge binding" } };
        for (const auto &click : clicks) {
            auto *group = findNamed<VelButtonGroup>(&window, click.group);
            // A group that isn't found gives a null button, so the check below fails with the
            // button's name instead of a crash.
            QPushButton *button = group ? groupButton(group, QLatin1String(click.button)) : nullptr;
            QVERIFY2(button, click.button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const QStringList boxes = answerMessageBoxes(
            [&] { QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
        QCOMPARE(boxes, QStringList({ successBox() }));
        options = userOptions(queue);
        for (const char *expected : { "Coll=False", "Duplex=DuplexTumble", "ColorModel=Gray", "VQBooklet=Right" })
            QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(options.join(' ')));
    }
    if (queue.endsWith(QLatin1String("-en")))
        removeQueue(queue);
}

// A screen reader chooses a list item through the item's own action: the
// list takes it as a click would, and Apply writes it. The list is named
// by its identifier, not by its current item.
void TestApply::listItemChosenThroughAccessibility()
{
    const QString queue = QStringLiteral("velmora-c4500");
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
    auto *resolution = findNamed<ComboBoxEx>(window.imagingTab(), "cmbBxResolution");
    QVERIFY(resolution);
    // The starting value has to differ from 1200dpi, or choosing that would prove nothing.
    QCOMPARE(resolution->currentData().toString(), QStringLiteral("600dpi"));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(resolution);
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("cmbBxResolution"));
    QCOMPARE(box->text(QAccessible::Value), resolution->currentText());
    // One child for each item, so an index from findData() can also be used to ask for the
    // accessible child.
    QCOMPARE(box->childCount(), resolution->count());
    QAccessibleInterface *item = box->child(resolution->findData(QStringLiteral("1200dpi")));
    QVERIFY(item && item->actionInterface());
    QCOMPARE(item->text(QAccessible::Name), resolution->itemText(resolution->findData(QStringLiteral("1200dpi"))));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The choice is followed through three places: the list, the model and, after Apply, the
    // stored option.
    QCOMPARE(resolution->currentData().toString(), QStringLiteral("1200dpi"));
    QCOMPARE(currentCatalog->lookup("Resolution")->currentChoice()->name(), QStringLiteral("1200dpi"));
    const QStringList boxes = answerMessageBoxes(
        [&] { QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ successBox() }));
    QCOMPARE(userOptionValues(queue).value("Resolution"), QStringLiteral("1200dpi"));
}

// "Reset to the printer's defaults" takes away the user's defaults for the
// queue (also those set outside the panel) and the panel's values; the
// window shows the printer's defaults again.
void TestApply::resetToThePrintersDefaults()
{
    const QString queue = QStringLiteral("velmora-c4500");
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
    auto *sizes = findNamed<ComboBoxEx>(window.generalTab(), "cmbBxPageSize");
    sizes->setCurrentIndex(sizes->findData(QStringLiteral("A5")));
    QStringList boxes = answerMessageBoxes(
        [&] { QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ successBox() }));
    // Sets a default behind the panel's back; Reset has to take this one away too.
    QCOMPARE(runCommand(QStringLiteral("lpoptions"), { "-p", queue, "-o", "Tsav=Level2" }), 0);
    // Makes sure there is something to reset before Reset is tried.
    QCOMPARE(rawUserOptionValues(queue).value("PageSize"), QStringLiteral("A5"));

    QPushButton *reset = window.printerTab()->resetButton();
    QVERIFY(reset->isEnabled());
    // Cancel changes nothing.
    boxes = answerMessageBoxes([&] { QTest::mouseClick(reset, Qt::LeftButton); },
                               [](QMessageBox *box) { return box->button(QMessageBox::Cancel); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(rawUserOptionValues(queue).value("PageSize"), QStringLiteral("A5"));

    boxes = answerMessageBoxes([&] { QTest::mouseClick(reset, Qt::LeftButton); },
                               [](QMessageBox *box) { return box->button(QMessageBox::Yes); });
    // With Yes, a further box follows the question.
    QCOMPARE(boxes.size(), 2);
    const QHash<QString, QString> raw = rawUserOptionValues(queue);
    QVERIFY(!raw.contains("PageSize"));
    QVERIFY(!raw.contains("Tsav"));
    // List and model are both compared with the served PPD's default, so the window can't be left
    // showing A5 after the options are gone.
    QCOMPARE(sizes->currentData().toString(), servedPpdDefaults(queue).value("PageSize"));
    QCOMPARE(currentCatalog->lookup("PageSize")->currentChoice()->name(), sizes->currentData().toString());
    QVERIFY(!readFileBytes(queueValuesFile(queue)).contains("PageSize=A5"));
}

// The test class is defined in this .cpp, so the moc output has to be included at the end for its
// slots to be found.
QTEST_MAIN(TestApply)
#include "tst_apply.moc"
