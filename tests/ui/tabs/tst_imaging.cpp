/*
 * Checks the imaging tab and its colour and monochrome adjustment dialogs: how numbers are
 * converted, which controls reset each other, and what is stored and restored. Most tests load a
 * fixture PPD without a window and build the tab or dialog alone; two go through a whole window
 * with a queue. A test that builds a dialog itself calls loadStoredValues() before using its
 * controls, then reads reportedValues(), while a tab is read through collectValues(). Choices
 * already taken over are read from the global currentCatalog.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "ui/tabs/adjustmentdialog.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/imagingtab.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velbuttongroup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// Returns the first pair with this key. A key that is absent gives "(missing)", so a failed
// comparison can tell it from a key reported with an empty value.
QString reported(const ReportedValues &values, const char *key)
{
    for (const auto &pair : values) {
        if (pair.first == QLatin1String(key))
            return pair.second;
    }
    return QStringLiteral("(missing)");
}

// Gives the name of the current choice. No catalogue, an unknown keyword and an option without a
// choice all give an empty string, so a test fails on the comparison and not on a null pointer.
QString current(const char *keyword)
{
    const vOption *option = currentCatalog ? currentCatalog->lookup(QLatin1String(keyword)) : nullptr;
    return option && option->currentChoice() ? option->currentChoice()->name() : QString();
}

// Types into a field as a user would, character by character.
void type(QLineEdit *field, const QString &text)
{
    // Key events pass through the field's validator and emit textEdited, which setText() does not.
    // The old text is deleted first, so the validator judges the new text from its first
    // character.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Runs `inside` once the modal dialog is up.
void whileOpen(const std::function<void()> &inside)
{
    // The timer fires only when an event loop runs, so this must be called before the dialog is
    // opened, and the loop inside exec() then runs the callback. The callback has to close the
    // dialog, otherwise exec() does not return. It may capture the caller's locals by reference,
    // because the caller is blocked in exec() meanwhile.
    QTimer::singleShot(0, [inside] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        inside();
    });
}

} // namespace

class TestImaging : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void colourNumbers_data();
    void colourNumbers();
    void monoNumbers_data();
    void monoNumbers();
    void fieldsRefuseWhatTheyCannotHold_data();
    void fieldsRefuseWhatTheyCannotHold();
    void hueMasterAndColoursExclude();
    void modeSwitchClearsBothModes();
    void cancelPutsTheControlsBack();
    void storedValuesReadTheSameInEveryLanguage();
    void tonerSaveLevels_data();
    void tonerSaveLevels();
    void forcedTonerSaveLocksTheGroup_data();
    void forcedTonerSaveLocksTheGroup();
    void reducedModel();
    void adjustmentAppliedAndRestored_data();
    void adjustmentAppliedAndRestored();
    void colourGroupsFollowEachOther();

private:
    void load(const QString &path);
    std::unique_ptr<ScopedTestUser> m_user;
    std::unique_ptr<QTranslator> m_translator;
    // Belongs to the test object and not to one test, so a PPD written by a "_data" slot still
    // exists when its row is run.
    QTemporaryDir m_dir;
};

// Also run under German (tests/ui/tabs/CMakeLists.txt).
void TestImaging::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestImaging::init()
{
    m_user = std::make_unique<ScopedTestUser>();
    installCurrentCatalog(nullptr);
    QFile::remove(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
}

void TestImaging::cleanup()
{
    installCurrentCatalog(nullptr);
    m_user.reset();
}

// Sets up what a selected queue would give, without a window: a current catalogue and a values
// file. The values file need not exist; a test that wants stored values writes it after this call,
// since only then does activeValuesFile() point to it.
void TestImaging::load(const QString &path)
{
    installCurrentCatalog(loadPPDFile(path));
    QVERIFY(currentCatalog);
    setActiveValuesFile(m_user->dir() + QStringLiteral("q.cfg"));
}

void TestImaging::colourNumbers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed"); // empty: the slider is moved instead
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("exact");

    // The hue master counts whole units and is printed in tens, cut toward zero: 45 gives "40" and
    // -45 gives "-40". Below ten it prints as "00", and -5 loses its sign.
    QTest::newRow("master 45") << "CaHueMaster" << "" << 45 << "45" << "40" << "45";
    QTest::newRow("master -45") << "CaHueMaster" << "" << -45 << "-45" << "-40" << "-45";
    QTest::newRow("master 5: two zero digits") << "CaHueMaster" << "" << 5 << "5" << "00" << "5";
    QTest::newRow("master -5: two zero digits") << "CaHueMaster" << "" << -5 << "-5" << "00" << "-5";
    QTest::newRow("master 180") << "CaHueMaster" << "180" << 180 << "180" << "180" << "180";
    // The other sliders count hundredths, so a typed 2.5 puts the slider at 250. The printed form
    // is cut toward zero to a whole step and keeps one decimal: -9.95 gives "-9.0" and 0.99 gives
    // "0.0".
    QTest::newRow("red typed 2.5") << "CaHr" << "2.5" << 250 << "2.5" << "2.0" << "2.5";
    QTest::newRow("red typed -9.95") << "CaHr" << "-9.95" << -995 << "-9.95" << "-9.0" << "-9.95";
    QTest::newRow("red slider -250") << "CaHr" << "" << -250 << "-2.5" << "-2.0" << "-2.5";
    QTest::newRow("saturation 99 hundredths") << "Cast" << "" << 99 << "0.99" << "0.0" << "0.99";
    // The two forms differ even for whole numbers: printed keeps the decimal, "10.0", while exact
    // drops it, "10".
    QTest::newRow("lightness 10") << "Cabt" << "10" << 1000 << "10" << "10.0" << "10";
    QTest::newRow("balance 0.05") << "CaYB" << "" << 5 << "0.05" << "0.0" << "0.05";
}

// Slider, field and the two forms reported: whole steps for the print
// system, exact values for the panel. The "." holds in every language.
void TestImaging::colourNumbers()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(int, slider);
    QFETCH(QString, field);
    QFETCH(QString, printed);
    QFETCH(QString, exact);
    load(fixturePath("velmora-c4500.ppd"));
    adjustmentDialog dialog(nullptr);
    dialog.loadStoredValues();
    dialog.customBox()->setChecked(true);
    // The balance sliders belong to the other mode, which must be chosen before the value is set
    // because changing mode clears the values. The prefix test is case-sensitive: it takes "CaYB"
    // and "CaMG" but leaves "Cact" in the HSL mode.
    if (key.startsWith(QLatin1String("CaC")) || key.startsWith(QLatin1String("CaM")) || key.startsWith(QLatin1String("CaY")))
        dialog.balanceButton()->setChecked(true);
    // Rows without typed text move the slider and the others fill in the field. Both controls are
    // checked afterwards, so each direction of the link is covered.
    if (typed.isEmpty())
        dialog.slider(key)->setValue(slider);
    else
        type(dialog.field(key), typed);
    QCOMPARE(dialog.slider(key)->value(), slider);
    QCOMPARE(dialog.field(key)->text(), field);
    const ReportedValues values = dialog.reportedValues();
    QCOMPARE(reported(values, key.toLatin1().constData()), printed);
    // The exact value is reported under the same key with "f" in front: "CaHr" holds the printed
    // form and "fCaHr" the exact one.
    QCOMPARE(reported(values, ("f" + key).toLatin1().constData()), exact);
    // The number of values is the same for every row, whether HSL or balance is active: the mode
    // changes values but not the set that is reported.
    QCOMPARE(values.size(), 29);
}

void TestImaging::monoNumbers_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("exact");
    // This slider counts tenths, not hundredths: 15 means 1.5, which prints as "1.0". A value of 9
    // is 0.9 and prints as "0.0".
    QTest::newRow("15") << 15 << "1.0" << "1.5";
    QTest::newRow("-15") << -15 << "-1.0" << "-1.5";
    QTest::newRow("100") << 100 << "10.0" << "10";
    QTest::newRow("9") << 9 << "0.0" << "0.9";
}

void TestImaging::monoNumbers()
{
    QFETCH(int, brightness);
    QFETCH(QString, printed);
    QFETCH(QString, exact);
    load(fixturePath("velmora-c4500.ppd"));
    monoDialog dialog(nullptr);
    dialog.loadStoredValues();
    dialog.customBox()->setChecked(true);
    // Unlike the colour fields, this one takes the slider's own units, so 1.5 is entered as "15".
    type(dialog.brightnessField(), QString::number(brightness));
    QCOMPARE(dialog.brightnessSlider()->value(), brightness);
    const ReportedValues values = dialog.reportedValues();
    QCOMPARE(reported(values, "Madj"), QStringLiteral("True"));
    QCOMPARE(reported(values, "Malt"), printed);
    QCOMPARE(reported(values, "fMalt"), exact);
    QCOMPARE(reported(values, "Mact"), QStringLiteral("0.0"));
    // Switched off: both rows locked and back to 0.
    dialog.customBox()->setChecked(false);
    QVERIFY(!dialog.brightnessSlider()->isEnabled());
    // The whole list is compared, so this fixes the order of the keys as well as their values.
    QCOMPARE(dialog.reportedValues(), ReportedValues({ { "Madj", "False" }, { "Malt", "0.0" }, { "Mact", "0.0" },
                                                       { "fMalt", "0" }, { "fMact", "0" } }));
}

void TestImaging::fieldsRefuseWhatTheyCannotHold_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The validator turns away single keys, not the finished text. The first "1" of "11" is
    // accepted and the second would make 11, above 10, so "1" stays.
    QTest::newRow("hue over 10") << "CaHr" << "11" << "1";
    QTest::newRow("hue three decimals") << "CaHr" << "1.255" << "1.25";
    QTest::newRow("hue letters") << "CaHr" << "a2" << "2";
    // The comma is refused, but the "5" after it is still tried. It would make 25, above 10, so it
    // is refused too and "2" remains.
    QTest::newRow("hue comma") << "CaHr" << "2,5" << "2";
    QTest::newRow("master over 180") << "CaHueMaster" << "181" << "18";
    // A lone "-" has to be let through while typing, although it is not yet a number; otherwise no
    // negative value could be entered.
    QTest::newRow("master negative") << "CaHueMaster" << "-180" << "-180";
}

void TestImaging::fieldsRefuseWhatTheyCannotHold()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    load(fixturePath("velmora-c4500.ppd"));
    adjustmentDialog dialog(nullptr);
    dialog.loadStoredValues();
    dialog.customBox()->setChecked(true);
    type(dialog.field(key), typed);
    QCOMPARE(dialog.field(key)->text(), kept);
}

void TestImaging::hueMasterAndColoursExclude()
{
    load(fixturePath("velmora-c4500.ppd"));
    adjustmentDialog dialog(nullptr);
    dialog.loadStoredValues();
    dialog.customBox()->setChecked(true);
    // The master turns all hues and the six colour sliders turn one each, so whichever was moved
    // last wins and the other side returns to 0. Both directions are tried.
    dialog.slider("CaHueMaster")->setValue(90);
    dialog.slider("CaHg")->setValue(300);
    QCOMPARE(dialog.slider("CaHueMaster")->value(), 0);
    QCOMPARE(dialog.field("CaHueMaster")->text(), QStringLiteral("0"));
    dialog.slider("CaHr")->setValue(-200);
    // Typing changes the field several times, through empty and "3" to "30". Resetting the six
    // colours must not feed back and clear the master, which has to end at 30.
    type(dialog.field("CaHueMaster"), QStringLiteral("30"));
    for (const char *key : { "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm" })
        QCOMPARE(dialog.slider(key)->value(), 0);
    QCOMPARE(dialog.slider("CaHueMaster")->value(), 30);
}

void TestImaging::modeSwitchClearsBothModes()
{
    load(fixturePath("velmora-c4500.ppd"));
    adjustmentDialog dialog(nullptr);
    dialog.loadStoredValues();
    dialog.customBox()->setChecked(true);
    // Any entry other than the first would do: the point is to see the selector return to index 0
    // when the mode changes.
    dialog.hueSelector()->setCurrentIndex(3);
    dialog.slider("CaHc")->setValue(400);
    dialog.slider("Cact")->setValue(-300);
    dialog.balanceButton()->setChecked(true);
    dialog.slider("CaMG")->setValue(120);
    QCOMPARE(dialog.slider("CaHc")->value(), 0);
    QCOMPARE(dialog.slider("Cact")->value(), 0);
    QCOMPARE(dialog.hueSelector()->currentIndex(), 0);
    // Switching the adjustment off clears the balance values too and goes back to HSL as the
    // starting mode. The reported colour space is then "-1", while HSL that is switched on reports
    // "0".
    dialog.customBox()->setChecked(false);
    QCOMPARE(dialog.slider("CaMG")->value(), 0);
    QVERIFY(dialog.hslButton()->isChecked());
    QCOMPARE(reported(dialog.reportedValues(), "CaColorSpace"), QStringLiteral("-1"));
}

// Cancel leaves nothing behind: the next Apply must not report values the
// user cancelled.
void TestImaging::cancelPutsTheControlsBack()
{
    load(fixturePath("velmora-c4500.ppd"));
    adjustmentDialog dialog(nullptr);
    dialog.loadStoredValues();
    // The first round is confirmed with OK, so lightness 5 in HSL becomes the state that a later
    // cancel has to return to, not the defaults.
    whileOpen([&] {
        dialog.customBox()->setChecked(true);
        dialog.slider("Cabt")->setValue(500);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    dialog.exec();
    QCOMPARE(current("Cadj"), QStringLiteral("True"));
    whileOpen([&] {
        // The second round changes both a value and the mode. The mode change alone would clear
        // the lightness, so the cancel has to restore the mode and the value together.
        dialog.slider("Cabt")->setValue(-700);
        dialog.balanceButton()->setChecked(true);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.exec();
    const ReportedValues values = dialog.reportedValues();
    // Slider 500 is 5.00 in hundredths, reported in its short form "5".
    QCOMPARE(reported(values, "fCabt"), QStringLiteral("5"));
    QCOMPARE(reported(values, "CaColorSpace"), QStringLiteral("0"));

    // Nothing was confirmed in this dialog, so cancelling must lead back to the loaded state,
    // which is switched off with brightness 0.
    monoDialog mono(nullptr);
    mono.loadStoredValues();
    whileOpen([&] {
        mono.customBox()->setChecked(true);
        mono.brightnessSlider()->setValue(40);
        QTest::mouseClick(mono.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    mono.exec();
    // The first reported pair is "Madj", the on and off state.
    QCOMPARE(mono.reportedValues().value(0).second, QStringLiteral("False"));
    QCOMPARE(mono.brightnessSlider()->value(), 0);
}

// A values file written in one language reads the same in another: "."
// always, never the locale's decimal comma.
void TestImaging::storedValuesReadTheSameInEveryLanguage()
{
    load(fixturePath("velmora-c4500.ppd"));
    QVERIFY(ensureSettingsDir());
    // Only the exact "f" keys are stored here, so the controls have to be filled from them. -0.25
    // puts the saturation slider at -25, fMalt=1.5 puts brightness at 15, and fMact=-2 shows as
    // -20.
    writeFileBytes(activeValuesFile(), "Cadj=True\nCaColorSpace=0\nHueIndex=1\nfCaHr=2.5\nfCast=-0.25\n"
                                       "Madj=True\nfMalt=1.5\nfMact=-2\n");
    adjustmentDialog colour(nullptr);
    colour.loadStoredValues();
    QVERIFY(colour.customBox()->isChecked());
    QVERIFY(colour.hslButton()->isChecked());
    // HueIndex picks the selector's entry; entry 1 carries "CaHr", so that is the row which must
    // be visible.
    QCOMPARE(colour.hueSelector()->currentIndex(), 1);
    QCOMPARE(colour.hueSelector()->currentData().toString(), QStringLiteral("CaHr"));
    QVERIFY(!colour.field("CaHr")->isHidden());
    QCOMPARE(colour.field("CaHr")->text(), QStringLiteral("2.5"));
    QCOMPARE(colour.slider("Cast")->value(), -25);
    monoDialog mono(nullptr);
    mono.loadStoredValues();
    QCOMPARE(mono.brightnessSlider()->value(), 15);
    QCOMPARE(mono.contrastField()->text(), QStringLiteral("-20"));
    QCOMPARE(reported(mono.reportedValues(), "fMalt"), QStringLiteral("1.5"));
    QCOMPARE(shortNumber(-0.25), QStringLiteral("-0.25"));
    // The comma makes the whole text unreadable, which gives 0, and not 2 from the part in front
    // of it.
    QCOMPARE(readNumber(QStringLiteral("2,5")), 0.0);
}

void TestImaging::tonerSaveLevels_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QString>("listChoice");
    QTest::addColumn<QString>("model");
    // With toner saving off, the list already shows Level3 but is locked, and the model holds
    // "Off". The list alone therefore does not tell what is written.
    QTest::newRow("five levels, default off") << "velmora-c4500.ppd" << QByteArray() << false << true << "Level3" << "Off";
    QTest::newRow("five levels, stored level 5") << "velmora-c4500.ppd" << QByteArray("Tsav=Level5;Off\n") << true
                                                 << true << "Level5" << "Level5";
    QTest::newRow("on and off only") << "velmora-m2000.ppd" << QByteArray("Tsav=On;Off\n") << true << false << ""
                                     << "On";
}

void TestImaging::tonerSaveLevels()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    QFETCH(bool, listShown);
    QFETCH(QString, listChoice);
    QFETCH(QString, model);
    load(fixturePath(fixture));
    // The test is for null, not empty: a default QByteArray stands for no values file at all.
    if (!stored.isNull()) {
        QVERIFY(ensureSettingsDir());
        writeFileBytes(activeValuesFile(), stored);
    }
    ImagingTab tab(nullptr);
    tab.show();
    tab.refresh();
    auto *group = findNamed<VelButtonGroup>(&tab, "butGroupTsav");
    auto *levels = findNamed<ComboBoxEx>(&tab, "cmbBxTsav");
    // Button 0 is off and button 1 is on; the level itself comes from the list.
    QCOMPARE(group->selectedIndex(), on ? 1 : 0);
    QCOMPARE(!levels->isHidden(), listShown);
    if (listShown) {
        QCOMPARE(levels->currentData().toString(), listChoice);
        // A level can be picked only while toner saving is on.
        QCOMPARE(levels->isEnabled(), on);
    }
    QCOMPARE(current("Tsav"), model);
    QCOMPARE(tab.collectValues().value("Tsav"), model);
    // With on and off alone there is no level to pick, so the rest does not apply.
    if (!listShown)
        return;
    // Switched on, the second level picked: that level is written.
    QTest::mouseClick(group->buttons().at(1), Qt::LeftButton);
    // Found by the choice name stored as item data, because the visible text depends on the
    // language.
    levels->setCurrentIndex(levels->findData("Level2"));
    // The catalogue must follow the controls at once, before anything is collected. Switching off
    // then has to write "Off" even though the list was last set to Level2.
    QCOMPARE(current("Tsav"), QStringLiteral("Level2"));
    QCOMPARE(tab.collectValues().value("Tsav"), QStringLiteral("Level2"));
    QTest::mouseClick(group->buttons().at(0), Qt::LeftButton);
    QCOMPARE(current("Tsav"), QStringLiteral("Off"));
    QCOMPARE(tab.collectValues().value("Tsav"), QStringLiteral("Off"));
}

void TestImaging::forcedTonerSaveLocksTheGroup_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QString>("model");
    // Tray 2 of the colour model is the draft tray: toner saving only.
    QTest::newRow("six choices: level 3") << fixturePath("velmora-c4500.ppd") << "Tray2" << "Level3";
    // The fixture has no such constraint, so a variant is written with one in front of a known
    // comment line. The UIConstraints entry forbids MPTray together with Tsav Off, which leaves
    // only "On".
    QTest::newRow("on and off: on")
        << variantPpd(m_dir.path(), "velmora-m2000.ppd",
                      { { "*% No resolution to choose", "*UIConstraints: *InputSlot MPTray *Tsav Off\n*% No resolution" } })
        << "MPTray" << "On";
}

void TestImaging::forcedTonerSaveLocksTheGroup()
{
    QFETCH(QString, ppd);
    QFETCH(QString, forced);
    QFETCH(QString, model);
    load(ppd);
    ImagingTab tab(nullptr);
    tab.show();
    tab.refresh();
    auto *group = findNamed<VelButtonGroup>(&tab, "butGroupTsav");
    // The group must be free before the tray is changed, or the lock checked below would prove
    // nothing.
    QVERIFY(group->isEnabled());
    // This changes the catalogue only. The tab learns of it in enableOptions(), which returns true
    // when it had to change something.
    currentCatalog->selectByName(QStringLiteral("InputSlot"), forced);
    QVERIFY(tab.enableOptions());
    QVERIFY(!group->isEnabled());
    // The lock also moves the group from off to on and selects a choice in the model: Level3 where
    // there are levels, "On" where there are none.
    QCOMPARE(group->selectedIndex(), 1);
    QCOMPARE(current("Tsav"), model);
    // The buttons are locked, but the title must stay dark enough to read and not be greyed with
    // them.
    QVERIFY(darkestLightness(group->label()) < 100);
    // The button that cannot be chosen has to carry a description while it is locked.
    QVERIFY(!group->buttons().at(0)->accessibleDescription().isEmpty());
    // A second call with nothing changed must return false: the first one has already settled the
    // state. A caller that repeats until nothing changes can therefore stop.
    QVERIFY(!tab.enableOptions());
    currentCatalog->selectByName(QStringLiteral("InputSlot"), QStringLiteral("Tray1"));
    tab.enableOptions();
    QVERIFY(group->isEnabled());
}

// The monochrome model: no colour mode (shown as black and white, written
// as "Gray"), no resolution (a locked "600 dpi"), a raster filter (no
// adjustment values).
void TestImaging::reducedModel()
{
    load(fixturePath("velmora-m2000.ppd"));
    ImagingTab tab(nullptr);
    tab.refresh();
    auto *resolution = findNamed<ComboBoxEx>(&tab, "cmbBxResolution");
    QVERIFY(!resolution->isEnabled());
    // The list keeps one entry so that it is not blank, but as the PPD offers no resolution, none
    // is collected below.
    QCOMPARE(resolution->count(), 1);
    QCOMPARE(resolution->currentText(), QCoreApplication::translate("ImagingTab", "600 dpi"));
    auto *colour = findNamed<VelButtonGroup>(&tab, "butGroupColorModelImaging");
    // Index 1 is black and white. The group is locked because this model has nothing else to
    // offer.
    QCOMPARE(colour->selectedIndex(), 1);
    QVERIFY(!colour->isEnabled());
    // Brightness and contrast are offered, but a raster filter applies
    // its own: nothing of them is collected.
    QVERIFY(findNamed<QPushButton>(&tab, "butAdjustment")->isEnabled());
    const QHash<QString, QString> values = tab.collectValues();
    QCOMPARE(values.value("ColorModel"), QStringLiteral("Gray"));
    QVERIFY(!values.contains("Resolution"));
    QVERIFY(!values.contains("Madj") && !values.contains("Cadj"));

    // The colour model with a raster filter collects no adjustment either;
    // without it, both dialogs' values.
    load(fixturePath("velmora-f3000.ppd"));
    // The same tab is refreshed for each model, so refresh() has to take everything from the new
    // catalogue and keep nothing of the monochrome one.
    tab.refresh();
    QVERIFY(!tab.collectValues().contains("Cadj"));
    load(fixturePath("velmora-c4500.ppd"));
    tab.refresh();
    const QHash<QString, QString> colourValues = tab.collectValues();
    // An adjustment that is switched off is still collected, as "False". That differs from the
    // raster filter models, where the key is missing altogether.
    QCOMPARE(colourValues.value("Cadj"), QStringLiteral("False"));
    QCOMPARE(colourValues.value("CaColorSpace"), QStringLiteral("-1"));
    QCOMPARE(colourValues.value("Madj"), QStringLiteral("False"));
    QCOMPARE(colourValues.value("Resolution"), QStringLiteral("600dpi"));
}

void TestImaging::adjustmentAppliedAndRestored_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("PPD with its own translations") << "velmora-c4500";
    QTest::newRow("PPD texts in English only") << "velmora-c4500-en";
}

// HSL with a red hue of 2.5: the print system gets whole steps, the values
// file the exact value, and a new window shows 2.5 again.
void TestImaging::adjustmentAppliedAndRestored()
{
    QFETCH(QString, queue);
    // This queue is made for the row from a PPD in the shared directory, and is removed again at
    // the end by the same test on its name.
    if (queue.endsWith(QLatin1String("-en")))
        addQueue(queue, englishOnlyPpd(m_dir.path(), QStringLiteral("velmora-c4500.ppd")));
    {
        VelDialog window;
        window.show();
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
        ImagingTab *imaging = window.imagingTab();
        // The dialog belongs to the tab and exists before it is opened, so the callback can hold a
        // pointer to it.
        adjustmentDialog *dialog = imaging->colorDialog();
        whileOpen([&] {
            dialog->customBox()->setChecked(true);
            // The mode comes before the value, because changing the mode clears the sliders.
            dialog->hslButton()->setChecked(true);
            // Selecting the hue brings up its row; the check that follows makes sure the field can
            // be typed into.
            dialog->hueSelector()->setCurrentIndex(dialog->hueSelector()->findData("CaHr"));
            QVERIFY(!dialog->field("CaHr")->isHidden());
            type(dialog->field("CaHr"), QStringLiteral("2.5"));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // The dialog is modal, so this click returns only after the callback has pressed OK. The
        // catalogue then holds the new choices although Apply has not been clicked yet.
        QTest::mouseClick(findNamed<QPushButton>(imaging, "butAdjustment"), Qt::LeftButton);
        QCOMPARE(current("Cadj"), QStringLiteral("True"));
        QCOMPARE(current("CaColorSpace"), QStringLiteral("0"));
        const QStringList boxes = answerMessageBoxes(
            [&] { QTest::mouseClick(window.buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
        QCOMPARE(boxes, QStringList({ successBox() }));
    }
    const QStringList options = userOptions(queue);
    // 2.5 is cut to "2.0", and the untouched hue master goes out as "00". The monochrome dialog
    // was never opened, yet its state is written too.
    for (const char *expected : { "Cadj=True", "CaColorSpace=0", "CaHr=2.0", "CaHueMaster=00", "Madj=False" })
        QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(expected + (" in " + options.join(' '))));
    // The exact values are for the panel alone; the print system must not receive them.
    QVERIFY(!options.join(' ').contains(QLatin1String("fCaHr")));
    const QByteArray values = readFileBytes(queueValuesFile(queue));
    // The red hue is matched with its line end, so a longer number would not pass. For HueIndex
    // only its presence is asked, not its number.
    QVERIFY2(values.contains("fCaHr=2.5\n") && values.contains("HueIndex="), values.constData());
    // A job printed afterwards carries the adjustment in whole steps (CUPS
    // turns "True" into an IPP boolean).
    const QHash<QString, QString> job = heldJobAttributes(queue);
    QCOMPARE(job.value("Cadj"), QStringLiteral("true"));
    QCOMPARE(job.value("CaHr"), QStringLiteral("2.0"));
    {
        VelDialog window;
        // A new window has to get everything from the stored files, as the first one was destroyed
        // with its block.
        window.printerTab()->queueTable()->setCurrentCell(queueRow(window, queue), 0);
        adjustmentDialog *dialog = window.imagingTab()->colorDialog();
        QString shown;
        // The callback only records the text, and the comparison waits until the dialog is closed:
        // a check failing in here would return before Escape is sent. "hidden" keeps a row that is
        // not shown apart from a wrong number.
        whileOpen([&] {
            shown = dialog->field("CaHr")->isHidden() ? QStringLiteral("hidden") : dialog->field("CaHr")->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(findNamed<QPushButton>(window.imagingTab(), "butAdjustment"), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("2.5"));
    }
    if (queue.endsWith(QLatin1String("-en")))
        removeQueue(queue);
}

// The colour mode is one option shown twice: each group follows the other,
// and the adjustments of the mode that was left are reset.
void TestImaging::colourGroupsFollowEachOther()
{
    VelDialog window;
    window.show();
    window.printerTab()->queueTable()->setCurrentCell(queueRow(window, QStringLiteral("velmora-c4500")), 0);
    auto *basic = findNamed<VelButtonGroup>(window.generalTab(), "butGroupColorModelGeneral");
    auto *imaging = findNamed<VelButtonGroup>(window.imagingTab(), "butGroupColorModelImaging");
    adjustmentDialog *colour = window.imagingTab()->colorDialog();
    monoDialog *mono = window.imagingTab()->monochromeDialog();
    // The adjustment is switched on and saved without opening the dialog. Without this step the
    // "False" expected after the change of mode would hold anyway and prove no reset.
    colour->customBox()->setChecked(true);
    colour->saveSettings();
    // The first change starts in the imaging tab and must reach the general tab; the second below
    // goes the other way.
    QTest::mouseClick(groupButton(imaging, "Black & white"), Qt::LeftButton);
    QCOMPARE(basic->selectedIndex(), 1);
    QCOMPARE(current("ColorModel"), QStringLiteral("Gray"));
    QCOMPARE(current("Cadj"), QStringLiteral("False"));
    // The catalogue and the dialog's own check box are reset together, so a later save cannot
    // bring the old adjustment back.
    QVERIFY(!colour->customBox()->isChecked());

    mono->customBox()->setChecked(true);
    mono->saveSettings();
    // Back to colour from the general tab: now the monochrome adjustment is the one that was left
    // and has to be cleared.
    QTest::mouseClick(groupButton(basic, "Full color"), Qt::LeftButton);
    QCOMPARE(imaging->selectedIndex(), 0);
    QCOMPARE(current("ColorModel"), QStringLiteral("CMYK"));
    QCOMPARE(current("Madj"), QStringLiteral("False"));
    QVERIFY(!mono->customBox()->isChecked());
}

QTEST_MAIN(TestImaging)
#include "tst_imaging.moc"
