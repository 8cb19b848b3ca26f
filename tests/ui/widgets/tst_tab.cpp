/*
 * Tests the Tab base class against a catalog loaded from a PPD: how bound widgets and options stay
 * in step, and how constraints lock, move and mark them. TestTab registers its widgets under
 * option keywords; refresh() fills them from the catalog and the values file, and later changes to
 * a widget travel back into the catalog. A constraint pass then brings the widgets in line with
 * whatever the catalog blocks. Catalog and values file are global, so init() sets them before each
 * test and cleanup() removes the catalog again. Most tests change a widget, run a pass and compare
 * both sides.
 */
#include "core/settingsfiles.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/errormark.h"
#include "ui/widgets/optionbinding.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// A tab with one widget of every bound kind.
class TestTab : public Tab
{
public:
    explicit TestTab(bool named = true)
        : Tab(nullptr)
        , m_named(named)
    {
        // The widgets must exist and be registered before connectWidgets() runs. Both calls belong
        // in this constructor: during the base constructor a virtual call would not yet reach the
        // overrides of this class.
        createWidgets();
        connectWidgets();
    }

    void updateTabName() override
    {
        // An unnamed tab leaves m_tabName alone, which is the case missingTabName() needs.
        if (m_named)
            m_tabName = QStringLiteral("Test");
    }
    bool isAvailable() override { return true; }

    void createWidgets() override
    {
        auto *layout = new QGridLayout(this);
        int row = 0;
        // Label and combo box share one grid row, as row is advanced only with the second
        // addWidget(). Both are registered under the same keyword, the combo box as the value and
        // the label as the place for text and marks.
        auto addCombo = [&](const char *keyword) {
            auto *label = new QLabel(this);
            auto *combo = new ComboBoxEx(this);
            combo->setAccessibleName(QStringLiteral("cmbBx") + QLatin1String(keyword));
            layout->addWidget(label, row, 0);
            layout->addWidget(combo, row++, 1);
            optionWidgets.insert(QLatin1String(keyword), combo);
            optionLabels.insert(QLatin1String(keyword), label);
            return combo;
        };
        pageSize = addCombo("PageSize");
        inputSlot = addCombo("InputSlot");
        mediaType = addCombo("MediaType");
        colorModel = addCombo("ColorModel");

        duplex = new VelButtonGroup(this, QStringLiteral("Two-sided:"));
        duplex->addButton(QStringLiteral("Off"), QStringLiteral(":/icons/duplex-off"));
        duplex->addButton(QStringLiteral("Long edge"), QStringLiteral(":/icons/duplex-long"));
        duplex->addButton(QStringLiteral("Short edge"), QStringLiteral(":/icons/duplex-short"));
        layout->addWidget(duplex, row++, 0, 1, 2);
        optionWidgets.insert(QStringLiteral("Duplex"), duplex);
        // The group draws its own title, so it is registered as its own label. The check boxes
        // below do the same.
        optionLabels.insert(QStringLiteral("Duplex"), duplex);

        // The pairs hold the addresses of the member pointers, so the assignment through box fills
        // collate, tray3 and paperUnit themselves.
        for (auto [keyword, box] : { std::make_pair("Coll", &collate), std::make_pair("Option17", &tray3),
                                     std::make_pair("Option01", &paperUnit) }) {
            *box = new QCheckBox(this);
            layout->addWidget(*box, row++, 0);
            optionWidgets.insert(QLatin1String(keyword), *box);
            optionLabels.insert(QLatin1String(keyword), *box);
        }

        staple = new VelCheckBoxButton(this, QIcon(QStringLiteral(":/icons/staple")));
        stapleWhere = new ComboBoxEx(this);
        layout->addWidget(staple, row, 0);
        layout->addWidget(stapleWhere, row++, 1);
        // Stapling uses two options: cStpl is the toggle and Stpl the list of positions. Neither
        // has a separate label.
        optionWidgets.insert(QStringLiteral("cStpl"), staple);
        optionWidgets.insert(QStringLiteral("Stpl"), stapleWhere);
        // "None" is the off value of the list. It stands for the unchecked toggle and is taken out
        // of the items, which leaves only real positions.
        staple->addGoverned(stapleWhere, QStringLiteral("None"));
        checkBoxButtons << staple;

        hue = new QSlider(Qt::Horizontal, this);
        // The ranges fit the PPD's choices: the data of sliderTexts() uses the ends, such as -5
        // for "m50" and 5 for "p50".
        hue->setRange(-5, 5);
        brightness = new QSlider(Qt::Horizontal, this);
        brightness->setRange(0, 5);
        layout->addWidget(hue, row++, 0);
        layout->addWidget(brightness, row++, 0);
        optionWidgets.insert(QStringLiteral("CaHueMaster"), hue);
        optionWidgets.insert(QStringLiteral("Cadj"), brightness);
    }

