/*
 * Tests the general and the booklet tab on their own, without the main window, against catalogues
 * loaded from fixture PPD files. A test loads a PPD into the global currentCatalog, builds a tab,
 * calls refresh() and then works its widgets, found by accessible name. Results are read from the
 * widgets, from the catalogue or from collectValues(). The load has to come before refresh(),
 * which takes the model's texts and choices from the catalogue.
 */
#include "app/settingsfiles.h"
#include "model/optionmodel.h"
#include "model/ppdloader.h"
#include "tabs/booklettab.h"
#include "tabs/generaltab.h"
#include "testsupport.h"
#include "widgets/comboboxex.h"
#include "widgets/velbuttongroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList items(ComboBoxEx *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Measures the drawn pixels instead of asking isEnabled(), so a title can be required to look
// normal even while its group is disabled.
bool titleDrawnNormal(VelButtonGroup *group)
{
    return darkestLightness(group->label()) < 100;
}

} // namespace

// Qt Test runs the private slots in order, and init() and cleanup() surround each data row, so no
// catalogue or user is carried from one row to the next.
class TestBasicLayout : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void colourAndDuplexRules_data();
    void colourAndDuplexRules();
    void pageSizeListAndCollection();
    void labelsAfterRefresh();
    void constraintMovesDuplex();
    void layoutTab_data();
    void layoutTab();

private:
    void load(const QString &path);
    std::unique_ptr<ScopedTestUser> m_user;
    // Lives as long as the test object, because the data rows keep the path of a PPD written into
    // it.
    QTemporaryDir m_dir;
};

void TestBasicLayout::init()
{
    m_user = std::make_unique<ScopedTestUser>();
}

void TestBasicLayout::cleanup()
{
    // The catalogue is cleared while the test user still exists, the reverse of the order in which
    // they were set up.
    installCurrentCatalog(nullptr);
    m_user.reset();
}

void TestBasicLayout::load(const QString &path)
{
    installCurrentCatalog(loadPPDFile(path));
    QVERIFY(currentCatalog);
    setActiveValuesFile(m_user->dir() + QStringLiteral("q.cfg"));
}

void TestBasicLayout::colourAndDuplexRules_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("colourUsable");
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<bool>("duplexUsable");

    QTest::newRow("colour model with duplex") << fixturePath("velmora-c4500.ppd") << "Full color" << true
                                              << "Off" << true;
    // Missing options still show a selection: both groups stand on a fixed choice and are
    // disabled.
    QTest::newRow("no ColorModel, no Duplex") << fixturePath("velmora-m2000.ppd") << "Black & white" << false
                                              << "Off" << false;
    // The Gray line becomes a PPD comment, since "*%" starts one, and that choice disappears. With
    // one choice left the colour group is expected to behave as if the option were missing, while
    // Duplex stays usable.
    const QString single = variantPpd(m_dir.path(), "velmora-c4500.ppd",
                                      { { "*ColorModel Gray/Black & white:", "*% no grey:" },
                                        { "*DefaultColorModel: CMYK", "*DefaultColorModel: CMYK" } });
    QTest::newRow("ColorModel with one choice") << single << "Black & white" << false << "Off" << true;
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

    QCOMPARE(colourGroup->selectedName(), colour);
    QCOMPARE(colourGroup->isEnabled(), colourUsable);
    // Holds in the rows where the group is disabled too: the buttons may be greyed out, the title
    // may not.
    QVERIFY(titleDrawnNormal(colourGroup));
    QCOMPARE(duplexGroup->selectedName(), duplex);
    QCOMPARE(duplexGroup->isEnabled(), duplexUsable);
    QVERIFY(titleDrawnNormal(duplexGroup));
    QVERIFY(tab.isAvailable());
}

