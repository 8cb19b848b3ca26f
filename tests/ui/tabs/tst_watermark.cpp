#include "core/lpoptions.h"
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/printertab.h"
#include "ui/tabs/watermarktab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/errormark.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

using Settings = WatermarkTab::Settings;

Settings settings(int font, int size, int color, int angle, int style, int fill, int repeat)
{
    return { { "font", font },   { "size", size }, { "color", color }, { "angle", angle },
             { "style", style }, { "fill", fill }, { "repeat", repeat } };
}

bool itemEnabled(QComboBox *combo, int index)
{
    const auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model && model->item(index) && model->item(index)->isEnabled();
}

} // namespace

class TestWatermark : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storedEntries_data();
    void storedEntries();
    void quotedForm_data();
    void quotedForm();
    void customTextReachesThePrinterExactly_data();
    void customTextReachesThePrinterExactly();
    void earlierQuotedValuesFileAppliesTheSameText();
    void controlCharactersNeverSplitTheOptions_data();
    void controlCharactersNeverSplitTheOptions();
    void customWatermarkSavedRestoredDeleted();
    void predefinedTextKeepsItsSettings();
    void greyscaleBlocksColouredStamps();
    void switchedOffStampNeverBlocksGreyscale();
    void colourListsOfSmallerPrinters_data();
    void colourListsOfSmallerPrinters();
    void superWatermark();
    void customDefaultIsSeeded_data();
    void customDefaultIsSeeded();

private:
    VelDialog *openWindow(const QString &queue);
    WatermarkTab *tab() const { return m_session->window()->findChild<WatermarkTab *>(); }
    void typeNew(const QString &text);
    void applyAndClose();
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<WindowSession> m_session;
};

// Also run under German (tests/ui/tabs/CMakeLists.txt): the full-featured
// fixture then shows its own German texts ("ENTWURF"), the monochrome one
// English ones.
void TestWatermark::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestWatermark::init()
{
    m_session = std::make_unique<WindowSession>();
}

void TestWatermark::cleanup()
{
    m_session.reset();
}

VelDialog *TestWatermark::openWindow(const QString &queue)
{
    return m_session->open(queue);
}

void TestWatermark::typeNew(const QString &text)
{
    auto *edit = widget<QLineEdit>(*tab(), "lnEditCustomWatermark");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Key clicks exist for ASCII only; other letters arrive as an input
    // method would deliver them.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
    QPushButton *create = widget<QPushButton>(*tab(), "butNewCustomWatermark");
    QVERIFY2(create->isEnabled(), qPrintable(edit->text()));
    QTest::mouseClick(create, Qt::LeftButton);
}

void TestWatermark::applyAndClose()
{
    QPushButton *apply = m_session->window()->buttons()->button(QDialogButtonBox::Apply);
    QVERIFY(apply->isEnabled());
    const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(apply, Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ successBox() }));
    m_session->closeWindow();
}

void TestWatermark::storedEntries_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Settings>("expected");
    QTest::newRow("plain") << "Memo=0 8 3 23 0 0 0" << true << "Memo" << settings(0, 8, 3, 23, 0, 0, 0);
    QTest::newRow("equals sign in the name") << "A=B=1 2 3 4 5 6 1" << true << "A=B" << settings(1, 2, 3, 4, 5, 6, 1);
    QTest::newRow("seeded position that matched nothing")
        << "Memo=-1 8 3 23 0 0 1" << true << "Memo" << settings(-1, 8, 3, 23, 0, 0, 1);
    QTest::newRow("word for a number") << "X=a 8 3x 23 0 0 0" << true << "X" << settings(0, 8, 3, 23, 0, 0, 0);
    QTest::newRow("number too large for an int") << "X=99999999999 1 1 1 1 1 1" << true << "X"
                                                 << settings(0, 1, 1, 1, 1, 1, 1);
    QTest::newRow("six numbers") << "X=1 2 3 4 5 6" << false << "" << Settings();
    QTest::newRow("no equals sign") << "X 1 2 3 4 5 6 7" << false << "" << Settings();
    QTest::newRow("no name") << "=1 2 3 4 5 6 7" << false << "" << Settings();
    QTest::newRow("settings over 127 bytes") << "X=1 2 3 4 5 6 7" + QString(121, QLatin1Char(' ')) << false << ""
                                             << Settings();
}