    // What the main window's constraint pass does with one tab.
    bool constraintPass()
    {
        // The result tells whether a widget had to leave a blocked choice. The order of the steps
        // matters: clearing after markCustomConstraints() would wipe out the marks just set. Marks
        // for choices that stay blocked are not part of this pass; tests that want them call
        // markBlockedChoices() afterwards.
        const bool moved = enableOptions();
        setConflictFlag(false);
        clearConflictIndicators();
        markCustomConstraints();
        return moved;
    }

    using Tab::markOptionFromWidget;

    // The widgets are children of the tab, which deletes them; these pointers are only for the
    // tests' access.
    ComboBoxEx *pageSize = nullptr;
    ComboBoxEx *inputSlot = nullptr;
    ComboBoxEx *mediaType = nullptr;
    ComboBoxEx *colorModel = nullptr;
    VelButtonGroup *duplex = nullptr;
    QCheckBox *collate = nullptr;
    QCheckBox *tray3 = nullptr;
    QCheckBox *paperUnit = nullptr;
    VelCheckBoxButton *staple = nullptr;
    ComboBoxEx *stapleWhere = nullptr;
    QSlider *hue = nullptr;
    QSlider *brightness = nullptr;

private:
    bool m_named = true;
};

// Reads the catalog, not the widget, and returns the choice's name, for example "Tray1" where the
// combo box shows "Tray 1". An unknown keyword or an option without a current choice gives an
// empty string.
QString current(const QString &keyword)
{
    const vOption *option = currentCatalog->lookup(keyword);
    return option && option->currentChoice() ? option->currentChoice()->name() : QString();
}

// Picks an item by its shown text and lets the combo box signal the change, so the catalog follows
// as it does for a user. A text that is not in the list is recorded as a failure, but the check
// leaves only this helper and the calling test runs on.
void choose(ComboBoxEx *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// Reads the enabled flag that the constraint pass sets on the model item. The text must be in the
// list, because the item is used without a null check.
bool itemSelectable(ComboBoxEx *combo, const QString &text)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model->item(combo->findText(text))->flags().testFlag(Qt::ItemIsEnabled);
}

// An item without a colour of its own gives an invalid QVariant, which is how a test sees that the
// greying is gone. The text must be in the list here too.
QVariant itemForeground(ComboBoxEx *combo, const QString &text)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model->item(combo->findText(text))->data(Qt::ForegroundRole);
}

} // namespace

class TestTabBase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadsStoredValuesOverDefaults_data();
    void loadsStoredValuesOverDefaults();
    void collectsChoiceNames();
    void blockedComboItemCannotBeChosen();
    void blockedCurrentItemMoves();
    void everyItemBlockedFallsBackToFirst();
    void checkBoxesForcedByBlockedChoices();
    void groupWithOneFreeChoiceLocks();
    void marksShownOnce();
    void markOptionFromWidgetRules();
    void sliderTexts_data();
    void sliderTexts();
    void missingTabName();
    void toggleWithNothingToChooseStaysLocked();
    void blockedChoicesSayWhy();
    void threeWayBlockNamesBothChoices();
    void ppdTextsAreShownAsTheyAre();

private:
    // Replaced by init() for each test and each data row, so a values file written by one row is
    // not read by the next.
    std::unique_ptr<ScopedTestUser> m_user;
};

void TestTabBase::init()
{
    m_user = std::make_unique<ScopedTestUser>();
    // The test user comes first; the catalog and the path of the values file are set up after it,
    // the path inside that user's directory.
    installCurrentCatalog(loadPPDFile(fixturePath(QStringLiteral("widgets/tab-test.ppd"))));
    // When a check fails in init(), QtTest skips the test itself, so the tests can use the catalog
    // without asking.
    QVERIFY(currentCatalog);
    setActiveValuesFile(m_user->dir() + QStringLiteral("tabtest.cfg"));
}

void TestTabBase::cleanup()
{
    m_user.reset();
    // The catalog is global, so it is taken away here and cannot leak into the next test.
    installCurrentCatalog(nullptr);
}

