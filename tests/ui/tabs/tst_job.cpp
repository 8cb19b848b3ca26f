/*
 * Operates the job tab through its widgets and compares three views of the same settings: what the
 * fields show, what the tab collects, and what Apply stores for the user. A test opens a window
 * for a queue inside the current session, switches a feature on, picks its mode, fills the field
 * and then checks. Rows from a _data function feed the test of the same name. Tests that plant a
 * values file write it before opening the window, and the restore tests close one window and read
 * a second one for the same queue. The session is shared by the helpers and replaced around every
 * test.
 */
#include "core/secretcodec.h"
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "goldenrunner.h"
#include "core/optionmodel.h"
#include "ui/tabs/jobtab.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cups/cups.h>

namespace {

// Reads the data behind the items, not their visible text, so the comparisons hold under a
// translated interface. Order is kept, so a comparison also checks the sequence of the items.
QStringList itemData(ComboBoxEx *combo)
{
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toString();
    return data;
}

// Sends key events instead of calling setText(), because setText() neither lets the validator
// refuse a character nor emits textEdited(). The old contents go first; an empty text therefore
// just clears the field, and on an already empty field it changes nothing.
void type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// Qt Test calls the private slots itself, with init() and cleanup() around each data row as well
// as around each plain test. Helpers stay outside that section, otherwise they would be run as
// tests.
class TestJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storageItemsFollowTheStorageDevice();
    void accessCodes_data();
    void accessCodes();
    void accessCodeKeepsDigitsOnly();
    void customBoxNumbers_data();
    void customBoxNumbers();
    void emailAddresses_data();
    void emailAddresses();
    void fieldsRefuseWhatTheyMustNot_data();
    void fieldsRefuseWhatTheyMustNot();
    void accountingLoaded_data();
    void accountingLoaded();
    void accountIdOrder();
    void entryDialogDuplicatesAndRenames();
    void jobAppliedAndRestored();
    void storageShownOffHoldsNothing();
    void loginAndBoxSecretsKept();
    void handEditedValuesStayInBounds();

private:
    VelDialog *openWindow(const QString &queue);
    // A failed QVERIFY or QCOMPARE in this helper or the next returns from the helper alone. A
    // caller that must not go on has to look at QTest::currentTestFailed() afterwards.
    void applyAndClose();
    void verifyNoClearText(const QStringList &secrets);
    // Searches the session's current window at each call, so a window must have been opened first.
    // After another openWindow() it finds the new tab, while a JobTab pointer kept from before
    // does not follow.
    JobTab *job() const { return m_session->window()->findChild<JobTab *>(); }
    // Kept for the whole run: a QTranslator leaves the application when it is destroyed, and later
    // tests compare translated message texts.
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<WindowSession> m_session;
};

// Also run under German (tests/ui/tabs/CMakeLists.txt).
void TestJob::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestJob::init()
{
    // Runs before each data row too, so every row of a table starts with a session of its own.
    m_session = std::make_unique<WindowSession>();
}

void TestJob::cleanup()
{
    // Qt Test calls this even when a failed check left the test early, so the session is released
    // on that path as well.
    m_session.reset();
}

VelDialog *TestJob::openWindow(const QString &queue)
{
    return m_session->open(queue);
}

// Private print needs a storage device, custom boxes a drive; the items
// come and go with the installed option, whatever the language.
void TestJob::storageItemsFollowTheStorageDevice()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    auto *storage = widget<ComboBoxEx>(*job(), "cmbBxVQCollate1");
    auto *device = widget<ComboBoxEx>(*window->printerTab(), "cmbBxOption18");
    QCOMPARE(itemData(storage), QStringList({ "ProofHold", "JobStorage", "Custom1", "Custom2" }));
    // Removing the device drops both custom items and leaves the two others in their order; the
    // next choice must bring them back in the same places.
    choose(device, "None");
    QCOMPARE(itemData(storage), QStringList({ "ProofHold", "JobStorage" }));
    choose(device, "HardDisk");
    QCOMPARE(itemData(storage), QStringList({ "ProofHold", "JobStorage", "Custom1", "Custom2" }));
    // The storage list belongs to this toggle, so storage is switched on before an item is chosen.
    click(widget<VelCheckBoxButton>(*job(), "chkButVQCollate1"));
    choose(storage, "Custom2");
    // isHidden() reports the field's own state. isVisible() would also depend on whether the
    // window and the tab around it are on screen.
    QVERIFY(!widget<QLineEdit>(*job(), "lnEditBoxNumber")->isHidden());
    QVERIFY(widget<QLineEdit>(*job(), "lnEditJobStorage")->isHidden());
    // The device goes away while Custom2 is selected. The selection must then fall back to the
    // first item, not to none at all, and the lost item must be gone from the list.
    choose(device, "None");
    QCOMPARE(storage->currentIndex(), 0);
    QVERIFY(storage->findData("Custom2") < 0);
}