// What a "CustomWatermarkStore" line holds, and lines no rule can read.
void TestWatermark::storedEntries()
{
    QFETCH(QString, line);
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(Settings, expected);
    QString parsedName;
    Settings parsed;
    QCOMPARE(WatermarkTab::parseEntry(line, &parsedName, &parsed), read);
    if (!read)
        return;
    QCOMPARE(parsedName, name);
    QCOMPARE(parsed, expected);
    // Written again, it reads the same.
    QString again;
    Settings reread;
    QVERIFY(WatermarkTab::parseEntry(WatermarkTab::entryText(parsedName, parsed), &again, &reread));
    QCOMPARE(again, name);
    QCOMPARE(reread, expected);
}

void TestWatermark::quotedForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("blank") << "My Text" << "\"My\\ Text\"";
    QTest::newRow("the five escaped") << "a b!c#d$e@f" << "\"a\\ b\\!c\\#d\\$e\\@f\"";
    QTest::newRow("backslash stays") << "C:\\temp" << "\"C:\\temp\"";
    QTest::newRow("backslash before a blank") << "a\\ b" << "\"a\\\\ b\"";
    QTest::newRow("backslash before an escaped one") << "x\\!" << "\"x\\\\!\"";
    QTest::newRow("quotes") << "it's \"new\"" << "\"it's\\ \"new\"\"";
    QTest::newRow("non-ASCII") << QStringLiteral("Überprüfé ß") << QStringLiteral("\"Überprüfé\\ ß\"");
}

// The quoted form is what earlier versions stored; both directions agree.
void TestWatermark::quotedForm()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(quotedWatermarkText(text), quoted);
    QCOMPARE(watermarkTextFromQuoted(quoted), text);
    // A choice name is not a quoted form and stays as it is.
    QCOMPARE(watermarkTextFromQuoted(QStringLiteral("Draft")), QStringLiteral("Draft"));
}

void TestWatermark::customTextReachesThePrinterExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks and signs") << "Draft for Ann! $5 @home";
    QTest::newRow("backslash") << "C:\\temp\\ a";
    QTest::newRow("single quote") << "Ann's copy";
    QTest::newRow("double quote") << "say \"hi\" now";
    QTest::newRow("non-ASCII") << QStringLiteral("Überprüft é ß");
    QTest::newRow("32 characters") << "12345678901234567890123456789012";
    QTest::newRow("hash first") << "#1 internal";
}

// New custom text, Apply: lpoptions holds exactly the text (read the way
// CUPS reads it), and a job printed afterwards carries exactly that text.
void TestWatermark::customTextReachesThePrinterExactly()
{
    QFETCH(QString, text);
    const QString queue = QStringLiteral("velmora-c4500");
    openWindow(queue);
    click(widget<VelCheckBoxButton>(*tab(), "chkButWatermark"));
    typeNew(text);
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxWtxt")->currentText(), text);
    applyAndClose();
    if (QTest::currentTestFailed())
        return;
    const QHash<QString, QString> options = userOptionValues(queue);
    QCOMPARE(options.value("Wren"), QStringLiteral("True"));
    QCOMPARE(options.value("Wtxt"), text);
    // lpoptions lists the value as it is, in single quotes when it has a blank.
    const QString listed = text.contains(QLatin1Char(' ')) ? "Wtxt='" + text + "'" : "Wtxt=" + text;
    QByteArray listing;
    runCommand(QStringLiteral("lpoptions"), { QStringLiteral("-p"), queue }, &listing);
    QVERIFY2(QString::fromUtf8(listing).contains(listed), listing.constData());
    QCOMPARE(heldJobAttributes(queue).value("Wtxt"), text);
    // The values file keeps the quoted form and names the text.
    // Lines come in any order: a leading line break lets every line be
    // found as "\nKEY=...".
    const QByteArray values = "\n" + readFileBytes(queueValuesFile(queue));
    QVERIFY2(values.contains(("\nWtxt=" + quotedWatermarkText(text)).toUtf8()), values.constData());
}