void TestTabBase::loadsStoredValuesOverDefaults_data()
{
    QTest::addColumn<QByteArray>("valuesFile");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<bool>("collate");

    // A null byte array means that no file is written, which differs from writing an empty one.
    QTest::newRow("no values file: PPD defaults") << QByteArray() << "A4" << "Long edge" << true;
    // A line holds the stored choice and, after the semicolon, a default as marker. In
    // "PageSize=A5;A4" the marker equals the PPD's default A4, so the stored A5 is used.
    QTest::newRow("stored values win")
        << QByteArray("PageSize=A5;A4\nDuplex=DuplexTumble;DuplexNoTumble\nColl=False;True\n") << "A5" << "Short edge"
        << false;
    // B5, Sideways and Maybe are not choices of their options, so each option keeps its default.
    QTest::newRow("values naming no choice fall back")
        << QByteArray("PageSize=B5\nDuplex=Sideways\nColl=Maybe\n") << "A4" << "Long edge" << true;
    // The marker says Letter while the PPD's default is A4. The stored A5 therefore belongs to
    // another default and is dropped in favour of A4.
    QTest::newRow("stale marker: the new PPD default wins")
        << QByteArray("PageSize=A5;Letter\n") << "A4" << "Long edge" << true;
}

void TestTabBase::loadsStoredValuesOverDefaults()
{
    QFETCH(QByteArray, valuesFile);
    QFETCH(QString, pageSize);
    QFETCH(QString, duplex);
    QFETCH(bool, collate);
    if (!valuesFile.isNull()) {
        // The settings directory has to exist before the file can be written into it.
        QVERIFY(ensureSettingsDir());
        writeFileBytes(activeValuesFile(), valuesFile);
    }
    TestTab tab;
    tab.refresh();
    QCOMPARE(tab.pageSize->currentText(), pageSize);
    QCOMPARE(tab.duplex->selectedName(), duplex);
    QCOMPARE(tab.collate->isChecked(), collate);
    // The refresh pushed the widget values into the model.
    QCOMPARE(currentCatalog->lookup("PageSize")->currentChoice()->text(), pageSize);
    QCOMPARE(currentCatalog->lookup("Duplex")->currentChoice()->text(), duplex);
    // Labels carry the option texts.
    QCOMPARE(qobject_cast<QLabel *>(tab.boundLabels().value("PageSize"))->text(), QStringLiteral("Paper Size:"));
    QCOMPARE(tab.collate->text(), QStringLiteral("Collate"));
}

void TestTabBase::collectsChoiceNames()
{
    TestTab tab;
    tab.refresh();
    choose(tab.mediaType, QStringLiteral("Labels"));
    const QHash<QString, QString> values = tab.collectValues();
    QCOMPARE(values.value("PageSize"), QStringLiteral("A4"));
    QCOMPARE(values.value("MediaType"), QStringLiteral("Labels"));
    // Values are choice names, not shown texts: the button reads "Long edge" and the value is
    // "DuplexNoTumble".
    QCOMPARE(values.value("Duplex"), QStringLiteral("DuplexNoTumble"));
    QCOMPARE(values.value("InputSlot"), QStringLiteral("Tray3"));
    QCOMPARE(values.value("Coll"), QStringLiteral("True"));
    QCOMPARE(values.value("cStpl"), QStringLiteral("False"));
    // A slider is the exception: it gives the text of its choice, here "0", as sliderTexts()
    // checks in detail.
    QCOMPARE(values.value("CaHueMaster"), QStringLiteral("0"));
    QVERIFY(tab.collectExtraValues().isEmpty());
}