void TestJob::accessCodes_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("conflict");
    // Not simply the opposite of conflict: an empty optional code is no conflict, yet no
    // AccessCode is written for it either.
    QTest::addColumn<bool>("codeWritten");
    // The colour model requires a code for private print, the monochrome
    // one only allows it.
    QTest::newRow("required, empty") << "velmora-c4500" << "Custom1" << "" << true << false;
    // Three digits are one short, and that is a conflict on both models; they differ just in how
    // they treat an empty code.
    QTest::newRow("required, three digits") << "velmora-c4500" << "Custom1" << "123" << true << false;
    QTest::newRow("required, four digits") << "velmora-c4500" << "Custom1" << "1234" << false << true;
    QTest::newRow("optional, empty") << "velmora-m2000" << "Custom1" << "" << false << false;
    QTest::newRow("optional, three digits") << "velmora-m2000" << "Custom1" << "123" << true << false;
    QTest::newRow("optional, four digits") << "velmora-m2000" << "Custom1" << "1234" << false << true;
    // The same colour queue that insists on a code for Custom1 accepts job storage without one, so
    // the rule depends on the mode as well as on the queue. A code that is started but too short
    // still conflicts.
    QTest::newRow("job storage, empty") << "velmora-c4500" << "JobStorage" << "" << false << false;
    QTest::newRow("job storage, two digits") << "velmora-c4500" << "JobStorage" << "12" << true << false;
}

void TestJob::accessCodes()
{
    QFETCH(QString, queue);
    QFETCH(QString, mode);
    QFETCH(QString, code);
    QFETCH(bool, conflict);
    QFETCH(bool, codeWritten);
    VelDialog *window = openWindow(queue);
    // Order matters here: storage is switched on, then the mode is chosen, and then the code is
    // typed into the field that goes with the mode.
    click(widget<VelCheckBoxButton>(*job(), "chkButVQCollate1"));
    choose(widget<ComboBoxEx>(*job(), "cmbBxVQCollate1"), mode.toLatin1().constData());
    type(widget<QLineEdit>(*job(), "lnEditJobStorage"), code);
    // Typed keys already run the constraint pass, but a row with an empty code changes no text.
    // The explicit call brings those rows to the same point.
    window->setConstraints();
    QCOMPARE(job()->hasConflicts(), conflict);
    QCOMPARE(window->buttons()->button(QDialogButtonBox::Apply)->isEnabled(), !conflict);
    const ValueHash extra = job()->collectExtraValues();
    // The mode is collected even when the code conflicts. What holds back a bad combination is the
    // disabled Apply button, not the collection.
    QCOMPARE(extra.value("VQCollate1"), mode);
    QCOMPARE(extra.contains("AccessCode"), codeWritten);
    // The collected code is encoded, so it has to be decoded before it can be compared with what
    // was typed.
    if (codeWritten)
        QCOMPARE(decodeSecret(extra.value("AccessCode")), code);
    // The storage mode travels with the extra values and must not turn up among the ordinary ones
    // as well.
    QVERIFY(!job()->collectValues().contains("VQCollate1"));
}

void TestJob::accessCodeKeepsDigitsOnly()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    click(widget<VelCheckBoxButton>(*job(), "chkButVQCollate1"));
    choose(widget<ComboBoxEx>(*job(), "cmbBxVQCollate1"), "JobStorage");
    auto *code = widget<QLineEdit>(*job(), "lnEditJobStorage");
    // Each key is judged separately: the refused letter is dropped and the 4 after it still
    // arrives, so 12a4 becomes 124.
    QTest::keyClicks(code, QStringLiteral("12a4"));
    QCOMPARE(code->text(), QStringLiteral("124"));
    // The three digits left are too few for a code, and the typed keys have already run the
    // constraint pass that disables Apply.
    QVERIFY(!window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
}

void TestJob::customBoxNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("written");
    // The number is filled up to four digits with leading zeros, so 7 is written as 0007.
    QTest::newRow("7 padded") << "7" << false << "0007";
    QTest::newRow("1000") << "1000" << false << "1000";
    // Zero and an empty field both come out as 0000, and both are conflicts: padding gives a value
    // its form but does not make it valid.
    QTest::newRow("0") << "0" << true << "0000";
    QTest::newRow("empty") << "" << true << "0000";
}