// A values file written by an earlier version holds the quoted form: it
// loads, and Apply writes the same text.
void TestWatermark::earlierQuotedValuesFileAppliesTheSameText()
{
    const QString queue = QStringLiteral("velmora-c4500");
    const QString text = QStringLiteral("Ann's draft! \\ 50$");
    QVERIFY(ensureSettingsDir());
    QString stored = text;
    stored.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    writeFileBytes(queueValuesFile(queue),
                   ("Wren=True;False\nWtxt=" + quotedWatermarkText(text) + ";Draft\nCustomWatermarkStore=" + stored
                    + "=1 2 1 5 1 1 1\nCustomWatermarkStore=Other=0 8 3 23 0 0 0\nCustomWatermarkSet=" + stored + "\n")
                       .toUtf8());
    openWindow(queue);
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxWtxt")->currentText(), text);
    QCOMPARE(widget<QLineEdit>(*tab(), "lnEditCustomWatermark")->text(), text);
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxWsze")->currentIndex(), 2);
    QVERIFY(widget<QCheckBox>(*tab(), "chkBxWFlg")->isChecked());
    QCOMPARE(tab()->watermarks().keys(), QStringList({ text, "Other" }));
    applyAndClose();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(userOptionValues(queue).value("Wtxt"), text);
    // Lines come in any order: a leading line break lets every line be
    // found as "\nKEY=...".
    const QByteArray values = "\n" + readFileBytes(queueValuesFile(queue));
    QVERIFY2(values.contains(("\nCustomWatermarkStore=" + stored + "=1 2 1 5 1 1 1\n").toUtf8()), values.constData());
    QVERIFY2(values.contains(("\nCustomWatermarkSet=" + stored + "\n").toUtf8()), values.constData());
}

void TestWatermark::controlCharactersNeverSplitTheOptions_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("vertical tab") << "\v";
    QTest::newRow("form feed") << "\f";
    QTest::newRow("carriage return") << "\r";
    QTest::newRow("tab") << "\t";
    QTest::newRow("escape") << "\x1b";
}