void TestTabBase::blockedComboItemCannotBeChosen()
{
    TestTab tab;
    tab.refresh();
    // Shown so that the check box has its laid-out size. The clicks below land 5 pixels from its
    // left edge at half height, on the box itself; the middle of a stretched check box may lie
    // beside its text.
    tab.show();
    // Starts away from Tray 3, so blocking that item moves nothing and the pass returns false.
    choose(tab.inputSlot, QStringLiteral("Tray 1"));
    QCOMPARE(current("InputSlot"), QStringLiteral("Tray1"));

    // Removing tray 3 from the installed options blocks its paper source.
    QTest::mouseClick(tab.tray3, Qt::LeftButton, {}, QPoint(5, tab.tray3->height() / 2));
    QCOMPARE(current("Option17"), QStringLiteral("False"));
    QVERIFY(!tab.constraintPass());
    QVERIFY(!itemSelectable(tab.inputSlot, QStringLiteral("Tray 3")));
    QCOMPARE(itemForeground(tab.inputSlot, QStringLiteral("Tray 3")).value<QBrush>().color(),
             tab.inputSlot->palette().color(QPalette::Disabled, QPalette::Text));

    tab.inputSlot->setFocus();
    // Tray 3 is the next item down, as the end of this test shows. The key passes over disabled
    // items and finds no free one after it, so Tray 1 stays.
    QTest::keyClick(tab.inputSlot, Qt::Key_Down);
    QCOMPARE(tab.inputSlot->currentText(), QStringLiteral("Tray 1"));
    QCOMPARE(current("InputSlot"), QStringLiteral("Tray1"));

    // Installed again: the item is free and loses its colour.
    QTest::mouseClick(tab.tray3, Qt::LeftButton, {}, QPoint(5, tab.tray3->height() / 2));
    tab.constraintPass();
    QVERIFY(itemSelectable(tab.inputSlot, QStringLiteral("Tray 3")));
    QVERIFY(!itemForeground(tab.inputSlot, QStringLiteral("Tray 3")).isValid());
    QTest::keyClick(tab.inputSlot, Qt::Key_Down);
    QCOMPARE(current("InputSlot"), QStringLiteral("Tray3"));
}

void TestTabBase::blockedCurrentItemMoves()
{
    TestTab tab;
    tab.refresh();
    QCOMPARE(tab.inputSlot->currentText(), QStringLiteral("Tray 3"));
    // Created after the refresh, so only a change made by the pass would be counted.
    QSignalSpy changed(tab.inputSlot, qOverload<int>(&QComboBox::currentIndexChanged));
    tab.tray3->setChecked(false);
    // The blocked Tray 3 was the current item, so this pass has to move the selection and says so
    // by returning true.
    QVERIFY(tab.constraintPass());
    QCOMPARE(tab.inputSlot->currentText(), QStringLiteral("Automatic"));
    QCOMPARE(current("InputSlot"), QStringLiteral("Auto"));
    // Moved quietly: no nested constraint pass from the combo box's signal.
    QCOMPARE(changed.count(), 0);
    // A second pass finds the selection on a free choice and has nothing left to do.
    QVERIFY(!tab.constraintPass());
}

void TestTabBase::everyItemBlockedFallsBackToFirst()
{
    TestTab tab;
    tab.refresh();
    tab.paperUnit->setChecked(false);
    // With all the sizes blocked there is no free item to go to. The combo box ends up on index 0,
    // and the pass does not report this as a move.
    QVERIFY(!tab.constraintPass());
    QCOMPARE(tab.pageSize->currentIndex(), 0);
    for (const char *size : { "Letter", "A4", "A5", "A6" })
        QVERIFY(!itemSelectable(tab.pageSize, size));
    // Still on a blocked choice: a conflict, marked with its reason.
    QVERIFY(!tab.hasConflicts());
    // The pass alone leaves the conflict flag off. It is markBlockedChoices() that finds the
    // current choice still blocked, raises the flag and puts mark and reason on the label.
    tab.markBlockedChoices();
    QVERIFY(tab.hasConflicts());
    const auto *label = qobject_cast<QLabel *>(tab.boundLabels().value("PageSize"));
    QCOMPARE(label->text().count(QStringLiteral(":/icons/error")), 1);
    // The reason names the option and the choice that block, by their shown texts.
    QCOMPARE(label->toolTip(), QStringLiteral("Not available with Paper Unit: Not installed"));
    // Free again: the next pass clears mark and reason.
    tab.paperUnit->setChecked(true);
    tab.constraintPass();
    tab.markBlockedChoices();
    QVERIFY(!tab.hasConflicts());
    QVERIFY(!label->text().contains(QStringLiteral("error")));
    QVERIFY(label->toolTip().isEmpty());
}