void TestJob::customBoxNumbers()
{
    QFETCH(QString, typed);
    QFETCH(bool, conflict);
    QFETCH(QString, written);
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    click(widget<VelCheckBoxButton>(*job(), "chkButVQCollate1"));
    choose(widget<ComboBoxEx>(*job(), "cmbBxVQCollate1"), "Custom2");
    auto *number = widget<QLineEdit>(*job(), "lnEditBoxNumber");
    type(number, typed);
    QTest::keyClicks(number, QStringLiteral("x")); // refused by the field
    // Needed for the empty row, where no accepted key has changed the text and so nothing would
    // have refreshed the conflict state.
    window->setConstraints();
    QCOMPARE(job()->hasConflicts(), conflict);
    const ValueHash extra = job()->collectExtraValues();
    QCOMPARE(extra.value("CustomBox"), written);
    QCOMPARE(extra.value("VQCollate1"), QStringLiteral("Custom2"));
    // The field itself shows the padded number by now, so the user sees exactly what would be
    // written.
    QCOMPARE(number->text(), written);
    // Five digits cannot be typed: "1001" is the largest wrong number.
    type(number, QStringLiteral("10012"));
    QCOMPARE(number->text(), QStringLiteral("1001"));
    // 1000 passes as a table row and 1001 conflicts here, which fixes the upper limit at 1000.
    window->setConstraints();
    QVERIFY(job()->hasConflicts());
}

void TestJob::emailAddresses_data()
{
    QTest::addColumn<QString>("address");
    // Says whether Apply may be used. It does not say whether the address is collected, which
    // happens either way.
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "ann@example.com" << true;
    QTest::newRow("dots and plus") << "ann.b+print@mail.example.co" << true;
    // One letter after the last dot is too short, while the two letters of the row above are
    // enough.
    QTest::newRow("one letter after the dot") << "ann@example.c" << false;
    QTest::newRow("no at sign") << "ann.example.com" << false;
    QTest::newRow("no dot") << "ann@example" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two at signs") << "a@b@example.com" << false;
}

void TestJob::emailAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    click(widget<VelCheckBoxButton>(*job(), "chkButJobEmail"));
    type(widget<QLineEdit>(*job(), "lnEditJobEmail"), address);
    // There is no explicit constraint pass here. In the empty row no text changes, so switching
    // e-mail on with an empty field must by itself have disabled Apply.
    QCOMPARE(window->buttons()->button(QDialogButtonBox::Apply)->isEnabled(), valid);
    // The address is collected exactly as typed, valid or not; the check above is what keeps a bad
    // one from being applied.
    QCOMPARE(job()->collectValues().value("Email"), address);
}

void TestJob::fieldsRefuseWhatTheyMustNot_data()
{
    // Object name of the button that switches the feature on; empty for the job name, which is
    // reached through a list instead.
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    // What the field must hold afterwards. An empty text means that the whole input was turned
    // away.
    QTest::addColumn<QString>("shown");
    // Each key typed runs the window's constraint pass: long inputs start
    // from a field already filled up to just below its limit.
    QTest::addColumn<QString>("prefill");
    const QString quote = QStringLiteral("\"");
    QTest::newRow("name: blank first") << "chkButUserLogin" << "lnEditLoginUserName" << false << " ann" << "ann" << QString();
    QTest::newRow("name: quote") << "chkButUserLogin" << "lnEditLoginUserName" << false << "an" + quote + "n"
                                 << "ann" << QString();
    // The limit is 256 characters. The field starts with 255, the first x fits and the second is
    // refused.
    QTest::newRow("name: 257 typed") << "chkButUserLogin" << "lnEditLoginUserName" << false << "xx"
                                     << QString(256, 'x') << QString(255, 'x');
    QTest::newRow("password: quote") << "chkButUserLogin" << "lnEditLoginPassword" << false << "p" + quote + "w"
                                     << "pw" << QString();
    // A paste is judged as a whole: one forbidden character rejects all of it, whereas a typed
    // quote is dropped alone and its neighbours stay.
    QTest::newRow("name: pasted with a quote") << "chkButUserLogin" << "lnEditLoginUserName" << true
                                               << "ann" + quote << "" << QString();
    QTest::newRow("name: pasted line break") << "chkButUserLogin" << "lnEditLoginUserName" << true << "ann\nbob"
                                             << "" << QString();
    QTest::newRow("password: pasted tab") << "chkButUserLogin" << "lnEditLoginPassword" << true << "pw\tx" << "" << QString();
    // A paste that is merely too long is shortened, not rejected: 200 characters come out as the
    // first 128.
    QTest::newRow("job name: pasted 200") << "" << "lnEditJobName" << true << QString(200, 'j') << QString(128, 'j') << QString();
    QTest::newRow("job name: quote first") << "" << "lnEditJobName" << false << quote + "job" << "job" << QString();
    QTest::newRow("e-mail: pasted line break") << "chkButJobEmail" << "lnEditJobEmail" << true
                                               << "ann@example.com\nBcc: x@example.com" << "" << QString();
    QTest::newRow("e-mail: pasted 129") << "chkButJobEmail" << "lnEditJobEmail" << true << QString(129, 'a')
                                        << QString(128, 'a') << QString();
    // This field filters a paste and keeps the digits, 12ab becoming 12. The box number below
    // rejects the whole paste instead, so the two must not be given the same handling by accident.
    QTest::newRow("access code: letters pasted") << "chkButVQCollate1" << "lnEditJobStorage" << true << "12ab"
                                                 << "12" << QString();
    QTest::newRow("box number: letters pasted") << "chkButVQCollate1" << "lnEditBoxNumber" << true << "7x" << "" << QString();
    // Eight digits fit, and the ninth key is ignored.
    QTest::newRow("account ID: nine digits") << "chkButVxManagment" << "lnEditAccountID" << false << "123456789"
                                             << "12345678" << QString();
    // Starting from 127 characters, the first a reaches the limit of 128. The second a, the blank
    // and the quote must all leave the text alone.
    QTest::newRow("e-mail: 129 typed") << "chkButJobEmail" << "lnEditJobEmail" << false << "aa \"" << QString(128, 'a')
                                       << QString(127, 'a');
}