// A values file (or an imported profile) holds a text the field would
// never have let through: lpoptions would read what follows the control
// character as options of their own and hold every job. Apply reports it
// and writes nothing at all.
void TestWatermark::controlCharactersNeverSplitTheOptions()
{
    QFETCH(QString, separator);
    const QString queue = QStringLiteral("velmora-c4500");
    const QString text = QStringLiteral("Memo") + separator + QStringLiteral("job-hold-until=indefinite job-sheets=confidential");
    QVERIFY(ensureSettingsDir());
    const QByteArray planted = ("Wren=True;False\nWtxt=" + quotedWatermarkText(text) + ";Draft\nCustomWatermarkStore="
                                + text + "=1 2 1 5 1 1 1\nCustomWatermarkSet=" + text + "\n")
                                   .toUtf8();
    writeFileBytes(queueValuesFile(queue), planted);
    VelDialog *window = openWindow(queue);
    const QStringList before = userOptions(queue);
    QPushButton *apply = window->buttons()->button(QDialogButtonBox::Apply);
    QVERIFY(apply->isEnabled());
    const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(apply, Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    const QString reported = QCoreApplication::translate("VelDialog", "Error") + QLatin1Char('|')
        + QCoreApplication::translate("VelDialog", "These settings hold a line break, a tab or another control "
                                                   "character, which the print system cannot store, so nothing was "
                                                   "applied:");
    QVERIFY2(boxes.first().startsWith(reported), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().endsWith(QStringLiteral("(Wtxt)")), qPrintable(boxes.first()));
    const QHash<QString, QString> options = userOptionValues(queue);
    QCOMPARE(options.value(QStringLiteral("job-hold-until")), QStringLiteral("no-hold"));
    QVERIFY(!options.value(QStringLiteral("job-sheets")).contains(QLatin1String("confidential")));
    QCOMPARE(userOptions(queue), before);
    QCOMPARE(readFileBytes(queueValuesFile(queue)), planted);
}

// A custom text with its own colour, angle and repeat: applied, it comes
// back with its settings in a new window; Delete removes it for good.
void TestWatermark::customWatermarkSavedRestoredDeleted()
{
    const QString queue = QStringLiteral("velmora-c4500");
    const QString text = QStringLiteral("Draft for Ann");
    {
        openWindow(queue);
        click(widget<VelCheckBoxButton>(*tab(), "chkButWatermark"));
        choose(widget<ComboBoxEx>(*tab(), "cmbBxClr"), "Red");
        choose(widget<ComboBoxEx>(*tab(), "cmbBxWang"), "30");
        QTest::mouseClick(widget<QCheckBox>(*tab(), "chkBxWFlg"), Qt::LeftButton);
        typeNew(text);
        applyAndClose();
        if (QTest::currentTestFailed())
            return;
    }
    const QHash<QString, QString> options = userOptionValues(queue);
    QCOMPARE(options.value("Wren"), QStringLiteral("True"));
    QCOMPARE(options.value("Wtxt"), text);
    QCOMPARE(options.value("Wclr"), QStringLiteral("Red"));
    QCOMPARE(options.value("Wang"), QStringLiteral("30"));
    QCOMPARE(options.value("Wflg"), QStringLiteral("True"));
    // Lines come in any order: a leading line break lets every line be
    // found as "\nKEY=...".
    const QByteArray values = "\n" + readFileBytes(queueValuesFile(queue));
    QVERIFY2(values.contains("\nCustomWatermarkStore=Draft for Ann=0 8 0 20 0 0 1\n"), values.constData());

    openWindow(queue);
    auto *texts = widget<ComboBoxEx>(*tab(), "cmbBxWtxt");
    QVERIFY(widget<VelCheckBoxButton>(*tab(), "chkButWatermark")->isChecked());
    QCOMPARE(texts->currentText(), text);
    // Below the printer's texts, after a separator.
    QVERIFY(texts->itemText(texts->currentIndex() - 1).isEmpty());
    choose(texts, "Final");
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxClr")->currentIndex(), 3);
    QVERIFY(widget<QLineEdit>(*tab(), "lnEditCustomWatermark")->text().isEmpty());
    texts->setCurrentIndex(texts->findText(text));
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxClr")->currentData().toString(), QStringLiteral("Red"));
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxWang")->currentData().toString(), QStringLiteral("30"));
    QVERIFY(widget<QCheckBox>(*tab(), "chkBxWFlg")->isChecked());
    QCOMPARE(widget<QLineEdit>(*tab(), "lnEditCustomWatermark")->text(), text);

    QPushButton *remove = widget<QPushButton>(*tab(), "butDeleteCustomWatermark");
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(texts->currentIndex(), 0);
    QCOMPARE(texts->findText(text), -1);
    applyAndClose();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!readFileBytes(queueValuesFile(queue)).contains("Draft for Ann"));
}

// Save with no custom text keeps settings for the selected printer text:
// listed once, restored on selection, never deletable as a custom text.
// New stays off for a text the list already has (exactly, case and all).
void TestWatermark::predefinedTextKeepsItsSettings()
{
    openWindow(QStringLiteral("velmora-c4500"));
    click(widget<VelCheckBoxButton>(*tab(), "chkButWatermark"));
    auto *texts = widget<ComboBoxEx>(*tab(), "cmbBxWtxt");
    auto *edit = widget<QLineEdit>(*tab(), "lnEditCustomWatermark");
    QPushButton *create = widget<QPushButton>(*tab(), "butNewCustomWatermark");
    choose(texts, "Draft");
    const QString draft = texts->currentText();
    QTest::keyClicks(edit, draft);
    QVERIFY(!create->isEnabled());
    edit->setText(draft.toLower());
    QVERIFY(create->isEnabled());
    edit->clear();

    choose(widget<ComboBoxEx>(*tab(), "cmbBxWsze"), "120");
    QTest::mouseClick(widget<QPushButton>(*tab(), "butSaveCustomWatermark"), Qt::LeftButton);
    QCOMPARE(texts->currentText(), draft);
    QCOMPARE(texts->findText(draft), texts->currentIndex());
    int copies = 0;
    for (int i = 0; i < texts->count(); ++i)
        copies += texts->itemText(i) == draft;
    QCOMPARE(copies, 1);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!widget<QPushButton>(*tab(), "butDeleteCustomWatermark")->isEnabled());
    choose(texts, "Copy");
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxWsze")->currentData().toString(), QStringLiteral("60"));
    choose(texts, "Draft");
    QCOMPARE(widget<ComboBoxEx>(*tab(), "cmbBxWsze")->currentData().toString(), QStringLiteral("120"));
    const ValueHash extra = tab()->collectExtraValues();
    QCOMPARE(extra.values("CustomWatermarkStore"), QStringList({ draft + "=0 11 3 23 0 0 0" }));
    QCOMPARE(extra.value("CustomWatermarkSet"), draft);
    QCOMPARE(tab()->collectValues().value("Wtxt"), QStringLiteral("Draft"));
}