void TestTabBase::checkBoxesForcedByBlockedChoices()
{
    TestTab tab;
    tab.refresh();
    tab.show();

    // "False" blocked: the box is forced on and locked.
    tab.collate->setChecked(false);
    QCOMPARE(current("Coll"), QStringLiteral("False"));
    // Grayscale rules out "False" for Coll. The box is unchecked at this point, so the pass has to
    // check it and returns true.
    choose(tab.colorModel, QStringLiteral("Grayscale"));
    QVERIFY(tab.constraintPass());
    QVERIFY(tab.collate->isChecked());
    QVERIFY(!tab.collate->isEnabled());
    QCOMPARE(current("Coll"), QStringLiteral("True"));
    choose(tab.colorModel, QStringLiteral("Color"));
    // Lifting the block only unlocks the box. It stays checked, so nothing moves and the pass
    // returns false.
    QVERIFY(!tab.constraintPass());
    QVERIFY(tab.collate->isEnabled());

    // "True" blocked: the section toggle is forced off and locked, and
    // stays so until "True" is free again.
    QTest::mouseClick(tab.staple->iconButton(), Qt::LeftButton);
    QVERIFY(tab.staple->isChecked());
    QCOMPARE(current("cStpl"), QStringLiteral("True"));
    // Transparency rules out "True" for cStpl while the section is on, so this pass switches it
    // off.
    choose(tab.mediaType, QStringLiteral("Transparency"));
    QVERIFY(tab.constraintPass());
    QVERIFY(!tab.staple->isChecked());
    QVERIFY(!tab.staple->isEnabled());
    QVERIFY(!tab.stapleWhere->isEnabled());
    QCOMPARE(current("cStpl"), QStringLiteral("False"));
    // Switching the section off also sets the position option to the off value registered with
    // addGoverned().
    QCOMPARE(current("Stpl"), QStringLiteral("None"));
    QVERIFY(!tab.constraintPass());
    QVERIFY(!tab.staple->isEnabled());
    choose(tab.mediaType, QStringLiteral("Plain"));
    QVERIFY(!tab.constraintPass());
    QVERIFY(tab.staple->isEnabled());
    // The earlier check mark is not restored when the block is lifted; the user has to switch
    // stapling on again.
    QVERIFY(!tab.staple->isChecked());
}

void TestTabBase::groupWithOneFreeChoiceLocks()
{
    TestTab tab;
    tab.refresh();
    QCOMPARE(tab.duplex->selectedName(), QStringLiteral("Long edge"));
    choose(tab.mediaType, QStringLiteral("Transparency"));
    // Only "None" stays free for Duplex. The group leaves Long edge for Off and is locked, as
    // there is nothing else to choose.
    QVERIFY(tab.constraintPass());
    QCOMPARE(tab.duplex->selectedName(), QStringLiteral("Off"));
    QCOMPARE(current("Duplex"), QStringLiteral("None"));
    QVERIFY(!tab.duplex->isEnabled());
    // Though disabled, the group keeps its title in the normal colour, since the value shown is
    // still the one in force.
    QVERIFY(darkestLightness(tab.duplex->label()) < 100);

    // One choice blocked of three: the group stays usable without it.
    choose(tab.mediaType, QStringLiteral("Plain"));
    choose(tab.pageSize, QStringLiteral("A6"));
    // Off is still selected from the step before, so blocking Long edge alone moves nothing. Only
    // button 1 is disabled.
    QVERIFY(!tab.constraintPass());
    QVERIFY(tab.duplex->isEnabled());
    QVERIFY(!tab.duplex->buttons().at(1)->isEnabled());
    QVERIFY(tab.duplex->buttons().at(2)->isEnabled());
}

void TestTabBase::marksShownOnce()
{
    TestTab tab;
    tab.refresh();
    QVERIFY(!tab.hasConflicts());
    // Each kind of label takes its mark in its own way. Marking a label twice must leave one
    // image, hence the counting instead of a simple search.
    tab.markOptionConflict(QStringLiteral("PageSize"), QString());
    tab.markOptionConflict(QStringLiteral("PageSize"), QString());
    tab.markOptionConflict(QStringLiteral("Duplex"), QString());
    tab.markOptionConflict(QStringLiteral("Duplex"), QString());
    tab.markOptionConflict(QStringLiteral("Coll"), QString());
    QVERIFY(tab.hasConflicts());
    const auto *label = qobject_cast<QLabel *>(tab.boundLabels().value("PageSize"));
    QCOMPARE(label->text().count(QStringLiteral(":/icons/error")), 1);
    QCOMPARE(tab.duplex->label()->text().count(QStringLiteral(":/icons/error")), 1);
    // A check box cannot show an image inside its text, so its mark is an icon.
    QVERIFY(!tab.collate->icon().isNull());

    // addCustomMark() only registers the label; the image is drawn by markCustomConstraints(). As
    // that runs with each pass, repeated calls must not add more images.
    tab.addCustomMark(tab.boundLabels().value("InputSlot"));
    tab.markCustomConstraints();
    tab.markCustomConstraints();
    const auto *slotLabel = qobject_cast<QLabel *>(tab.boundLabels().value("InputSlot"));
    QCOMPARE(slotLabel->text().count(QStringLiteral(":/icons/error")), 1);

    // One call has to undo all the forms of mark: the label's image, the one in the group's title
    // and the check box's icon.
    tab.clearConflictIndicators();
    QCOMPARE(label->text(), QStringLiteral("Paper Size:"));
    QVERIFY(!tab.duplex->label()->text().contains(QStringLiteral("error")));
    QVERIFY(tab.collate->icon().isNull());
}