// Typing and pasting obey the same limits: what a field refuses is never
// shown, so it can never be collected.
void TestJob::fieldsRefuseWhatTheyMustNot()
{
    QFETCH(QString, toggle);
    QFETCH(QString, field);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, prefill);
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    JobTab *tab = job();
    // These steps bring the field into use. Besides its toggle, a field may need a certain list
    // entry: the second one for the job name, Custom2 for the box number, and the first accounting
    // mode for a typed ID.
    if (!toggle.isEmpty())
        click(widget<VelCheckBoxButton>(*tab, toggle.toLatin1().constData()));
    if (field == QLatin1String("lnEditJobName"))
        widget<ComboBoxEx>(*tab, "cmbBxJobName")->setCurrentIndex(1);
    if (field == QLatin1String("lnEditBoxNumber"))
        choose(widget<ComboBoxEx>(*tab, "cmbBxVQCollate1"), "Custom2");
    if (field == QLatin1String("lnEditAccountID"))
        widget<ComboBoxEx>(*tab, "cmbBxVxManagment")->setCurrentIndex(0);
    auto *edit = widget<QLineEdit>(*tab, field.toLatin1().constData());
    // A disabled field ignores keys and pastes, so without this check the rows that expect an
    // empty text would pass without testing anything.
    QVERIFY(edit->isEnabled());
    edit->setFocus();
    // Setting the text also puts the cursor at its end, so the typed keys are appended to the
    // prefill.
    edit->setText(prefill);
    // Makes sure the starting text was not cut; otherwise a limit row would begin at the wrong
    // length.
    QCOMPARE(edit->text(), prefill);
    if (paste) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(edit, input);
    }
    // The constraint pass may rewrite fields, as it does with box numbers, so the text is compared
    // after it.
    window->setConstraints();
    QCOMPARE(edit->text(), shown);
}

void TestJob::accountingLoaded_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("on");
    // Index in the accounting list: 0 is a typed ID, 1 an ID picked from the stored list.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    // ID shown in the selector. At most one of typed and listed is filled in a row, and the test
    // relies on that to work out the expected value.
    QTest::addColumn<QString>("listed");
    QTest::newRow("nothing stored, default off") << "velmora-c4500" << QByteArray() << false << 1 << "" << "";
    // With no values file the queue's own default counts: MG00315 switches accounting on and is
    // shown as 00315, with the letters removed and the zeros kept.
    QTest::newRow("nothing stored, default MG00315") << "velmora-m2000" << QByteArray() << true << 0 << "00315" << "";
    // The row above shows this queue starting with accounting on, so a stored Default has to be
    // told apart from nothing being stored.
    QTest::newRow("stored Default beats the PPD's ID")
        << "velmora-m2000" << QByteArray("VxManagment=Default\n") << false << 1 << "" << "";
    // No list is stored here, so the ID is shown as a typed one, and its leading zeros must
    // survive.
    QTest::newRow("typed ID with leading zeros")
        << "velmora-c4500" << QByteArray("VxManagment=00042\nCustomAccountID=00042\n") << true << 0 << "00042" << "";
    // The active ID 42 is also in the stored list, so it is shown as a choice from that list and
    // not as a typed ID.
    QTest::newRow("ID from the list")
        << "velmora-c4500"
        << QByteArray("VxManagment=42\nCustomAccountID=42\nCustomAccountIDStore=42=a=b\nCustomAccountIDStore=7=x\n")
        << true << 1 << "" << "42";
}