void TestBasicLayout::pageSizeListAndCollection()
{
    load(fixturePath("velmora-c4500.ppd"));
    // Makes sure that the PPD offers Custom, so that its absence from the list below means it was
    // left out on purpose.
    QVERIFY(currentCatalog->lookup("PageSize")->hasChoice("Custom"));
    GeneralTab tab(nullptr);
    tab.refresh();
    ComboBoxEx *sizes = findNamed<ComboBoxEx>(&tab, "cmbBxPageSize");
    QVERIFY(!items(sizes).contains(currentCatalog->lookup("PageSize")->findChoice("Custom")->text()));
    // Exactly one entry fewer than the model has, so nothing besides Custom is dropped.
    QCOMPARE(items(sizes).size(), currentCatalog->lookup("PageSize")->choiceCount() - 1);

    sizes->setCurrentIndex(sizes->findText("A5"));
    findNamed<VelButtonGroup>(&tab, "butGroupDuplex")->buttons().at(2)->click();
    const QHash<QString, QString> values = tab.collectValues();
    // One selection in the size list is collected under five keywords, which must not drift apart.
    for (const char *keyword : { "PageSize", "PageRegion", "ImageableArea", "PaperDimension", "MediaSize" })
        QCOMPARE(values.value(keyword), QStringLiteral("A5"));
    QCOMPARE(values.value("Duplex"), QStringLiteral("DuplexTumble"));
    QCOMPARE(values.value("ColorModel"), QStringLiteral("CMYK"));
    // Options that were not touched are still collected, with their defaults.
    QCOMPARE(values.value("Coll"), currentCatalog->lookup("Coll")->defaultValue());
    QCOMPARE(values.value("MediaType"), currentCatalog->lookup("MediaType")->defaultValue());
}

void TestBasicLayout::labelsAfterRefresh()
{
    load(fixturePath("velmora-m2000.ppd"));
    GeneralTab tab(nullptr);
    // Before refresh() the label has its built-in text; afterwards it follows the loaded model.
    QCOMPARE(findNamed<QLabel>(&tab, "lblPageSize")->text(), QStringLiteral("Media size:"));
    tab.refresh();
    QCOMPARE(findNamed<QLabel>(&tab, "lblPageSize")->text(), QStringLiteral("Print size:"));
    QCOMPARE(findNamed<QLabel>(&tab, "lblInputSlot")->text(), QStringLiteral("Source:"));
    QCOMPARE(findNamed<QLabel>(&tab, "lblMediaType")->text(),
             currentCatalog->lookup("MediaType")->text() + QLatin1Char(':'));
    // No output bins on this model.
    QLabel *binLabel = findNamed<QLabel>(&tab, "lblOutputBin");
    // When the option is missing, the label keeps a text but is disabled, and the list is empty
    // and disabled instead of showing entries of an earlier model.
    ComboBoxEx *bins = findNamed<ComboBoxEx>(&tab, "cmbBxOutputBin");
    QCOMPARE(binLabel->text(), QStringLiteral("Destination:"));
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
    // The click reaches the model at once: the next line reads the new choice without collecting
    // values first.
    duplex->buttons().at(1)->click();
    QCOMPARE(currentCatalog->lookup("Duplex")->currentChoice()->name(), QStringLiteral("DuplexNoTumble"));

    ComboBoxEx *sizes = findNamed<ComboBoxEx>(&tab, "cmbBxPageSize");
    sizes->setCurrentIndex(sizes->findText("A6"));
    // Returns true because the A6 size blocks DuplexNoTumble and the pass had to move Duplex to
    // None. Group and model must both show the move.
    QVERIFY(tab.enableOptions());
    QVERIFY(!duplex->buttons().at(1)->isEnabled());
    // The other duplex choice stays open, so the constraint disables single buttons and not the
    // whole group.
    QVERIFY(duplex->buttons().at(2)->isEnabled());
    QCOMPARE(duplex->selectedName(), QStringLiteral("Off"));
    QCOMPARE(currentCatalog->lookup("Duplex")->currentChoice()->name(), QStringLiteral("None"));
    // A second pass finds nothing left to move and returns false, so a caller that repeats until
    // false comes to an end.
    QVERIFY(!tab.enableOptions());
}

void TestBasicLayout::layoutTab_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("groupEnabled");
    QTest::addColumn<bool>("foldEnabled");
    // In these rows the tab is available exactly when the booklet group or the fold box is usable.
    QTest::newRow("booklet binding, no fold") << "velmora-c4500.ppd" << true << true << false;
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
    // Asked before refresh(), so availability has to come from the catalogue and not from filled
    // widgets.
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

// QTEST_MAIN creates the application object that widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBasicLayout)
#include "tst_basiclayout.moc"