void TestTabBase::markOptionFromWidgetRules()
{
    TestTab tab;
    tab.refresh();
    choose(tab.pageSize, QStringLiteral("A5"));
    QCOMPARE(current("PageSize"), QStringLiteral("A5"));

    // A widget the tab does not bind changes nothing.
    ComboBoxEx stranger;
    stranger.addItem(QStringLiteral("Letter"));
    // "Letter" is a real choice of PageSize, so a tab that took values from foreign widgets would
    // change the catalog here.
    tab.markOptionFromWidget(0, &stranger);
    QCOMPARE(current("PageSize"), QStringLiteral("A5"));

    // No current item: the option's default.
    tab.pageSize->blockSignals(true);
    // Signals are blocked so that clearing the index does not reach the catalog by itself. The
    // direct call that follows is then the only cause of the change from A5 to the default A4.
    tab.pageSize->setCurrentIndex(-1);
    tab.pageSize->blockSignals(false);
    tab.markOptionFromWidget(-1, tab.pageSize);
    QCOMPARE(current("PageSize"), QStringLiteral("A4"));
}

void TestTabBase::sliderTexts_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("choice");
    // The slider value becomes a choice name: 5 gives "p50" and -5 gives "m50". Brightness is not
    // multiplied, so 5 gives "p5", and its 0 gives "z".
    QTest::newRow("hue times ten") << "CaHueMaster" << 5 << "p50";
    QTest::newRow("negative hue") << "CaHueMaster" << -5 << "m50";
    QTest::newRow("brightness with decimal") << "Cadj" << 5 << "p5";
    QTest::newRow("zero without decimal") << "Cadj" << 0 << "z";
}

void TestTabBase::sliderTexts()
{
    QFETCH(QString, keyword);
    QFETCH(int, value);
    QFETCH(QString, choice);
    TestTab tab;
    tab.refresh();
    QSlider *slider = keyword == QLatin1String("Cadj") ? tab.brightness : tab.hue;
    // A slider signals only real changes. It is first moved to another value, 1 for the row that
    // tests 0 and 0 for the others, so that the next call is sure to signal.
    slider->setValue(value == 0 ? 1 : 0);
    slider->setValue(value);
    QCOMPARE(current(keyword), choice);
    // The values file gets the choice's text, while the catalog is asked by name. Looking the text
    // up keeps the test free of the PPD's wording.
    QCOMPARE(tab.collectValues().value(keyword), currentCatalog->lookup(keyword)->findChoice(choice)->text());
}

void TestTabBase::missingTabName()
{
    TestTab tab(false);
    QString shown;
    // tabName() opens a modal box and does not return until it is closed. The timer must therefore
    // be started first: it fires inside the box's own event loop, notes the text and accepts the
    // box. Without it the test would hang.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    // Once the box is closed the call still returns a usable text, "ERROR", instead of an empty
    // name.
    QCOMPARE(tab.tabName(), QStringLiteral("ERROR"));
    QCOMPARE(shown, QStringLiteral("ERROR: tabName not init'd!"));
    TestTab named;
    named.refresh();
    QCOMPARE(named.tabName(), QStringLiteral("Test"));
}

