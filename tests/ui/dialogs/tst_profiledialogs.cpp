/*
 * Drives the profile dialogs of the main window like a user, from saving through export and
 * import, then compares the profile files, the tabs and the queue's stored options with what
 * should be there. One folder of model PPDs, named in OPTIDESK_MODEL_PPD_DIR, serves the whole
 * run, while each data row gets a fresh window session. Several tests first put profiles on disk,
 * through saveProfile or as raw bytes, and only then open the window, so that the dialog finds
 * them. The summary tree is flattened into strings, which lets a row state its expectation as
 * plain data. Some rows need folders that the test command prepares and fail with a message when
 * these are absent.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/dialogs/profiledialogs.h"
#include "core/profilefiles.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

// Qt Test runs the private slots in the order declared here, with init and cleanup around each
// data row. A slot ending in _data supplies the rows for the slot of the same name without the
// suffix, so the two must be renamed together.
class TestProfileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okFollowsTheNameRules_data();
    void okFollowsTheNameRules();
    void saveAsStoresTheTabs();
    void twentySixthProfileIsRefused();
    void editRenamesAndDescribes();
    void firstOpenShowsFactoryDefault();
    void savedProfileLoadsOnAnotherVisit_data();
    void savedProfileLoadsOnAnotherVisit();
    void summarySections_data();
    void summarySections();
    void deletingTheCurrentProfileSelectsFactoryDefault();
    void exportThenImport();
    void importRefusals_data();
    void importRefusals();
    void secretsStayInThePrivateFolder();
    void plantedModelPpdsAreNotRead_data();
    void plantedModelPpdsAreNotRead();
    void exportNeverReplacesAnotherAccountsFile_data();
    void exportNeverReplacesAnotherAccountsFile();

private:
    // The window belongs to the session: use the pointer only until closeWindow or cleanup.
    VelDialog *openWindow(const QString &queue);
    // Held for the whole run, because a QTranslator takes itself out of the application when it is
    // destroyed and the expected texts would then fall back to the source language.
    std::unique_ptr<QTranslator> m_translator;
    // One session for each row; null between cleanup and the next init.
    std::unique_ptr<WindowSession> m_session;
    // Holds the copied model PPDs. It is deleted with the test object, so the path in the
    // environment stays valid for every test.
    QTemporaryDir m_models;
};

// Also run under German (tests/ui/dialogs/CMakeLists.txt).
void TestProfileDialogs::initTestCase()
{
    // Has to come before the _data slots run, since these already translate their expected texts
    // through dialogText.
    m_translator = installSystemCatalogue();
    // The model PPDs of the summaries, under the names profiles derive.
    static const char *const models[][2] = { { "velmora-c4500.ppd", "Velmora_C4500.ppd" },
                                             { "velmora-vp900.ppd", "Velmora_VP900.ppd" } };
    // A profile with the line [Velmora C4500] leads to Velmora_C4500.ppd: the blank becomes an
    // underscore. If a copy fails, initTestCase fails and Qt Test runs none of the tests.
    for (const auto &pair : models)
        QVERIFY(QFile::copy(fixturePath(QLatin1String(pair[0])), m_models.filePath(QLatin1String(pair[1]))));
    // plantedModelPpdsAreNotRead points this variable elsewhere for a row and puts it back, so the
    // other tests can rely on the value set here.
    qputenv("OPTIDESK_MODEL_PPD_DIR", QFile::encodeName(m_models.path()));
}

void TestProfileDialogs::init()
{
    // The new session is built before the assignment would drop an old one. As cleanup has already
    // emptied the pointer, two sessions do not overlap.
    m_session = std::make_unique<WindowSession>();
}

void TestProfileDialogs::cleanup()
{
    // Drops the values file a test may have made active, so that the next test does not read from
    // it.
    setActiveValuesFile(QString());
    m_session.reset();
}

VelDialog *TestProfileDialogs::openWindow(const QString &queue)
{
    return m_session->open(queue);
}

void TestProfileDialogs::okFollowsTheNameRules_data()
{
    QTest::addColumn<QString>("name");
    // A length, not a text: the test fills the description with that many letters. The last column
    // is the state OK should then have.
    QTest::addColumn<int>("description");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "Office A4" << 10 << true;
    QTest::newRow("semicolon") << "Office;A4" << 10 << false;
    // The queue itself is written velmora-m2000, so this row also covers that case makes no
    // difference.
    QTest::newRow("a queue's name") << "VELMORA-M2000" << 10 << false;
    // Refused in every language the test runs under, not just in a German one.
    QTest::newRow("reserved German name") << "Werkseinstellung" << 10 << false;
    // Lower case, a leading blank and a doubled blank still count as the reserved "Factory
    // Default".
    QTest::newRow("reserved, spaced") << " factory  default" << 10 << false;
    QTest::newRow("1024-character description") << "Office A4" << 1024 << true;
    QTest::newRow("1025-character description") << "Office A4" << 1025 << false;
}

// OK of "Save As..." is on exactly while the name and description may be
// stored; a name typed past 251 characters is cut.
void TestProfileDialogs::okFollowsTheNameRules()
{
    QFETCH(QString, name);
    QFETCH(int, description);
    QFETCH(bool, ok);
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    QTest::mouseClick(window->saveAs(), Qt::LeftButton);
    ProfileSaveDialog *dialog = window->profileSaveDialog();
    // The click returns while the dialog is open, so the test can go on to work its fields
    // directly.
    QVERIFY(dialog->isVisible());
    QPushButton *okButton = dialog->buttons()->button(QDialogButtonBox::Ok);
    // Nothing has been typed yet, and an empty name may not be stored.
    QVERIFY(!okButton->isEnabled());
    QTest::keyClicks(dialog->nameField(), name);
    dialog->descriptionField()->setPlainText(QString(description, QLatin1Char('d')));
    QCOMPARE(okButton->isEnabled(), ok);
    // Only the name is at fault in this row, as its description has just 10 characters.
    // "Office;A4" becomes "OfficeA4", and OK has to follow at once without the dialog being
    // reopened.
    if (name.contains(QLatin1Char(';'))) {
        // Taking the semicolon out again enables OK.
        dialog->nameField()->setText(QString(name).remove(QLatin1Char(';')));
        QVERIFY(okButton->isEnabled());
    }
    // Emptied first because keyClicks adds to the text already there. Of the 260 letters typed
    // next, the field keeps 251 and drops the last nine.
    dialog->nameField()->setText(QString());
    QTest::keyClicks(dialog->nameField(), QString(260, QLatin1Char('n')));
    QCOMPARE(dialog->nameField()->text().size(), kMaxProfileNameLength);
}

// "Save As..." with a two-line description writes the tabs' values; the
// profile is listed and the dialog closes.
void TestProfileDialogs::saveAsStoresTheTabs()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    // The queue starts at A4, so A5 in the file can only have come from the tab.
    choose(widget<ComboBoxEx>(*window, "cmbBxPageSize"), "A5");
    QTest::mouseClick(window->saveAs(), Qt::LeftButton);
    ProfileSaveDialog *dialog = window->profileSaveDialog();
    QTest::keyClicks(dialog->nameField(), QStringLiteral("Office A5"));
    dialog->descriptionField()->setPlainText(QStringLiteral("Letterhead\nTray 2"));
    // The helper runs the click and returns the boxes it raised as "title|text". An empty list
    // means that saving raised no message, not even one of success.
    const QStringList boxes = answerMessageBoxes(
        [&] { QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(listProfiles(), QStringList({ "Office A5" }));
    const QByteArray file = readFileBytes(profilePath(QStringLiteral("Office A5")));
    // The section line names the model, not the queue. The line break of the description is stored
    // as a backslash and an n, which keeps the entry on one line; in this literal that pair is the
    // doubled backslash, while the plain \n ends a line.
    QVERIFY2(file.startsWith("[Profile]\n[Velmora C4500]\nProfileDescription=Letterhead\\nTray 2\n"), file.constData());
    // The line breaks on both sides tie the match to a whole line, so a longer key ending in
    // PageSize or a longer value would not pass.
    QVERIFY2(file.contains("\nPageSize=A5\n"), file.constData());
    // Installed options are never part of a profile.
    QVERIFY(!file.contains("Option18="));
}

// Fills the list up to kMaxProfiles, p0 to p24 for a limit of 25. The refusal is expected on the
// click on "Save As..." itself, before the user has typed a name in vain.
void TestProfileDialogs::twentySixthProfileIsRefused()
{
    QVERIFY(ensureSettingsDir());
    for (int i = 0; i < kMaxProfiles; ++i)
        QVERIFY(saveProfile(QStringLiteral("p%1").arg(i), QString(), ValueHash()));
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(window->saveAs(), Qt::LeftButton); });
    // The message spells the number out, so changing kMaxProfiles also means changing this text
    // and its translations.
    QCOMPARE(boxes,
             QStringList({ QCoreApplication::translate("ProfileSaveDialog", "Save Profile") + QLatin1Char('|')
                           + QCoreApplication::translate(
                               "ProfileSaveDialog",
                               "The profile could not be added. A maximum profile count of 25 has been reached.") }));
    QVERIFY(!window->profileSaveDialog()->isVisible());
    QCOMPARE(listProfiles().size(), kMaxProfiles);
}

// The edit dialog renames and re-describes; a name no profile may have
// keeps OK off.
void TestProfileDialogs::editRenamesAndDescribes()
{
    QVERIFY(ensureSettingsDir());
    ValueHash values;
    values.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    QVERIFY(saveProfile(QStringLiteral("Office A5"), QStringLiteral("old"), values));
    // Works without a main window: setProfile hands over the name and description, and the outcome
    // is read from the profile files.
    ProfileEditDialog dialog(nullptr);
    dialog.setProfile(QStringLiteral("Office A5"), profileDescription(QStringLiteral("Office A5")));
    dialog.show();
    QPushButton *ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    // The unchanged name has to be accepted although a profile of that name exists, because it is
    // the very one being edited.
    QVERIFY(ok->isEnabled());
    // A profile is stored as a file under its name, and a slash would split that name into a
    // folder and a file.
    dialog.nameField()->setText(QStringLiteral("Office/A5"));
    QVERIFY(!ok->isEnabled());
    dialog.nameField()->setText(QStringLiteral("Office A5 letterhead"));
    dialog.descriptionField()->setPlainText(QStringLiteral("new\ntext"));
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Comparing the whole list also shows that the rename left nothing behind under the old name.
    QCOMPARE(listProfiles(), QStringList({ "Office A5 letterhead" }));
    QCOMPARE(profileDescription(QStringLiteral("Office A5 letterhead")), QStringLiteral("new\ntext"));
    // setProfile was given only the name and description, so finding A5 here proves that the
    // rename carried the stored values along.
    loadProfile(QStringLiteral("Office A5 letterhead"));
    QCOMPARE(readValue(QStringLiteral("PageSize")), QStringLiteral("A5"));
}


namespace {

// Looks up an expected text in the dialog's own translation context, so the comparisons hold in
// any language of the run. Without a translation, translate returns the source text.
QString dialogText(const char *text)
{
    return QCoreApplication::translate("ProfileDialog", text);
}

// The summary tree as "Section" and "Section/Label=Text" lines.
QStringList summaryLines(QTreeWidget *tree)
{
    // A section "Basic" whose child has the columns "Print size" and "A4" gives "Basic" and then
    // "Basic/Print size=A4". Two levels are read, and a value of several lines stays one entry
    // with its line breaks inside.
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *section = tree->topLevelItem(i);
        lines << section->text(0);
        for (int j = 0; j < section->childCount(); ++j)
            lines << section->text(0) + '/' + section->child(j)->text(0) + '=' + section->child(j)->text(1);
    }
    return lines;
}

// Keeps the order of the tree, so comparing the result checks which sections are shown as well as
// their sequence.
QStringList sections(QTreeWidget *tree)
{
    QStringList headings;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        headings << tree->topLevelItem(i)->text(0);
    return headings;
}

} // namespace

// The first opening shows "Factory Default" with the queue's defaults;
// it can be neither edited nor deleted.
void TestProfileDialogs::firstOpenShowsFactoryDefault()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    QTest::mouseClick(window->profiles(), Qt::LeftButton);
    ProfileDialog *dialog = window->profileDialog();
    QVERIFY(dialog->isVisible());
    // "Factory Default" takes row 0, and the stored profiles follow from row 1. The tests below
    // count on this when they select a row by number.
    QCOMPARE(dialog->table()->currentRow(), 0);
    QCOMPARE(dialog->table()->item(0, 0)->text(), dialogText("Factory Default"));
    QVERIFY(!dialog->editButton()->isEnabled());
    QVERIFY(!dialog->deleteButton()->isEnabled());
    QVERIFY(dialog->saveButton()->isEnabled());
    const QStringList lines = summaryLines(dialog->summaryTree());
    // Looked up after the window has opened the queue, since the expected text is the one that
    // queue's PPD gives the choice A4.
    const QString a4 = currentCatalog->lookup("PageSize")->findChoice("A4")->text();
    QVERIFY2(lines.contains(dialogText("Basic") + '/' + dialogText("Print size") + '=' + a4), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(dialogText("Publishing") + '/' + dialogText("Cover mode") + '=' + dialogText("Off")));
    QVERIFY(lines.contains("Printgate/Printgate=" + dialogText("Off")));
    dialog->close();
}

// Saved on one visit, loaded on the next with OK: the tabs show the
// profile's values, Apply writes them, and Cancel leaves the profile file
// as it was.
void TestProfileDialogs::savedProfileLoadsOnAnotherVisit_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("PPD with its own translations") << "velmora-c4500";
    QTest::newRow("PPD texts in English only") << "velmora-c4500-en";
}

void TestProfileDialogs::savedProfileLoadsOnAnotherVisit()
{
    QFETCH(QString, queue);
    QTemporaryDir dir;
    // The English-only row needs a queue of its own, with a PPD derived in `dir` from the one of
    // velmora-c4500. The other row uses the fixture's queue and must not remove it.
    if (queue.endsWith(QLatin1String("-en")))
        addQueue(queue, englishOnlyPpd(dir.path(), QStringLiteral("velmora-c4500.ppd")));
    // A failing check returns from the function at once, so the added queue is removed by a guard
    // rather than at the end. The window is closed first, because it has that queue open. The
    // guard is declared after `dir` and therefore runs before the folder is deleted.
    const auto removeAdded = qScopeGuard([&] {
        m_session->closeWindow();
        if (queue.endsWith(QLatin1String("-en")))
            removeQueue(queue);
    });
    {
        // First visit. The block keeps its window and dialog pointers from being used after
        // closeWindow.
        VelDialog *window = openWindow(queue);
        choose(widget<ComboBoxEx>(*window, "cmbBxPageSize"), "A5");
        click(widget<VelCheckBoxButton>(*window, "chkButWatermark"));
        choose(widget<ComboBoxEx>(*window, "cmbBxTrap"), "Strong");
        QTest::mouseClick(window->saveAs(), Qt::LeftButton);
        ProfileSaveDialog *save = window->profileSaveDialog();
        QTest::keyClicks(save->nameField(), QStringLiteral("Office A5"));
        save->descriptionField()->setPlainText(QStringLiteral("Letterhead\nTray 2"));
        QTest::mouseClick(save->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(!save->isVisible());
        m_session->closeWindow(); // closed without Apply
    }
    // Taken before the second visit as the reference for the last check: loading, Apply and Cancel
    // must leave these bytes alone.
    const QByteArray profile = readFileBytes(profilePath(QStringLiteral("Office A5")));
    VelDialog *window = openWindow(queue);
    auto *sizes = widget<ComboBoxEx>(*window, "cmbBxPageSize");
    // Back at A4, since the first window was closed without Apply. The A5 expected further down
    // can therefore come only from the profile.
    QCOMPARE(sizes->currentData().toString(), QStringLiteral("A4"));
    QTest::mouseClick(window->profiles(), Qt::LeftButton);
    ProfileDialog *dialog = window->profileDialog();
    const int row = dialog->table()->findItems(QStringLiteral("Office A5"), Qt::MatchExactly).value(0)->row();
    dialog->table()->setCurrentCell(row, 0);
    QVERIFY(dialog->editButton()->isEnabled());
    const QStringList lines = summaryLines(dialog->summaryTree());
    // The stored backslash and n have become a real line break again.
    QVERIFY2(lines.contains(dialogText("Profiles") + '/' + dialogText("Description") + "=Letterhead\nTray 2"), qPrintable(lines.join('\n')));
    // The watermark button is kept under the key Wren, so the expected text is that option's
    // choice True in the current catalogue.
    QVERIFY(lines.contains(dialogText("Watermark") + '/' + dialogText("Watermark") + '='
                           + currentCatalog->lookup("Wren")->findChoice("True")->text()));
    QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(sizes->currentData().toString(), QStringLiteral("A5"));
    QVERIFY(widget<VelCheckBoxButton>(*window, "chkButWatermark")->isChecked());
    QCOMPARE(widget<ComboBoxEx>(*window, "cmbBxTrap")->currentData().toString(), QStringLiteral("Strong"));
    const QStringList boxes = answerMessageBoxes(
        [&] { QTest::mouseClick(window->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ successBox() }));
    QCOMPARE(userOptionValues(queue).value("PageSize"), QStringLiteral("A5"));
    QCOMPARE(userOptionValues(queue).value("Wren"), QStringLiteral("True"));
    QCOMPARE(userOptionValues(queue).value("Trap"), QStringLiteral("Strong"));
    QTest::mouseClick(window->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(readFileBytes(profilePath(QStringLiteral("Office A5"))), profile);
}

void TestProfileDialogs::summarySections_data()
{
    // `content` is the raw profile file, `headings` the full list of sections in order, and `line`
    // one summary line that has to be among the others.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("line");
    // Shared by the first three rows, so their different results come from the model line alone.
    // Duplex=Nonsense is there to be a choice the model's PPD does not know.
    const QByteArray values = "PageSize=A5\nDuplex=Nonsense\nWren=True\nTsav=Off\nVxCoverModeEnabled=True\n";
    QTest::newRow("full-featured model")
        << "[Profile]\n[Velmora C4500]\nProfileDescription=two\\nlines\n" + values
        << QStringList({ dialogText("Profiles"), dialogText("Basic"), dialogText("Imaging"), dialogText("Publishing"), dialogText("Watermark"), "Printgate" })
        << dialogText("Basic") + '/' + dialogText("Duplex") + "=ERROR 1";
    // The same values give only three sections here: Publishing, Watermark and Printgate are left
    // out for this model line.
    QTest::newRow("second print language")
        << "[Profile]\n[Velmora VP900 VPSL]\nProfileDescription=x\n" + values
        << QStringList({ dialogText("Profiles"), dialogText("Basic"), dialogText("Imaging") }) << dialogText("Profiles") + '/' + dialogText("Description") + "=x";
    // No Velmora_Z9.ppd was copied to the model folder. The sections still appear, but the value
    // A5 has no PPD to take its text from.
    QTest::newRow("model PPD missing")
        << "[Profile]\n[Velmora Z9]\nProfileDescription=x\n" + values
        << QStringList({ dialogText("Profiles"), dialogText("Basic"), dialogText("Imaging"), dialogText("Publishing"), dialogText("Watermark"), "Printgate" })
        << dialogText("Basic") + '/' + dialogText("Print size") + "=ERROR 3";
    // The slashes and dots must not lead the search away from the model folder. The result is the
    // same ERROR 3 as for a model without a PPD.
    QTest::newRow("model line leading out of the folder")
        << QByteArray("[Profile]\n[Velmora/../../../etc/cups/ppd/x]\nProfileDescription=x\nPageSize=A5\n")
        << QStringList({ dialogText("Profiles"), dialogText("Basic"), "Printgate" }) << dialogText("Basic") + '/' + dialogText("Print size") + "=ERROR 3";
    // NoSuchKey yields neither a line nor a section, and the empty description leaves out the
    // "Profiles" section. Only PGT_enabled=ON is left to show.
    QTest::newRow("key no tab knows")
        << QByteArray("[Profile]\n[Velmora C4500]\nProfileDescription=\nNoSuchKey=1\nPGT_enabled=ON\n")
        << QStringList({ "Printgate" }) << "Printgate/Printgate=" + dialogText("On");
}

// What the summary shows of hand-written profiles.
void TestProfileDialogs::summarySections()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, headings);
    QFETCH(QString, line);
    // The folder has to exist before the file is written by hand, and the file before the dialog
    // opens and lists it.
    QVERIFY(ensureSettingsDir());
    writeFileBytes(profilePath(QStringLiteral("Hand made")), content);
    // The window has a C4500 queue in every row, while the profile may name another model: the
    // summary has to follow the profile.
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    QTest::mouseClick(window->profiles(), Qt::LeftButton);
    ProfileDialog *dialog = window->profileDialog();
    dialog->table()->setCurrentCell(1, 0);
    QCOMPARE(sections(dialog->summaryTree()), headings);
    const QStringList lines = summaryLines(dialog->summaryTree());
    QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
    dialog->close();
}

// Two profiles are stored so that the selection could go astray. When B in row 2 is gone, it has
// to jump to row 0 and not to the neighbour A in row 1.
void TestProfileDialogs::deletingTheCurrentProfileSelectsFactoryDefault()
{
    QVERIFY(ensureSettingsDir());
    QVERIFY(saveProfile(QStringLiteral("A"), QString(), ValueHash()));
    QVERIFY(saveProfile(QStringLiteral("B"), QString(), ValueHash()));
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    QTest::mouseClick(window->profiles(), Qt::LeftButton);
    ProfileDialog *dialog = window->profileDialog();
    dialog->table()->setCurrentCell(2, 0);
    QCOMPARE(dialog->table()->item(2, 0)->text(), QStringLiteral("B"));
    // Clicked without answerMessageBoxes: deletion is expected to happen at once, as a modal
    // question would hold the test up here.
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    QCOMPARE(dialog->table()->rowCount(), 2);
    QCOMPARE(dialog->table()->currentRow(), 0);
    QVERIFY(!dialog->deleteButton()->isEnabled());
    QCOMPARE(listProfiles(), QStringList({ "A" }));
    dialog->close();
}

// A profile exported to a file of the user's choice comes back whole by
// Import..., listed and selected.
void TestProfileDialogs::exportThenImport()
{
    QVERIFY(ensureSettingsDir());
    ValueHash values;
    values.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    QVERIFY(saveProfile(QStringLiteral("Office A5"), QStringLiteral("two\nlines"), values));
    const QByteArray saved = readFileBytes(profilePath(QStringLiteral("Office A5")));
    QTemporaryDir elsewhere;
    const QString shared = elsewhere.filePath(QStringLiteral("Office A5.cfg"));
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    QTest::mouseClick(window->profiles(), Qt::LeftButton);
    ProfileDialog *dialog = window->profileDialog();
    // "Factory Default" is selected at first, and it has no profile file to export.
    QVERIFY(!dialog->exportButton()->isEnabled());
    // Takes the place of the file chooser; `save` tells an export from an import, and the wrong
    // kind of request gets an empty path. The lambda refers to the local `shared`, so the dialog
    // must not ask for a file once this test has returned.
    dialog->setFilePicker([&](bool save, const QString &) { return save ? shared : QString(); });
    dialog->table()->setCurrentCell(1, 0);
    QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(dialog->exportButton(), Qt::LeftButton); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    // Equal byte for byte, because this profile holds none of the keys that an export leaves out.
    QCOMPARE(readFileBytes(shared), saved);
    // Private unless the user opens it up.
    QCOMPARE(QFile::permissions(shared), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // Frees the name: with the profile still there, the import would be refused as a duplicate.
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    QVERIFY(listProfiles().isEmpty());
    dialog->setFilePicker([&](bool save, const QString &) { return save ? QString() : shared; });
    boxes = answerMessageBoxes([&] { QTest::mouseClick(dialog->importButton(), Qt::LeftButton); });
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    QCOMPARE(listProfiles(), QStringList({ "Office A5" }));
    QCOMPARE(readFileBytes(profilePath(QStringLiteral("Office A5"))), saved);
    QCOMPARE(dialog->table()->item(dialog->table()->currentRow(), 0)->text(), QStringLiteral("Office A5"));
    dialog->close();
}

void TestProfileDialogs::importRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // How many profiles, p0 upwards, are stored before the import. The same number must be there
    // afterwards.
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("message");
    // Well formed, so the rows using it unchanged are refused for the name or the count alone. The
    // profile's name is taken from the file name without ".cfg".
    const QByteArray profile("[Profile]\n[Velmora C4500]\nProfileDescription=\nPageSize=A5\n");
    QTest::newRow("not a profile") << "notes.cfg" << QByteArray("PageSize=A5\n") << 0
                                   << dialogText("This file is not a profile.");
    QTest::newRow("a queue's name") << "velmora-c4500.cfg" << profile << 0
                                    << dialogText("\"%1\" cannot be used as a profile name.").arg("velmora-c4500");
    QTest::newRow("reserved name") << "Werkseinstellung.cfg" << profile << 0
                                   << dialogText("\"%1\" cannot be used as a profile name.").arg("Werkseinstellung");
    // With `existing` at 1 the test stores just p0, the name this file would bring.
    QTest::newRow("already there") << "p0.cfg" << profile << 1
                                   << dialogText("A profile named \"%1\" already exists.").arg("p0");
    QTest::newRow("26th profile") << "Office.cfg" << profile << kMaxProfiles
                                  << dialogText("The profile could not be added. A maximum profile count of 25 has "
                                                "been reached.");
    // Begins as a good profile, so only its size speaks against it: 1100 KiB of filling is already
    // more than the 1024 KiB of 1 MiB.
    QTest::newRow("over 1 MiB") << "Big.cfg" << profile + QByteArray(1100 * 1024, 'x') << 0
                                << dialogText("The file could not be read.");
}

// Every refusal says why, and adds nothing.
void TestProfileDialogs::importRefusals()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, existing);
    QFETCH(QString, message);
    QVERIFY(ensureSettingsDir());
    for (int i = 0; i < existing; ++i)
        QVERIFY(saveProfile(QStringLiteral("p%1").arg(i), QString(), ValueHash()));
    QTemporaryDir elsewhere;
    writeFileBytes(elsewhere.filePath(file), content);
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    QTest::mouseClick(window->profiles(), Qt::LeftButton);
    ProfileDialog *dialog = window->profileDialog();
    dialog->setFilePicker([&](bool, const QString &) { return elsewhere.filePath(file); });
    const QStringList boxes =
        answerMessageBoxes([&] { QTest::mouseClick(dialog->importButton(), Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ dialogText("Import Profile") + QLatin1Char('|') + message }));
    QCOMPARE(listProfiles().size(), existing);
    dialog->close();
}

void TestProfileDialogs::plantedModelPpdsAreNotRead_data()
{
    // An empty folder stands for one the test builds itself from m_models. `shown` is the text the
    // summary should give for PageSize.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("shown");
    // Another real account's folder (tests/harness/hostile-folders.sh).
    const QString foes = ciRunPath(QStringLiteral("models-foe"));
    QTest::newRow("FIFO") << foes << "Velmora C4500" << "ERROR 3";
    QTest::newRow("the other account's PPD") << foes << "Velmora M2000" << "ERROR 3";
    QTest::newRow("the other account's link") << foes << "Velmora VP900" << "ERROR 3";
    QTest::newRow("own PPD that others may write") << QString() << "Velmora C4500" << "ERROR 3";
    // The counterpart to the refusals: the same kind of folder with an unchanged PPD gives the
    // real text, so ERROR 3 in the row above comes from the permissions.
    QTest::newRow("own PPD") << QString() << "Velmora VP900" << "A5";
}

// The profile summary reads a model's PPD only when no other account can
// have put it there or changed it, never waits on a FIFO and never follows
// a link.
void TestProfileDialogs::plantedModelPpdsAreNotRead()
{
    QFETCH(QString, folder);
    QFETCH(QString, model);
    QFETCH(QString, shown);
    // A missing PPD also shows as ERROR 3, so without this check the first three rows would pass
    // with nothing planted at all.
    if (!folder.isEmpty() && !QFileInfo::exists(folder))
        QFAIL("the planted models are missing: the test command makes them (tests/harness/hostile-folders.sh)");
    QTemporaryDir own;
    if (folder.isEmpty()) {
        folder = own.path();
        for (const char *name : { "Velmora_C4500.ppd", "Velmora_VP900.ppd" })
            QVERIFY(QFile::copy(m_models.filePath(QLatin1String(name)), own.filePath(QLatin1String(name))));
        // Others may now write this copy, which is enough for it to be refused. The VP900 copy
        // next to it keeps its permissions and serves the last row.
        QVERIFY(QFile::setPermissions(own.filePath(QStringLiteral("Velmora_C4500.ppd")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    }
    const QByteArray before = qgetenv("OPTIDESK_MODEL_PPD_DIR");
    qputenv("OPTIDESK_MODEL_PPD_DIR", QFile::encodeName(folder));
    // Runs on a failed check too; otherwise later tests would look for their models in a folder
    // that is already gone.
    auto restore = qScopeGuard([&] { qputenv("OPTIDESK_MODEL_PPD_DIR", before); });
    QVERIFY(ensureSettingsDir());
    writeFileBytes(profilePath(QStringLiteral("Planted")),
                   "[Profile]\n[" + model.toUtf8() + "]\nProfileDescription=\nPageSize=A5\n");
    // The clock covers the direct call to profileSummary and nothing of the window. Opening a FIFO
    // the ordinary way waits for a writer, which would show as a long delay.
    QElapsedTimer clock;
    clock.start();
    const QHash<QString, QString> summary = profileSummary(QStringLiteral("Planted"));
    QVERIFY2(clock.elapsed() < 10000, "the summary waited on the model's PPD");
    QCOMPARE(summary.value(QStringLiteral("PageSize")), shown);
}

// Passwords, access codes and login names (stored encoded, and decodable
// by anyone with the program) never leave the user's folder in an export,
// and an imported file cannot plant them.
void TestProfileDialogs::secretsStayInThePrivateFolder()
{
    QVERIFY(ensureSettingsDir());
    // The entries that may travel, PGT_username among them. The secret lines are put after these,
    // so leaving them out must give exactly `open` again.
    const QByteArray open("[Profile]\n[Velmora C4500]\nProfileDescription=\nPageSize=A5\nPGT_enabled=ON\n"
                          "PGT_username=alice\n");
    const QByteArray secrets("PGT_password=5f0e\nAccessCode=9a1b\nCustomBoxPassword=77c0\nUserLoginName=0d2e\n"
                             "UserLoginPass=e3f1\n");
    writeFileBytes(profilePath(QStringLiteral("Office")), open + secrets);
    QTemporaryDir elsewhere;
    const QString shared = elsewhere.filePath(QStringLiteral("Office.cfg"));
    QString problem;
    QVERIFY2(exportProfile(QStringLiteral("Office"), shared, &problem), qPrintable(problem));
    QCOMPARE(readFileBytes(shared), open);
    // The user's own profile keeps them.
    QCOMPARE(readFileBytes(profilePath(QStringLiteral("Office"))), open + secrets);

    // A file name other than "Office", since that profile exists and the import would be refused
    // for its name.
    const QString foreign = elsewhere.filePath(QStringLiteral("Planted.cfg"));
    writeFileBytes(foreign, open + secrets);
    QString name;
    // importProfile reports through `name` under which name it stored the profile, and that name
    // leads to the file checked next.
    QCOMPARE(importProfile(foreign, &name), ProfileImport::Done);
    QCOMPARE(readFileBytes(profilePath(name)), open);
}

void TestProfileDialogs::exportNeverReplacesAnotherAccountsFile_data()
{
    QTest::addColumn<QString>("file");
    // Kept untranslated with its %1; the test translates it in the "VelDialog" context and fills
    // in the target's path.
    QTest::addColumn<QString>("reason");
    // Planted by another real account in a shared sticky folder
    // (tests/harness/hostile-folders.sh).
    QTest::newRow("link to the victim's notes") << "office.cfg" << "%1 is a link or cannot be opened.";
    QTest::newRow("the other account's file") << "foe.cfg" << "%1 belongs to another account.";
}

// The export goes through the real dialog to a shared folder where
// another account prepared the name: it is refused with the reason, and
// neither the link's target nor the other account's file changes.
void TestProfileDialogs::exportNeverReplacesAnotherAccountsFile()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString target = ciRunPath(QStringLiteral("share/")) + file;
    const QString victimNotes = QDir::homePath() + QStringLiteral("/victim-notes.txt");
    const QFileInfo planted(target);
    // exists() follows a link and is false when the link's target cannot be reached, so isSymLink
    // is asked as well before the planted file is called missing.
    if (!planted.exists() && !planted.isSymLink())
        QFAIL("the planted files are missing: the test command makes them (tests/harness/hostile-folders.sh)");
    // Both contents are read before the export, as the reference for the checks at the end.
    const QByteArray notes = readFileBytes(victimNotes);
    const QByteArray foes = readFileBytes(ciRunPath(QStringLiteral("share/foe.cfg")));
    QVERIFY(ensureSettingsDir());
    ValueHash values;
    values.insert(QStringLiteral("PageSize"), QStringLiteral("A5"));
    QVERIFY(saveProfile(QStringLiteral("Office A5"), QString(), values));

    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    QTest::mouseClick(window->profiles(), Qt::LeftButton);
    ProfileDialog *dialog = window->profileDialog();
    dialog->setFilePicker([&](bool save, const QString &) { return save ? target : QString(); });
    dialog->table()->setCurrentCell(1, 0);
    QString details;
    // The second callback is handed the box while it is still open, which is when its detailed
    // text can be read.
    const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(dialog->exportButton(), Qt::LeftButton); },
                                                 [&](QMessageBox *box) {
                                                     details = box->detailedText();
                                                     return nullptr;
                                                 });
    QCOMPARE(boxes, QStringList({ dialogText("Export Profile") + QLatin1Char('|')
                                  + dialogText("The profile could not be exported.") }));
    // The message itself stays general; the reason, with the full path, is in the box's detailed
    // text.
    QCOMPARE(details, QCoreApplication::translate("VelDialog", reason.toUtf8().constData()).arg(target));
    QCOMPARE(readFileBytes(victimNotes), notes);
    QCOMPARE(readFileBytes(ciRunPath(QStringLiteral("share/foe.cfg"))), foes);
    // Putting a regular file in place of the link would leave the notes unchanged and still take
    // over the name, so the link has to be there as a link. For foe.cfg both sides are false.
    QCOMPARE(QFileInfo(target).isSymLink(), file == QLatin1String("office.cfg"));
    dialog->close();
}

// Creates the QApplication the widgets need and runs the slots. The .moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestProfileDialogs)
#include "tst_profiledialogs.moc"