// Black & white on the Basic tab greys red, green and blue of the stamp
// colour and says why; black stays free.
void TestWatermark::greyscaleBlocksColouredStamps()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    click(widget<VelCheckBoxButton>(*tab(), "chkButWatermark"));
    auto *colours = widget<ComboBoxEx>(*tab(), "cmbBxClr");
    choose(colours, "Red");
    QTest::mouseClick(groupButton(window->findChild<GeneralTab *>()->colorGroup(), QStringLiteral("Black & white")),
                      Qt::LeftButton);
    QCOMPARE(currentCatalog->lookup("ColorModel")->currentChoice()->name(), QStringLiteral("Gray"));
    for (const char *colour : { "Red", "Green", "Blue" }) {
        const int index = colours->findData(QLatin1String(colour));
        QVERIFY2(!itemEnabled(colours, index), colour);
        QVERIFY(!colours->itemData(index, Qt::ToolTipRole).toString().isEmpty());
    }
    QVERIFY(itemEnabled(colours, colours->findData(QStringLiteral("Black"))));
    QCOMPARE(colours->currentData().toString(), QStringLiteral("Black"));
    QCOMPARE(tab()->collectValues().value("Wclr"), QStringLiteral("Black"));
}

void TestWatermark::colourListsOfSmallerPrinters_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("shown");
    // The monochrome fixture has four colours but no ColorModel.
    QTest::newRow("no ColorModel") << "" << "" << QStringList({ "Red", "Green", "Blue", "Black" }) << false << "Black";
    QTest::newRow("one colour") << "\\*Wclr (Red|Green|Black)/\\w+: \"\"\n" << ""
                                << QStringList({ "Blue", "Black" }) << false << "Black";
    QTest::newRow("no colour list") << "\\*OpenUI \\*Wclr/.*?\\*CloseUI: \\*Wclr\n" << ""
                                    << QStringList({ "Black" }) << false << "Black";
    QTest::newRow("greyscale-only ColorModel")
        << "\\*OpenGroup: Watermark/Watermark"
        << "*OpenUI *ColorModel/Color Mode: PickOne\n*DefaultColorModel: Gray\n"
           "*ColorModel Gray/Grayscale: \"\"\n*CloseUI: *ColorModel\n*OpenGroup: Watermark/Watermark"
        << QStringList({ "Red", "Green", "Blue", "Black" }) << true << "Black";
}