// A staple unit without positions: nothing is left once "off" is taken
// out of the list, so the toggle stays locked through every refresh and
// pass, and comes back with a queue that has positions.
void TestTabBase::toggleWithNothingToChooseStaysLocked()
{
    QTemporaryDir dir;
    // Makes a copy of the PPD in which both staple positions are turned into comment lines, which
    // start with "*%" in a PPD. Only "None" is left for Stpl.
    const QString bare = variantPpd(dir.path(), "widgets/tab-test.ppd",
                                    { { "*Stpl Front/Front: \"\"", "*% no front" },
                                      { "*Stpl Rear/Rear: \"\"", "*% no rear" } });
    // Replaces the catalog that init() installed, and must come before the refresh that reads it.
    installCurrentCatalog(loadPPDFile(bare));
    TestTab tab;
    tab.show();
    tab.refresh();
    // The remaining "None" is the off value and has been taken out, so the list is empty.
    QCOMPARE(tab.stapleWhere->count(), 0);
    QVERIFY(!tab.staple->isEnabled());
    // No constraint blocks stapling here, so a pass that looked only at constraints would unlock
    // the toggle. Two rounds show that neither a pass nor a refresh does so, in either order.
    for (int pass = 0; pass < 2; ++pass) {
        tab.constraintPass();
        QVERIFY(!tab.staple->isEnabled());
        tab.refresh();
        QVERIFY(!tab.staple->isEnabled());
    }
    QTest::mouseClick(tab.staple->iconButton(), Qt::LeftButton);
    QVERIFY(!tab.staple->isChecked());
    QCOMPARE(current("cStpl"), QStringLiteral("False"));

    // The same tab goes on with the full PPD. The lock must not outlast the queue that caused it:
    // Front and Rear are back and the toggle works again.
    installCurrentCatalog(loadPPDFile(fixturePath(QStringLiteral("widgets/tab-test.ppd"))));
    tab.refresh();
    QVERIFY(tab.staple->isEnabled());
    QCOMPARE(tab.stapleWhere->count(), 2);
    QTest::mouseClick(tab.staple->iconButton(), Qt::LeftButton);
    QVERIFY(tab.staple->isChecked());
    QCOMPARE(current("cStpl"), QStringLiteral("True"));
}

// Greyed items, locked check boxes and locked buttons tell why, to the eye
// (tool tip) and to screen readers (accessible description).
void TestTabBase::blockedChoicesSayWhy()
{
    TestTab tab;
    tab.refresh();
    tab.tray3->setChecked(false);
    tab.constraintPass();
    auto *model = qobject_cast<QStandardItemModel *>(tab.inputSlot->model());
    // Found by the item's data, the choice name "Tray3", not by its text. The pointer is used
    // again at the end of the test, which relies on passes changing items in place and not
    // rebuilding the list.
    QStandardItem *tray3 = model->item(tab.inputSlot->findData("Tray3"));
    QCOMPARE(tray3->toolTip(), QStringLiteral("Not available with Tray 3: Not installed"));
    QCOMPARE(tray3->data(Qt::AccessibleDescriptionRole).toString(), tray3->toolTip());
    QVERIFY(model->item(tab.inputSlot->findData("Tray1"))->toolTip().isEmpty());

    choose(tab.colorModel, QStringLiteral("Grayscale"));
    tab.constraintPass();
    QVERIFY(!tab.collate->isEnabled());
    QCOMPARE(tab.collate->toolTip(), QStringLiteral("Not available with Color Mode: Grayscale"));
    QCOMPARE(tab.collate->accessibleDescription(), tab.collate->toolTip());

    choose(tab.mediaType, QStringLiteral("Transparency"));
    tab.constraintPass();
    // The group as a whole is locked, yet each blocked button carries its own reason.
    QCOMPARE(tab.duplex->buttons().at(1)->accessibleDescription(),
             QStringLiteral("Not available with Paper Type: Transparency"));
    // Every staple position is out on film: the section is locked off.
    QVERIFY(!tab.staple->isEnabled());
    QCOMPARE(tab.staple->toolTip(), QStringLiteral("Not available with Paper Type: Transparency"));

    // All three causes are lifted before a single pass, which must then clear every reason set
    // above.
    choose(tab.mediaType, QStringLiteral("Plain"));
    choose(tab.colorModel, QStringLiteral("Color"));
    tab.tray3->setChecked(true);
    tab.constraintPass();
    QVERIFY(tray3->toolTip().isEmpty());
    QVERIFY(tab.collate->toolTip().isEmpty());
    QVERIFY(tab.duplex->buttons().at(1)->accessibleDescription().isEmpty());
    QVERIFY(tab.staple->toolTip().isEmpty());
}