// What the values file and the PPD default say about job accounting, shown
// as toggle, mode and ID; a description keeps everything after the first "=".
void TestJob::accountingLoaded()
{
    QFETCH(QString, queue);
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, listed);
    // The directory has to exist before the values file is written, and the file has to be there
    // before the window opens and loads it.
    QVERIFY(ensureSettingsDir());
    // An empty entry means that no file is written at all, which differs from writing an empty
    // one.
    if (!stored.isEmpty())
        writeFileBytes(queueValuesFile(queue), stored);
    openWindow(queue);
    JobTab *tab = job();
    QCOMPARE(widget<VelCheckBoxButton>(*tab, "chkButVxManagment")->isChecked(), on);
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxVxManagment")->currentIndex(), mode);
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditAccountID")->text(), typed);
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxAccountID")->currentText(), listed);
    // The stored line is 42=a=b: the first equals sign ends the ID, and the rest, a=b, is the
    // description.
    if (!listed.isEmpty())
        QCOMPARE(tab->committedAccountIds().value(listed), QStringLiteral("a=b"));
    // What was loaded must be collected again unchanged: Default when accounting is off, otherwise
    // whichever ID is filled in, such as 00042 with its zeros.
    const QString expected = on ? (typed.isEmpty() ? listed : typed) : QStringLiteral("Default");
    QCOMPARE(tab->collectExtraValues().value("VxManagment"), expected);
}