// Printers that cannot stamp in colour stamp in black, whatever their list
// offers; a list with no black gets it.
void TestWatermark::colourListsOfSmallerPrinters()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QStringList, items);
    QFETCH(bool, enabled);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QString queue = QStringLiteral("velmora-m2000");
    if (!pattern.isEmpty()) {
        queue = QStringLiteral("velmora-m2000-variant");
        QString text = QString::fromLatin1(readFileBytes(fixturePath("velmora-m2000.ppd")));
        const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY(expression.match(text).hasMatch());
        text.replace(expression, replacement);
        const QString path = dir.filePath("variant.ppd");
        writeFileBytes(path, text.toLatin1());
        addQueue(queue, path);
    }
    openWindow(queue);
    click(widget<VelCheckBoxButton>(*tab(), "chkButWatermark"));
    m_session->window()->setConstraints();
    auto *colours = widget<ComboBoxEx>(*tab(), "cmbBxClr");
    QStringList data;
    for (int i = 0; i < colours->count(); ++i)
        data << colours->itemData(i).toString();
    QCOMPARE(data, items);
    QCOMPARE(colours->isEnabled(), enabled);
    QCOMPARE(colours->currentData().toString(), shown);
    if (enabled) {
        for (const char *colour : { "Red", "Green", "Blue" })
            QVERIFY2(!itemEnabled(colours, colours->findData(QLatin1String(colour))), colour);
    }
    m_session->closeWindow();
    if (queue != QLatin1String("velmora-m2000"))
        removeQueue(queue);
}

// The super watermark: a pattern when on, "None" when off; a printer
// without one has the section off and locked.
void TestWatermark::superWatermark()
{
    openWindow(QStringLiteral("velmora-c4500"));
    auto *toggle = widget<VelCheckBoxButton>(*tab(), "chkButSuperWatermark");
    QVERIFY(toggle->isEnabled());
    QVERIFY(!toggle->isChecked());
    QCOMPARE(tab()->collectValues().value("VQSuperWatermark"), QStringLiteral("None"));
    click(toggle);
    choose(widget<ComboBoxEx>(*tab(), "cmbBxSuperWatermark"), "SF1");
    QHash<QString, QString> values = tab()->collectValues();
    QCOMPARE(values.value("VQSuperWatermark"), QStringLiteral("SF1"));
    QCOMPARE(values.value("cSuper"), QStringLiteral("True"));
    applyAndClose();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(userOptionValues(QStringLiteral("velmora-c4500")).value("VQSuperWatermark"), QStringLiteral("SF1"));
    openWindow(QStringLiteral("velmora-c4500"));
    QVERIFY(widget<VelCheckBoxButton>(*tab(), "chkButSuperWatermark")->isChecked());
    click(widget<VelCheckBoxButton>(*tab(), "chkButSuperWatermark"));
    QCOMPARE(tab()->collectValues().value("VQSuperWatermark"), QStringLiteral("None"));

    openWindow(QStringLiteral("velmora-m2000"));
    toggle = widget<VelCheckBoxButton>(*tab(), "chkButSuperWatermark");
    QVERIFY(!toggle->isEnabled());
    QVERIFY(!toggle->isChecked());
    QVERIFY(!tab()->collectValues().contains("VQSuperWatermark"));
}

// A default naming a custom text is offered as one, in the form libcups
// delivers it: "Custom.Memo" arrives renamed as "_Custom.Memo" (any case),
// "Custom_Memo" as it is. Other defaults are the printer's own texts and
// seed nothing. The queue is real, so libcups does the renaming.
void TestWatermark::customDefaultIsSeeded_data()
{
    QTest::addColumn<QByteArray>("defaultLine");
    QTest::addColumn<QString>("custom"); // empty: nothing seeded
    QTest::addColumn<QString>("written"); // Wtxt as collected for lpoptions

    QTest::newRow("Custom.Memo") << QByteArray("*DefaultWtxt: Custom.Memo") << "Memo" << quotedWatermarkText("Memo");
    QTest::newRow("custom.Memo in lower case")
        << QByteArray("*DefaultWtxt: custom.Memo") << "Memo" << quotedWatermarkText("Memo");
    QTest::newRow("Custom_Memo") << QByteArray("*DefaultWtxt: Custom_Memo") << "Memo" << quotedWatermarkText("Memo");
    QTest::newRow("the printer's own text") << QByteArray("*DefaultWtxt: Urgent") << "" << "Urgent";
    QTest::newRow("a predefined text") << QByteArray("*DefaultWtxt: Confidential") << "" << "Confidential";
    QTest::newRow("no default text") << QByteArray("*% no default text") << "" << "";
}

