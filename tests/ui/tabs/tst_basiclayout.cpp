/*
 * Drives the general and booklet tabs against sample PPD files and checks that widgets, option
 * model and collected values agree. A test loads a PPD as the global currentCatalog, builds a tab,
 * calls refresh() to fill the widgets from that model, then clicks buttons or picks entries and
 * compares the model's current choices with collectValues(). The catalogue must be installed
 * before a tab is refreshed, and the per-test user must exist before load() runs, because the
 * values file lives in that user's directory. Data rows vary the printer model, and groupCases()
 * supplies the button tables shared by the two language tests.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "ui/tabs/booklettab.h"
#include "ui/tabs/generaltab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velbuttongroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QStringList items(ComboBoxEx *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A greyed title has no really dark pixels, so the darkest one tells the two states apart. The
// tests expect a normal title even on a group that is disabled.
bool titleDrawnNormal(VelButtonGroup *group)
{
    return darkestLightness(group->label()) < 100;
}

} // namespace

class TestBasicLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void colourAndDuplexRules_data();
    void colourAndDuplexRules();
    void pageSizeListAndCollection();
    void labelsAfterRefresh();
    void constraintMovesDuplex();
    void layoutTab_data();
    void layoutTab();
    void buttonsFollowTheModelInEveryLanguage_data();
    void buttonsFollowTheModelInEveryLanguage();
    void storedValuesShownInEveryLanguage_data();
    void storedValuesShownInEveryLanguage();

private:
    // Held for the whole run: installing a translator does not hand over ownership, and destroying
    // it would remove its texts from the application.
    std::unique_ptr<QTranslator> m_translator;
    void load(const QString &path);
    std::unique_ptr<ScopedTestUser> m_user;
    // Lives as long as the test object, unlike m_user. The _data functions run before init(), when
    // there is no test user yet, so the PPDs they generate must go here.
    QTemporaryDir m_dir;
};

// The catalogue of the run's locale, as the panel installs it: this test
// runs once per language (see tests/ui/tabs/CMakeLists.txt).
void TestBasicLayout::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestBasicLayout::init()
{
    // Qt Test calls init() before each data row, not just once per function, so values stored by
    // one row cannot reach the next.
    m_user = std::make_unique<ScopedTestUser>();
}

void TestBasicLayout::cleanup()
{
    // The catalogue is taken down while the test user still exists, and the next load() starts
    // with none installed.
    installCurrentCatalog(nullptr);
    m_user.reset();
}

void TestBasicLayout::load(const QString &path)
{
    installCurrentCatalog(loadPPDFile(path));
    QVERIFY(currentCatalog);
    // The name is made under the current test user's directory, so tabs read and write their
    // values there. No file is created here; a test that wants stored values writes it afterwards.
    setActiveValuesFile(m_user->dir() + QStringLiteral("q.cfg"));
}

void TestBasicLayout::colourAndDuplexRules_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("colourUsable");
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<bool>("duplexUsable");

    QTest::newRow("colour model with duplex") << fixturePath("velmora-c4500.ppd") << "CMYK" << true
                                              << "None" << true;
    QTest::newRow("no ColorModel, no Duplex") << fixturePath("velmora-m2000.ppd") << "Gray" << false
                                              << "None" << false;
    // Turning the Gray line into a PPD comment ("*%" starts one) leaves ColorModel with a single
    // choice. The group is then expected to be disabled although the option exists, while duplex
    // stays usable.
    const QString single = variantPpd(m_dir.path(), "velmora-c4500.ppd",
                                      { { "*ColorModel Gray/Black & white:", "*% no grey:" },
                                        { "*DefaultColorModel: CMYK", "*DefaultColorModel: CMYK" } });
    QTest::newRow("ColorModel with one choice") << single << "Gray" << false << "None" << true;
}

void TestBasicLayout::colourAndDuplexRules()
{
    QFETCH(QString, ppd);
    QFETCH(QString, colour);
    QFETCH(bool, colourUsable);
    QFETCH(QString, duplex);
    QFETCH(bool, duplexUsable);
    load(ppd);
    GeneralTab tab(nullptr);
    tab.show();
    tab.refresh();
    tab.enableOptions();
    VelButtonGroup *colourGroup = findNamed<VelButtonGroup>(&tab, "butGroupColorModelGeneral");
    VelButtonGroup *duplexGroup = findNamed<VelButtonGroup>(&tab, "butGroupDuplex");

    // The buttons standing for these choices, whatever the language.
    QVERIFY(colourGroup->choicesAt(colourGroup->selectedIndex()).contains(colour));
    QCOMPARE(colourGroup->isEnabled(), colourUsable);
    QVERIFY(titleDrawnNormal(colourGroup));
    // value(0) gives an empty string for an empty list, so a button without choices fails the
    // comparison instead of reading out of range.
    QCOMPARE(duplexGroup->choicesAt(duplexGroup->selectedIndex()).value(0), duplex);
    QCOMPARE(duplexGroup->isEnabled(), duplexUsable);
    QVERIFY(titleDrawnNormal(duplexGroup));
    // The tab stays available even in the row where both colour and duplex are locked.
    QVERIFY(tab.isAvailable());
}

void TestBasicLayout::pageSizeListAndCollection()
{
    load(fixturePath("velmora-c4500.ppd"));
    QVERIFY(currentCatalog->lookup("PageSize")->hasChoice("Custom"));
    GeneralTab tab(nullptr);
    tab.refresh();
    ComboBoxEx *sizes = findNamed<ComboBoxEx>(&tab, "cmbBxPageSize");
    // The model does have a Custom size, as checked above, but the list must leave it out. That
    // accounts for the one entry fewer in the next comparison.
    QVERIFY(!items(sizes).contains(currentCatalog->lookup("PageSize")->findChoice("Custom")->text()));
    QCOMPARE(items(sizes).size(), currentCatalog->lookup("PageSize")->choiceCount() - 1);

    // Entries are found by the choice name kept as item data, because the visible text depends on
    // the language.
    sizes->setCurrentIndex(sizes->findData("A5"));
    // Button 2 is the short edge one, hence DuplexTumble below; 0 is None and 1 is DuplexNoTumble.
    findNamed<VelButtonGroup>(&tab, "butGroupDuplex")->buttons().at(2)->click();
    const QHash<QString, QString> values = tab.collectValues();
    // One pick in the size list has to set all five size keywords to the same name, here A5.
    for (const char *keyword : { "PageSize", "PageRegion", "ImageableArea", "PaperDimension", "MediaSize" })
        QCOMPARE(values.value(keyword), QStringLiteral("A5"));
    QCOMPARE(values.value("Duplex"), QStringLiteral("DuplexTumble"));
    // Options nobody touched are collected as well, with their current or default values.
    QCOMPARE(values.value("ColorModel"), QStringLiteral("CMYK"));
    QCOMPARE(values.value("Coll"), currentCatalog->lookup("Coll")->defaultValue());
    QCOMPARE(values.value("MediaType"), currentCatalog->lookup("MediaType")->defaultValue());
}

void TestBasicLayout::labelsAfterRefresh()
{
    load(fixturePath("velmora-m2000.ppd"));
    GeneralTab tab(nullptr);
    // Builds the expected label from the tab's own translation context plus a colon, so the
    // comparison holds in whichever language the run uses.
    const auto shown = [](const char *text) { return QCoreApplication::translate("GeneralTab", text) + ':'; };
    QCOMPARE(findNamed<QLabel>(&tab, "lblPageSize")->text(), shown("Media size"));
    // refresh() changes the size label from its initial "Media size" to "Print size", so the order
    // of these checks matters.
    tab.refresh();
    QCOMPARE(findNamed<QLabel>(&tab, "lblPageSize")->text(), shown("Print size"));
    QCOMPARE(findNamed<QLabel>(&tab, "lblInputSlot")->text(), shown("Source"));
    // This title comes from the PPD's option text and not from the application's translations.
    QCOMPARE(findNamed<QLabel>(&tab, "lblMediaType")->text(),
             currentCatalog->lookup("MediaType")->text() + QLatin1Char(':'));
    // No output bins on this model.
    QLabel *binLabel = findNamed<QLabel>(&tab, "lblOutputBin");
    ComboBoxEx *bins = findNamed<ComboBoxEx>(&tab, "cmbBxOutputBin");
    QCOMPARE(binLabel->text(), shown("Destination"));
    QVERIFY(!binLabel->isEnabled());
    QCOMPARE(bins->count(), 0);
    QVERIFY(!bins->isEnabled());
}

void TestBasicLayout::constraintMovesDuplex()
{
    load(fixturePath("velmora-c4500.ppd"));
    GeneralTab tab(nullptr);
    tab.refresh();
    VelButtonGroup *duplex = findNamed<VelButtonGroup>(&tab, "butGroupDuplex");
    duplex->buttons().at(1)->click();
    QCOMPARE(currentCatalog->lookup("Duplex")->currentChoice()->name(), QStringLiteral("DuplexNoTumble"));

    ComboBoxEx *sizes = findNamed<ComboBoxEx>(&tab, "cmbBxPageSize");
    sizes->setCurrentIndex(sizes->findData("A6"));
    // Picking A6 conflicts with long edge duplex. The call returns true because it had to move a
    // selection: button 1 is locked and duplex falls back to None, not to button 2, although that
    // one is still allowed.
    QVERIFY(tab.enableOptions());
    QVERIFY(!duplex->buttons().at(1)->isEnabled());
    QVERIFY(duplex->buttons().at(2)->isEnabled());
    QCOMPARE(duplex->selectedIndex(), 0);
    QCOMPARE(currentCatalog->lookup("Duplex")->currentChoice()->name(), QStringLiteral("None"));
    // A second call finds nothing left to move and returns false, so the result tells whether
    // anything changed.
    QVERIFY(!tab.enableOptions());
    // The locked button says why, in the user's language.
    const QString reason = QCoreApplication::translate("Tab", "Not available with %1")
                               .arg(QCoreApplication::translate("Tab", "%1: %2")
                                        .arg(currentCatalog->lookup("PageSize")->text(),
                                             currentCatalog->lookup("PageSize")->findChoice("A6")->text()));
    QCOMPARE(duplex->buttons().at(1)->accessibleDescription(), reason);
    QVERIFY(duplex->buttons().at(1)->toolTip().endsWith(reason));
}

void TestBasicLayout::layoutTab_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("groupEnabled");
    QTest::addColumn<bool>("foldEnabled");
    // Either feature is enough to make the tab available: the second row has a disabled binding
    // group but a usable fold box. Only the row with neither expects the tab to be unavailable.
    QTest::newRow("booklet binding and fold") << "velmora-c4500.ppd" << true << true << true;
    QTest::newRow("fold only") << "velmora-m2000.ppd" << true << false << true;
    QTest::newRow("neither") << "velmora-vp900.ppd" << false << false << false;
}

void TestBasicLayout::layoutTab()
{
    QFETCH(QString, fixture);
    QFETCH(bool, available);
    QFETCH(bool, groupEnabled);
    QFETCH(bool, foldEnabled);
    load(fixturePath(fixture));
    BookletTab tab(nullptr);
    // Asked before refresh(), so the answer must come from the loaded PPD alone and not from the
    // state of the widgets.
    QCOMPARE(tab.isAvailable(), available);
    tab.refresh();
    VelButtonGroup *booklet = findNamed<VelButtonGroup>(&tab, "butGroupVQBooklet");
    QCheckBox *fold = findNamed<QCheckBox>(&tab, "chkBxFold");
    QCOMPARE(booklet->isEnabled(), groupEnabled);
    QCOMPARE(fold->isEnabled(), foldEnabled);
    if (foldEnabled)
        QCOMPARE(fold->text(), currentCatalog->lookup("Fold")->text());
    if (groupEnabled) {
        booklet->buttons().at(2)->click();
        QCOMPARE(tab.collectValues().value("VQBooklet"), QStringLiteral("Right"));
    }
}

namespace {

struct GroupCase {
    // Serves both as the translation context and as the key that picks the tab to test.
    const char *context;
    const char *group;
    const char *keyword;
    // Per button, in order: the choice it stands for and its English name.
    QList<QPair<QString, QString>> buttons;
};

const QList<GroupCase> &groupCases()
{
    // Static, so the list is built on the first call and the returned reference stays valid for
    // later callers.
    static const QList<GroupCase> cases = {
        { "GeneralTab", "butGroupCol", "Coll", { { "False", "Off" }, { "True", "On" } } },
        { "GeneralTab", "butGroupDuplex", "Duplex",
          { { "None", "Off" }, { "DuplexNoTumble", "Long edge" }, { "DuplexTumble", "Short edge" } } },
        { "GeneralTab", "butGroupColorModelGeneral", "ColorModel", { { "CMYK", "Full color" }, { "Gray", "Black & white" } } },
        { "BookletTab", "butGroupVQBooklet", "VQBooklet",
          { { "None", "Off" }, { "Left", "Left edge binding" }, { "Right", "Right edge binding" } } },
    };
    return cases;
}

// What the PPD's media type list is called in the run's language.
QString mediaTypeTitle(bool translatedPpd)
{
    // Both conditions are needed: a German run expects "Medientyp:" only from the PPD with
    // translations and "Media Type:" from the English one. Languages other than German and French
    // always expect the English title.
    if (translatedPpd && QLocale::system().language() == QLocale::German)
        return QStringLiteral("Medientyp:");
    if (translatedPpd && QLocale::system().language() == QLocale::French)
        return QStringLiteral("Type de support:");
    return QStringLiteral("Media Type:");
}

} // namespace

void TestBasicLayout::buttonsFollowTheModelInEveryLanguage_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<bool>("translatedPpd");
    QTest::newRow("PPD texts in English only") << englishOnlyPpd(m_dir.path(), "velmora-c4500.ppd") << false;
    QTest::newRow("PPD with its own translations") << fixturePath("velmora-c4500.ppd") << true;
}

// Whatever the catalogue calls a button and whatever the PPD calls its
// choice, the selected button is the model's current choice, a click
// selects the button's choice, and the collected value is its name.
void TestBasicLayout::buttonsFollowTheModelInEveryLanguage()
{
    QFETCH(QString, ppd);
    QFETCH(bool, translatedPpd);
    load(ppd);
    GeneralTab basic(nullptr);
    BookletTab layout(nullptr);
    // The tabs are shown because this test sends real mouse events to their buttons further down.
    basic.show();
    layout.show();
    basic.refresh();
    layout.refresh();
    QCOMPARE(findNamed<QLabel>(&basic, "lblMediaType")->text(), mediaTypeTitle(translatedPpd));

    const QHash<QString, Tab *> tabs = { { "GeneralTab", &basic }, { "BookletTab", &layout } };
    for (const GroupCase &test : groupCases()) {
        Tab *tab = tabs.value(QLatin1String(test.context));
        auto *group = findNamed<VelButtonGroup>(tab, test.group);
        vOption *option = currentCatalog->lookup(QLatin1String(test.keyword));
        QVERIFY2(group && option, test.group);
        // Compares the choice itself, not its text: the button's choice must be the very one the
        // model holds as current.
        QCOMPARE(Tab::choiceForButton(group, option, group->selectedIndex()), option->currentChoice());
        // Each group is still at its default when its turn comes, which also shows that the clicks
        // on earlier groups did not disturb it. Duplex, for instance, is checked after Coll has
        // been clicked to True.
        QCOMPARE(tab->collectValues().value(test.keyword), option->defaultChoice()->name());

        for (int i = 0; i < test.buttons.size(); ++i) {
            const QString &choice = test.buttons.at(i).first;
            const QString &english = test.buttons.at(i).second;
            // Found by its accessible name, which does not change with the language.
            QPushButton *button = nullptr;
            // If no name matches, button stays null and the check below fails with the English
            // name as its message.
            for (QPushButton *candidate : group->buttons()) {
                if (candidate->accessibleName() == english)
                    button = candidate;
            }
            QVERIFY2(button, qPrintable(english));
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(option->currentChoice()->name(), choice);
            QCOMPARE(tab->collectValues().value(test.keyword), choice);
            // translate() returns the English source when there is no translation, so this also
            // works in an English run.
            const QString shown = QCoreApplication::translate(test.context, english.toUtf8().constData());
            QVERIFY2(group->label()->text().endsWith(QLatin1Char(' ') + shown), qPrintable(group->label()->text()));
            // A double space would mean that the title was put together with an empty part or a
            // separator too many.
            QVERIFY(!group->label()->text().contains(QLatin1String("  ")));
        }
    }
}

void TestBasicLayout::storedValuesShownInEveryLanguage_data()
{
    // Same two PPDs as above. The translatedPpd column comes along too, but this test has no need
    // to fetch it.
    buttonsFollowTheModelInEveryLanguage_data();
}

void TestBasicLayout::storedValuesShownInEveryLanguage()
{
    QFETCH(QString, ppd);
    load(ppd);
    QVERIFY(ensureSettingsDir());
    // Labels go with short-edge duplex (transparencies take none).
    writeFileBytes(activeValuesFile(), "Coll=False\nDuplex=DuplexTumble\nColorModel=Gray\nVQBooklet=Right\n"
                                       "MediaType=Labels\n");
    GeneralTab basic(nullptr);
    BookletTab layout(nullptr);
    basic.refresh();
    layout.refresh();
    const QHash<QString, QString> expected = { { "Coll", "False" }, { "Duplex", "DuplexTumble" },
                                               { "ColorModel", "Gray" }, { "VQBooklet", "Right" } };
    for (const GroupCase &test : groupCases()) {
        // QByteArray makes this a comparison of contents; two plain char pointers would compare
        // addresses. The cast gives both branches the common type Tab pointer.
        Tab *tab = test.context == QByteArray("GeneralTab") ? static_cast<Tab *>(&basic) : &layout;
        auto *group = findNamed<VelButtonGroup>(tab, test.group);
        const vOption *option = currentCatalog->lookup(QLatin1String(test.keyword));
        const QString choice = expected.value(test.keyword);
        QCOMPARE(option->currentChoice()->name(), choice);
        QCOMPARE(group->choicesAt(group->selectedIndex()).value(0), choice);
    }
    auto *mediaType = findNamed<ComboBoxEx>(&basic, "cmbBxMediaType");
    // The list shows the PPD's text, which may be translated, while the value collected below is
    // the untranslated name Labels.
    QCOMPARE(mediaType->currentText(), currentCatalog->lookup("MediaType")->findChoice("Labels")->text());
    const QHash<QString, QString> values = basic.collectValues();
    QCOMPARE(values.value("Coll"), QStringLiteral("False"));
    QCOMPARE(values.value("Duplex"), QStringLiteral("DuplexTumble"));
    QCOMPARE(values.value("ColorModel"), QStringLiteral("Gray"));
    QCOMPARE(values.value("MediaType"), QStringLiteral("Labels"));
}

// Provides main() with the application object that widgets need. The moc include follows because a
// class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestBasicLayout)
#include "tst_basiclayout.moc"