void TestJob::accountIdOrder()
{
    // Plain text order would put 10 before 9; here the shorter ID comes first.
    QCOMPARE(accountIdLess("9", "10"), true);
    QCOMPARE(accountIdLess("10", "100"), true);
    QCOMPARE(accountIdLess("100", "9"), false);
    // The order is not purely numeric either: 7 is less than 10, but 007 has more digits than 10
    // and does not sort before it.
    QCOMPARE(accountIdLess("007", "10"), false);
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    Q_UNUSED(window)
    QVERIFY(ensureSettingsDir());
    JobTab *tab = job();
    QDialog *list = tab->accountListDialog();
    QDialog *entry = tab->accountEntryDialog();
    // Goes through New, both fields and OK for one entry. The fields are filled with setText()
    // because the order of the entries is tested here, not the typing.
    auto add = [&](const char *id, const char *description) {
        QTest::mouseClick(widget<QPushButton>(*list, "butNewCustomAccountID"), Qt::LeftButton);
        widget<QLineEdit>(*entry, "lnEditEntryId")->setText(QLatin1String(id));
        widget<QLineEdit>(*entry, "lnEditEntryDescription")->setText(QLatin1String(description));
        QTest::mouseClick(entry->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    click(widget<VelCheckBoxButton>(*tab, "chkButVxManagment"));
    // The second mode works with the stored list, which the button clicked next opens for editing.
    widget<ComboBoxEx>(*tab, "cmbBxVxManagment")->setCurrentIndex(1);
    QTest::mouseClick(widget<QPushButton>(*tab, "butAccountID"), Qt::LeftButton);
    // Added out of order on purpose. Insertion order would give 10, 9, 100 and text order 10, 100,
    // 9, so neither can pass for the expected 9, 10, 100.
    add("10", "ten");
    add("9", "nine");
    add("100", "a hundred");
    auto *table = widget<QTableWidget>(*list, "tblCustomAccountID");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text();
    QCOMPARE(rows, QStringList({ "9", "10", "100" }));
    // OK hands the edited table over to the tab; the selector is read after that.
    QTest::mouseClick(list->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    auto *selector = widget<ComboBoxEx>(*tab, "cmbBxAccountID");
    QStringList items;
    for (int i = 0; i < selector->count(); ++i)
        items << selector->itemText(i);
    QCOMPARE(items, QStringList({ "9", "10", "100" }));
    // One key carries several values here, one for each account. Their order is not part of the
    // check, just their number and the form of one entry.
    const QStringList stored = tab->collectExtraValues().values("CustomAccountIDStore");
    QCOMPARE(stored.size(), 3);
    QVERIFY(stored.contains("100=a hundred"));
}

void TestJob::entryDialogDuplicatesAndRenames()
{
    openWindow(QStringLiteral("velmora-c4500"));
    JobTab *tab = job();
    QDialog *list = tab->accountListDialog();
    QDialog *entry = tab->accountEntryDialog();
    auto *table = widget<QTableWidget>(*list, "tblCustomAccountID");
    auto idField = widget<QLineEdit>(*entry, "lnEditEntryId");
    auto descriptionField = widget<QLineEdit>(*entry, "lnEditEntryDescription");
    // Clicks OK while message boxes are being answered, so a refusal cannot block the test. The
    // list passed in is overwritten at each call, and an empty list afterwards means the entry was
    // accepted.
    auto okEntry = [&](QStringList *boxes) {
        *boxes = answerMessageBoxes([&] {
            QTest::mouseClick(entry->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    };
    // Looks the row up by its ID each time, because the table is kept sorted and a row number may
    // be stale after an add or a rename. Gives -1 for an ID that is not there.
    auto rowOf = [&](const QString &id) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == id)
                return row;
        }
        return -1;
    };
    QStringList boxes;
    click(widget<VelCheckBoxButton>(*tab, "chkButVxManagment"));
    widget<ComboBoxEx>(*tab, "cmbBxVxManagment")->setCurrentIndex(1);
    QTest::mouseClick(widget<QPushButton>(*tab, "butAccountID"), Qt::LeftButton);
    QVERIFY(list->isVisible());
    // The table is still empty, so there is no entry that Edit could work on.
    QVERIFY(!widget<QPushButton>(*list, "butEditCustomAccountID")->isEnabled());
    for (const char *id : { "5", "7" }) {
        QTest::mouseClick(widget<QPushButton>(*list, "butNewCustomAccountID"), Qt::LeftButton);
        idField->setText(QLatin1String(id));
        descriptionField->setText(QStringLiteral("first"));
        okEntry(&boxes);
        QVERIFY(boxes.isEmpty());
    }
    // Empty and duplicate IDs are refused with the dialog left open.
    QTest::mouseClick(widget<QPushButton>(*list, "butNewCustomAccountID"), Qt::LeftButton);
    okEntry(&boxes);
    QCOMPARE(boxes.size(), 1);
    idField->setText(QStringLiteral("7"));
    okEntry(&boxes);
    // A box is reported as its title and text joined by a bar. Both go through the same
    // translation as the tab, so the comparison also holds under German.
    QCOMPARE(boxes, QStringList({ QCoreApplication::translate("JobTab", "Account ID Error") + QLatin1Char('|')
                                  + QCoreApplication::translate("JobTab", "This Account ID already exists.") }));
    QVERIFY(entry->isVisible());
    // The refused entry is abandoned here; the same dialog object serves the edits that follow.
    entry->hide();
    // Editing without changing the ID replaces the description.
    table->setCurrentCell(rowOf("5"), 0);
    // Edit works on the table's current row, which is why a row is selected first.
    QTest::mouseClick(widget<QPushButton>(*list, "butEditCustomAccountID"), Qt::LeftButton);
    descriptionField->setText(QStringLiteral("second"));
    okEntry(&boxes);
    // An unchanged ID must not count as a duplicate of itself, and the edit must replace the row
    // instead of adding a third one.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(rowOf("5"), 1)->text(), QStringLiteral("second"));
    // 5 renamed to 6 goes; renamed to the existing 7 is refused.
    table->setCurrentCell(rowOf("5"), 0);
    QTest::mouseClick(widget<QPushButton>(*list, "butEditCustomAccountID"), Qt::LeftButton);
    // The refused rename keeps the dialog open and the edit pending, so 6 can be tried next
    // without choosing Edit again.
    idField->setText(QStringLiteral("7"));
    okEntry(&boxes);
    QCOMPARE(boxes.size(), 1);
    idField->setText(QStringLiteral("6"));
    okEntry(&boxes);
    QVERIFY(boxes.isEmpty());
    // A rename leaves no copy behind: 5 is gone, while 6 and the untouched 7 are present.
    QCOMPARE(rowOf("5"), -1);
    QVERIFY(rowOf("6") >= 0 && rowOf("7") >= 0);
    QTest::mouseClick(list->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(tab->committedAccountIds().keys().size(), 2);

    // Deleted, then Cancel: the committed list stays.
    QTest::mouseClick(widget<QPushButton>(*tab, "butAccountID"), Qt::LeftButton);
    table->setCurrentCell(rowOf("6"), 0);
    QTest::mouseClick(widget<QPushButton>(*list, "butDeleteCustomAccountID"), Qt::LeftButton);
    // The table loses its row at once, but it is a working copy; the committed list and the
    // selector still have both IDs after Cancel.
    QCOMPARE(table->rowCount(), 1);
    QTest::mouseClick(list->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(tab->committedAccountIds().contains("6"));
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxAccountID")->count(), 2);
}

// Private print with a code, accounting ID 00042 and an e-mail: lpoptions
// gets the modes, the values file the code encoded, a held job the storage
// mode, and a new window all of it.
void TestJob::jobAppliedAndRestored()
{
    const QString queue = QStringLiteral("velmora-c4500");
    const QString code = QStringLiteral("8362");
    {
        // The block limits the tab pointer to the first window, which applyAndClose() closes.
        openWindow(queue);
        JobTab *tab = job();
        click(widget<VelCheckBoxButton>(*tab, "chkButVQCollate1"));
        choose(widget<ComboBoxEx>(*tab, "cmbBxVQCollate1"), "Custom1");
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditJobStorage"), code);
        click(widget<VelCheckBoxButton>(*tab, "chkButVxManagment"));
        widget<ComboBoxEx>(*tab, "cmbBxVxManagment")->setCurrentIndex(0);
        // Typed as text and stored as text; turned into a number it would lose its zeros and
        // become 42.
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditAccountID"), QStringLiteral("00042"));
        click(widget<VelCheckBoxButton>(*tab, "chkButJobEmail"));
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditJobEmail"), QStringLiteral("ann@example.com"));
        applyAndClose();
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList options = userOptions(queue);
    // The job name was never touched, yet its off state is expected among the options along with
    // the three chosen values.
    for (const char *expected : { "VQCollate1=Custom1", "VxManagment=00042", "Email=ann@example.com", "JobName=off" })
        QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(expected + (" in " + options.join(' '))));
    const QByteArray values = readFileBytes(queueValuesFile(queue));
    // Proves that a code was stored. Without this, the search for clear text would also pass if
    // the code had simply been lost.
    QVERIFY2(values.contains("CustomAccountID=00042\n") && values.contains("AccessCode="), values.constData());
    verifyNoClearText({ code });
    if (QTest::currentTestFailed())
        return;

    // The mode must reach a submitted job as well as the stored options.
    QCOMPARE(heldJobAttributes(queue).value("VQCollate1"), QStringLiteral("Custom1"));

    // The first window is closed, so what this one shows has to come from what Apply stored.
    openWindow(queue);
    JobTab *tab = job();
    QVERIFY(widget<VelCheckBoxButton>(*tab, "chkButVQCollate1")->isChecked());
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxVQCollate1")->currentData().toString(), QStringLiteral("Custom1"));
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditJobStorage")->text(), code);
    QVERIFY(widget<VelCheckBoxButton>(*tab, "chkButVxManagment")->isChecked());
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditAccountID")->text(), QStringLiteral("00042"));
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditJobEmail")->text(), QStringLiteral("ann@example.com"));
    // The restored values together must be free of conflicts, or Apply would be disabled as soon
    // as the window opens.
    QVERIFY(m_session->window()->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
}

// Custom box with a password and a user login (login and accounting exclude
// each other): the box number padded, the three secrets encoded and nowhere
// in clear, and a new window shows them again.
void TestJob::loginAndBoxSecretsKept()
{
    const QString queue = QStringLiteral("velmora-c4500");
    // The three secrets are long and distinct, so finding one in a file is no coincidence. The
    // password also holds punctuation and a backslash, which must come back unchanged.
    const QString boxPassword = QStringLiteral("box-Secret-77");
    const QString login = QStringLiteral("ann.user.xyz");
    const QString password = QStringLiteral("P@ss-w0rd\\xyz");
    {
        openWindow(queue);
        JobTab *tab = job();
        click(widget<VelCheckBoxButton>(*tab, "chkButVQCollate1"));
        choose(widget<ComboBoxEx>(*tab, "cmbBxVQCollate1"), "Custom2");
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditBoxNumber"), QStringLiteral("12"));
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditBoxPassword"), boxPassword);
        click(widget<VelCheckBoxButton>(*tab, "chkButUserLogin"));
        // Login and accounting exclude each other, so this confirms that the click took effect
        // before the login fields are filled.
        QVERIFY(widget<VelCheckBoxButton>(*tab, "chkButUserLogin")->isChecked());
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditLoginUserName"), login);
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditLoginPassword"), password);
        applyAndClose();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(userOptions(queue).contains(QStringLiteral("VQCollate1=Custom2")));
    const QByteArray values = readFileBytes(queueValuesFile(queue));
    // The box number is stored readable and padded, 12 as 0012. The login entry must exist,
    // otherwise the search for clear text would prove little.
    QVERIFY2(values.contains("CustomBox=0012\n") && values.contains("UserLoginName="), values.constData());
    verifyNoClearText({ boxPassword, login, password });
    QCOMPARE(QFileInfo(queueValuesFile(queue)).permissions() & 0077, QFileDevice::Permissions());

    openWindow(queue);
    JobTab *tab = job();
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxVQCollate1")->currentData().toString(), QStringLiteral("Custom2"));
    // The restored field shows the padded form, not the two digits that were typed.
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditBoxNumber")->text(), QStringLiteral("0012"));
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditBoxPassword")->text(), boxPassword);
    QVERIFY(widget<VelCheckBoxButton>(*tab, "chkButUserLogin")->isChecked());
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditLoginUserName")->text(), login);
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditLoginPassword")->text(), password);
}

// Job storage shown off is applied off ("None"), whatever item its greyed
// list still shows ("Proof and hold"): on the first selection, after
// switching it on and off again, and after loading the factory settings.
void TestJob::storageShownOffHoldsNothing()
{
    const QString queue = QStringLiteral("velmora-c4500");
    VelDialog *window = openWindow(queue);
    auto *toggle = widget<VelCheckBoxButton>(*job(), "chkButVQCollate1");
    QVERIFY(!toggle->isChecked());
    // Nothing has been applied yet, so None is the queue's starting value.
    QCOMPARE(userOptionValues(queue).value("VQCollate1"), QStringLiteral("None"));
    QPushButton *apply = window->buttons()->button(QDialogButtonBox::Apply);
    // Applies and returns the resulting mode, or the texts of the boxes if anything but the
    // success message appeared, so a failed comparison shows why. It captures the button by
    // reference and therefore uses the new one after apply is reassigned below.
    auto applied = [&] {
        const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(apply, Qt::LeftButton); });
        return boxes == QStringList({ successBox() }) ? userOptionValues(queue).value("VQCollate1") : boxes.join('|');
    };
    click(toggle);
    QVERIFY(toggle->isChecked());
    // No item was chosen: switching storage on takes the first one in the list, ProofHold.
    QCOMPARE(applied(), QStringLiteral("ProofHold"));
    click(toggle);
    QCOMPARE(applied(), QStringLiteral("None"));
    // Off equals the starting value, so it is not kept as an option of the user's own; the lookup
    // above still reports None without a stored entry.
    QVERIFY(!rawUserOptionValues(queue).contains("VQCollate1"));

    window = openWindow(queue);
    // The toggle and the Apply button belong to a window, so both are fetched again after the
    // second one is opened.
    toggle = widget<VelCheckBoxButton>(*job(), "chkButVQCollate1");
    QVERIFY(!toggle->isChecked());
    click(toggle);
    apply = window->buttons()->button(QDialogButtonBox::Apply);
    QCOMPARE(applied(), QStringLiteral("ProofHold"));
    // An empty answer means the step succeeded; any other text is shown by the failed comparison.
    QCOMPARE(playGoldenStep(*window, QStringLiteral("do: load-profile factory")), QString());
    QVERIFY(!toggle->isChecked());
    QCOMPARE(applied(), QStringLiteral("None"));
}

void TestJob::applyAndClose()
{
    QPushButton *apply = m_session->window()->buttons()->button(QDialogButtonBox::Apply);
    // Clicking a disabled button does nothing, so this check reports the real cause before a
    // missing success box would.
    QVERIFY(apply->isEnabled());
    const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(apply, Qt::LeftButton); });
    // Exactly one box, the success message, is accepted; an additional warning fails the check
    // too.
    QCOMPARE(boxes, QStringList({ successBox() }));
    // Closes the window but keeps the session, so the caller can still read the user's files and
    // open the queue again.
    m_session->closeWindow();
}

void TestJob::verifyNoClearText(const QStringList &secrets)
{
    // Covers hidden files and subdirectories, so a secret is also found outside the values file.
    QDirIterator files(m_session->user().dir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // With no files at all the loop would check nothing and pass.
    QVERIFY(files.hasNext());
    while (files.hasNext()) {
        const QString path = files.next();
        const QByteArray content = readFileBytes(path);
        for (const QString &secret : secrets)
            QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(secret + " in " + path));
    }
}

// A values file edited by hand: nothing crashes, fields hold only what
// they accept, and what they refuse never reaches lpoptions.
void TestJob::handEditedValuesStayInBounds()
{
    QVERIFY(ensureSettingsDir());
    // Each entry breaks a different rule: an overlong job name, a carriage return in the address,
    // an access code that cannot be decoded, list IDs with letters or nine digits, and an overlong
    // description. The file is in place before the window loads it.
    writeFileBytes(queueValuesFile(QStringLiteral("velmora-c4500")),
                   "CustomJobName=" + QByteArray(10000, 'n') + "\nCustomAccountID=12\n"
                   "cEmail=True\nEMailNotification=ann@example.com\rBcc: all@example.com\n"
                   "VQCollate1=JobStorage\nJobStorage=True\nAccessCode=zz-not-hex\n"
                   "UserLoginName=0123\nUserLoginPass=ffff\nVxManagment=Custom.77\n"
                   "CustomAccountIDStore=abc=letters\nCustomAccountIDStore=123456789=too long\n"
                   "CustomAccountIDStore=42=" + QByteArray(100, 'd') + "\n");
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    JobTab *tab = job();
    // The stored name goes through the same limit as a pasted one: 10000 characters are cut to
    // 128.
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditJobName")->text(), QString(128, QLatin1Char('n')));
    // A code that cannot be decoded leaves the field empty instead of showing the raw text.
    QVERIFY(widget<QLineEdit>(*tab, "lnEditJobStorage")->text().isEmpty());
    QVERIFY(widget<QLineEdit>(*tab, "lnEditLoginUserName")->text().isEmpty());
    // Of the three list entries, abc has letters and 123456789 is longer than eight digits. Both
    // are dropped without taking the valid 42 with them.
    QCOMPARE(tab->committedAccountIds().keys(), QStringList({ "42" }));
    // The entry is kept but its description is shortened, from 100 characters to 31.
    QCOMPARE(tab->committedAccountIds().value("42").size(), 31);
    // The address with a carriage return in it is refused by the field:
    // e-mail is on with nothing valid, so Apply stays off.
    QVERIFY(widget<VelCheckBoxButton>(*tab, "chkButJobEmail")->isChecked());
    QVERIFY(widget<QLineEdit>(*tab, "lnEditJobEmail")->text().isEmpty());
    window->setConstraints();
    QVERIFY(tab->hasConflicts());
    QVERIFY(!window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
}

// Supplies a main() with a QApplication, which the widgets, the clipboard and the key events need.
// The generated moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestJob)
#include "tst_job.moc"