void TestTabBase::threeWayBlockNamesBothChoices()
{
    // Uses another PPD and no tab: the reason is worked out from the catalog alone.
    installCurrentCatalog(loadPPDFile(fixturePath(QStringLiteral("velmora-c4500.ppd"))));
    // Stapling is ruled out only by the two settings together, so both must be selected before the
    // choice is asked for its reason.
    currentCatalog->selectByName(QStringLiteral("Option22"), QStringLiteral("False"));
    currentCatalog->selectByName(QStringLiteral("VQBooklet"), QStringLiteral("Left"));
    const vOption *stitcher = currentCatalog->lookup(QStringLiteral("Option22"));
    const vOption *booklet = currentCatalog->lookup(QStringLiteral("VQBooklet"));
    const vChoice *staple = currentCatalog->lookup(QStringLiteral("cStpl"))->findChoice(QStringLiteral("True"));
    QVERIFY(staple->isConstrained());
    // The expected sentence is built from the PPD's own texts, with the two conditions joined by
    // "and". Passing all four texts to one arg() call keeps a percent sign in one of them from
    // being replaced again.
    QCOMPARE(blockReason(staple), QStringLiteral("Not available with %1: %2 and %3: %4")
                                      .arg(stitcher->text(), stitcher->findChoice("False")->text(), booklet->text(),
                                           booklet->findChoice("Left")->text()));
    // A program switch is named by itself.
    const vChoice *plain = currentCatalog->lookup(QStringLiteral("cStpl"))->findChoice(QStringLiteral("False"));
    // A choice that nothing blocks has no reason to tell.
    QVERIFY(blockReason(plain).isEmpty());
}


// A PPD's texts with markup in them (a link, an image) are words, on
// labels, marked titles and tool tips alike.
void TestTabBase::ppdTextsAreShownAsTheyAre()
{
    QTemporaryDir dir;
    const QString pageSize = QStringLiteral("<a href=x>Paper</a> & <b>Size</b>");
    const QString unit = QStringLiteral("<img src=x>Unit");
    // In a PPD's texts "<...>" is hexadecimal: the markup is written as a
    // PPD writes "<" and ">".
    auto hex = [](const QString &text) {
        // Turns "<b>" into "<3C>b<3E>", for example. Going through the UTF-8 bytes one by one is
        // fine, since both signs are single bytes that never occur inside a longer character.
        QByteArray written;
        for (const char c : text.toUtf8())
            written += c == '<' ? QByteArray("<3C>") : c == '>' ? QByteArray("<3E>") : QByteArray(1, c);
        return written;
    };
    installCurrentCatalog(loadPPDFile(variantPpd(dir.path(), QStringLiteral("widgets/tab-test.ppd"),
                                                 { { "*PageSize/Paper Size:", "*PageSize/" + hex(pageSize) + ":" },
                                                   { "*Option01/Paper Unit:", "*Option01/" + hex(unit) + ":" } })));
    QVERIFY(currentCatalog);
    TestTab tab;
    tab.refresh();
    auto *label = qobject_cast<QLabel *>(tab.boundLabels().value("PageSize"));
    // By default a QLabel guesses whether its text is rich text and would draw this one as a link.
    // The plain format switches the guessing off.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), pageSize + QLatin1Char(':'));

    // Blocks the page sizes through the option whose own text holds an image tag, so the reason
    // has markup to cope with too.
    tab.paperUnit->setChecked(false);
    tab.constraintPass();
    tab.markBlockedChoices();
    QVERIFY(hasLabelErrorMark(label));
    // The mark is an image, so the label has to be rich text now, and the PPD's text must be
    // escaped to read the same as before.
    QCOMPARE(labelPlainText(label), pageSize + QLatin1Char(':'));
    QVERIFY2(!label->text().contains(QLatin1String("<a href")), qPrintable(label->text()));
    QVERIFY2(!label->text().contains(QLatin1String("<img src=x")), qPrintable(label->text()));
    // Screen readers get plain words, so the description holds the unit's text unescaped.
    QCOMPARE(label->accessibleDescription(), QStringLiteral("Not available with %1: Not installed").arg(unit));
    // The tool tip is rich text. Rendered through a document it must read exactly like the
    // description, which holds only if the PPD's texts in it are escaped.
    QTextDocument tip;
    tip.setHtml(label->toolTip());
    QCOMPARE(tip.toPlainText(), label->accessibleDescription());

    tab.paperUnit->setChecked(true);
    tab.constraintPass();
    tab.markBlockedChoices();
    // Without the mark the label must also return to the plain format; the unescaped text would
    // otherwise be taken for markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), pageSize + QLatin1Char(':'));
}

QTEST_MAIN(TestTabBase)
#include "tst_tab.moc"