void TestWatermark::customDefaultIsSeeded()
{
    QFETCH(QByteArray, defaultLine);
    QFETCH(QString, custom);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString queue = QStringLiteral("velmora-m2000-memo");
    addQueue(queue, variantPpd(dir.path(), QStringLiteral("velmora-m2000.ppd"),
                               { { "*DefaultWren: False", "*DefaultWren: True" },
                                 { "*DefaultWtxt: Confidential", defaultLine },
                                 { "*Wtxt Proof/PROOF: \"\"",
                                   "*Wtxt Proof/PROOF: \"\"\n*Wtxt Custom.Memo/Office memo: \"\"\n"
                                   "*Wtxt custom.Memo/office memo 2: \"\"\n*Wtxt Custom_Memo/Memo for all: \"\"\n"
                                   "*Wtxt Urgent/URGENT: \"\"" } }));
    openWindow(queue);
    auto *selector = widget<ComboBoxEx>(*tab(), "cmbBxWtxt");
    // Applying the first selection keeps the shown text's settings under
    // its name; nothing else may appear.
    const QString expectedKeys = custom.isEmpty() && !written.isEmpty() ? selector->currentText() : custom;
    QCOMPARE(tab()->watermarks().keys().join('|'), expectedKeys);
    auto *edit = widget<QLineEdit>(*tab(), "lnEditCustomWatermark");
    QCOMPARE(edit->text(), custom);
    if (!custom.isEmpty())
        QCOMPARE(selector->currentText(), custom);
    else if (!written.isEmpty())
        QCOMPARE(selector->currentData().toString(), written);
    QCOMPARE(tab()->collectValues().value("Wtxt"), written);
    m_session->closeWindow();
    removeQueue(queue);
}

// With the watermark off, its colour list keeps the position the tab gives
// it (Blue, on a printer that lists Black first). "Black & white" blocks
// Blue: the unreachable list moves off it like any other, holds no mark,
// and Apply writes the grey colour mode with a colour the printer accepts.
void TestWatermark::switchedOffStampNeverBlocksGreyscale()
{
    QTemporaryDir dir;
    const QString queue = QStringLiteral("velmora-c4500-blackfirst");
    addQueue(queue, variantPpd(dir.path(), QStringLiteral("velmora-c4500.ppd"),
                               { { "*Wclr Red/Red: \"\"\n*Wclr Green/Green: \"\"\n*Wclr Blue/Blue: \"\"\n*Wclr Black/Black: \"\"",
                                   "*Wclr Black/Black: \"\"\n*Wclr Red/Red: \"\"\n*Wclr Green/Green: \"\"\n*Wclr Blue/Blue: \"\"" } }));
    VelDialog *window = openWindow(queue);
    auto *colours = widget<ComboBoxEx>(*tab(), "cmbBxClr");
    QVERIFY(!widget<VelCheckBoxButton>(*tab(), "chkButWatermark")->isChecked());
    QVERIFY(!colours->isEnabled());
    QCOMPARE(colours->currentData().toString(), QStringLiteral("Blue"));
    QPushButton *apply = window->buttons()->button(QDialogButtonBox::Apply);
    auto *label = widget<QLabel>(*tab(), "lblWClr");
    QTest::mouseClick(groupButton(window->findChild<GeneralTab *>()->colorGroup(), QStringLiteral("Black & white")),
                      Qt::LeftButton);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(apply->isEnabled());
        QVERIFY(!hasLabelErrorMark(label));
        const vChoice *colour = currentCatalog->lookup("Wclr")->currentChoice();
        QVERIFY(colour && !colour->isConstrained());
        QCOMPARE(colours->currentData().toString(), colour->name());
        // Switched on and off again: still nothing to mark.
        click(widget<VelCheckBoxButton>(*tab(), "chkButWatermark"));
        click(widget<VelCheckBoxButton>(*tab(), "chkButWatermark"));
    }
    const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(apply, Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ successBox() }));
    const QHash<QString, QString> applied = userOptionValues(queue);
    QCOMPARE(applied.value("ColorModel"), QStringLiteral("Gray"));
    QCOMPARE(applied.value("Wclr"), QStringLiteral("Black"));
    m_session->closeWindow();
    removeQueue(queue);
}

QTEST_MAIN(TestWatermark)
#include "tst_watermark.moc"
