/*
 * Tests the page lists, covers, page inserts and interleaving of the publishing tab, first through
 * the bare checkPageList() and then through the widgets of a real window. The window tests find
 * widgets by object name, act on them as a user would, and read the outcome from error marks,
 * locked widgets, the Apply button and currentCatalog. What Apply stores is followed further, into
 * lpoptions, the queue's values file, a held job and a second window. A WindowSession is made
 * before a test or data row and dropped after it, so a window must be opened through the session
 * of the running test.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/tabs/generaltab.h"
#include "ui/tabs/printertab.h"
#include "ui/tabs/publishingtab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/errormark.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "ui/widgets/veltabwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Lets the enum be a QtTest column and be read back with QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(PageListCheck::Message)

namespace {

// Looks for the mark anywhere in the label's text, so the translated title around it does not
// matter.
bool marked(QLabel *label)
{
    return label->text().contains(errorMarkText());
}

} // namespace

// QtTest runs the private slots in the order declared here and pairs a test with the "_data" slot
// of the same name. m_translator lives for the whole run, m_session for one test or data row.
class TestPublishing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageLists_data();
    void pageLists();
    void pageListsStayCheap_data();
    void pageListsStayCheap();
    void pageListMessagesInTheWindow();
    void coversAndInsertsAppliedAndRestored_data();
    void coversAndInsertsAppliedAndRestored();
    void interleavingConflictsWithCoversAndInserts();
    void coverAndInterleavingFromAStoredFile();
    void frontOnlyLocksTheBack();
    void inserterTrayGreysThePrintSide();
    void queueWithoutBackCover();

private:
    VelDialog *openWindow(const QString &queue);
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<WindowSession> m_session;
    // Receives the English-only PPD made for the second queue; the directory is deleted with the
    // test object.
    QTemporaryDir m_dir;
};

// Also run under German (tests/ui/tabs/CMakeLists.txt).
void TestPublishing::initTestCase()
{
    // The translator has to be kept: a QTranslator that is destroyed is also removed from the
    // application, and the texts would fall back to the source language.
    m_translator = installSystemCatalogue();
}

void TestPublishing::init()
{
    // The new session is built before the assignment drops an old one, so m_session must be empty
    // here; cleanup() sees to that.
    m_session = std::make_unique<WindowSession>();
}

void TestPublishing::cleanup()
{
    // QtTest calls this after a failed test too, so a QVERIFY that returns early does not carry
    // its window into the next test.
    m_session.reset();
}

VelDialog *TestPublishing::openWindow(const QString &queue)
{
    return m_session->open(queue);
}

// Message and validity are separate results: a list can be unusable without any message, as "5-"
// is. A row with an empty normalized text and valid set to true leaves the text unchecked in
// pageLists().
void TestPublishing::pageLists_data()
{
    using Message = PageListCheck::Message;
    QTest::addColumn<QString>("typed");
    // Moves the lowest page allowed from 2 to 3, as the rows for "2" and "3" show.
    QTest::addColumn<bool>("frontBothSides");
    QTest::addColumn<PageListCheck::Message>("message");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<bool>("valid");

    QTest::newRow("list and range") << "3, 5-7,10" << false << Message::None << "3,5,6,7,10" << true;
    QTest::newRow("range backwards") << "7-5" << false << Message::None << "5,6,7" << true;
    QTest::newRow("duplicates") << "5,5,5" << false << Message::None << "5" << true;
    QTest::newRow("empty") << "" << false << Message::TypeRange << "" << false;
    QTest::newRow("page 1") << "1" << false << Message::From2 << "" << false;
    QTest::newRow("page 2, cover printed both sides") << "2" << true << Message::From3 << "" << false;
    QTest::newRow("page 3, cover printed both sides") << "3" << true << Message::None << "3" << true;
    // The upper limit shares its message with the lower one: 511 passes, 512 gets From2 just like
    // page 1.
    QTest::newRow("page 512") << "512" << false << Message::From2 << "" << false;
    QTest::newRow("page 511") << "511" << false << Message::None << "511" << true;
    // The limit is fifty pages, both ends counted: 2-60 makes 59 and is refused, 2-51 makes
    // exactly 50.
    QTest::newRow("2-60: too many") << "2-60" << false << Message::TooMany << "" << false;
    QTest::newRow("2-51: fifty pages") << "2-51" << false << Message::None << "" << true;
    // A comma at the end gives Keep, while the empty token inside "3,,5" gives SpecifyPages.
    // Neither list is valid.
    QTest::newRow("trailing comma") << "3,5," << false << Message::Keep << "" << false;
    QTest::newRow("two numbers") << "3 5" << false << Message::SpecifyPages << "" << false;
    QTest::newRow("empty token") << "3,,5" << false << Message::SpecifyPages << "" << false;
    // A range without its end is left out and raises no message, so "3,12-" counts as "3".
    QTest::newRow("unfinished range") << "3,12-" << false << Message::None << "3" << true;
    QTest::newRow("unfinished range, blanks") << "3, 5-" << false << Message::None << "3" << true;
    // Once the unfinished range is left out no page remains: no message, yet not valid.
    QTest::newRow("only unfinished range") << "5-" << false << Message::None << "" << false;
    // The start of an unfinished range is still checked: 1 lies below the first page allowed, so
    // the list is refused, unlike "3,12-".
    QTest::newRow("unfinished range from 1") << "3,1-" << false << Message::SpecifyPages << "" << false;
    QTest::newRow("letters") << "3a" << false << Message::SpecifyPages << "" << false;
    QTest::newRow("double hyphen") << "3--5" << false << Message::SpecifyPages << "" << false;
}

void TestPublishing::pageLists()
{
    QFETCH(QString, typed);
    QFETCH(bool, frontBothSides);
    QFETCH(PageListCheck::Message, message);
    QFETCH(QString, normalized);
    QFETCH(bool, valid);
    const PageListCheck check = checkPageList(typed, frontBothSides);
    QCOMPARE(int(check.message), int(message));
    QCOMPARE(check.valid, valid);
    // Skipped only for a valid row without an expected text, which is "2-51"; its pages are
    // counted below instead of being spelled out.
    if (!normalized.isEmpty() || !valid)
        QCOMPARE(check.normalized, normalized);
    if (typed == QLatin1String("2-51"))
        QCOMPARE(check.normalized.split(',').size(), 50);
}

void TestPublishing::pageListsStayCheap_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("message");
    QTest::newRow("huge range") << "2-999999999" << int(PageListCheck::Message::TooMany);
    // Twenty digits do not fit a 64-bit integer; the number must still end as out of range, not
    // wrap round to some page that is allowed.
    QTest::newRow("huge number") << "99999999999999999999" << int(PageListCheck::Message::From2);
    // The same page 5000 times is one page, so the limit applies to distinct pages and not to
    // tokens.
    QTest::newRow("10 000 characters of pages")
        << QString("3,").repeated(5000).chopped(1) << int(PageListCheck::Message::None);
    // 2500 equal ranges and a 10 come to eight distinct pages, 3 to 10, well below the limit.
    QTest::newRow("many ranges") << QString("3-9,").repeated(2500) + "10" << int(PageListCheck::Message::None);
    // Pages 2 to 399 are 398 distinct ones, each allowed by itself; only their number is too high.
    QTest::newRow("many distinct pages") << [] {
        QStringList pages;
        for (int i = 2; i < 400; ++i)
            pages << QString::number(i);
        return pages.join(',');
    }() << int(PageListCheck::Message::TooMany);
}

// Whatever is pasted, the check gives its answer without expanding ranges
// past the limits (bench/bench_pagelist times it).
void TestPublishing::pageListsStayCheap()
{
    QFETCH(QString, typed);
    QFETCH(int, message);
    const PageListCheck check = checkPageList(typed, false);
    QCOMPARE(int(check.message), message);
    // Fifty pages of three digits with 49 commas take 199 characters, so this bound fails only if
    // the result grows with the input.
    QVERIFY(check.normalized.size() < 2048);
}

// Typed into the real field: the message sits on the section title, the
// tab reports a conflict until the list is good.
void TestPublishing::pageListMessagesInTheWindow()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    auto *tab = window->publishingTab();
    click(widget<VelCheckBoxButton>(*tab, "chkButPins"));
    auto *pages = widget<QLineEdit>(*tab, "lnEditPinsPage");
    auto *title = widget<QLabel>(*tab, "lblPins");
    // Switching inserts on with an empty field is enough for the mark and for a disabled Apply.
    QVERIFY(marked(title));
    QCOMPARE(title->toolTip(), QCoreApplication::translate("PublishingTab", "Please type a page range."));
    QVERIFY(!window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QTest::keyClicks(pages, QStringLiteral("1"));
    QCOMPARE(title->toolTip(), QCoreApplication::translate("PublishingTab", "You can only enter page numbers between 2 and 511"));
    // Keys are added to what is there: "1" becomes "10, 12-". Page 10 is good and the unfinished
    // range raises no message, so Apply comes back while the user is still typing.
    QTest::keyClicks(pages, QStringLiteral("0, 12-"));
    QVERIFY(!marked(title));
    QVERIFY(window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    // The field itself refuses the letter, so the text stays as it was and the check never sees
    // it.
    QTest::keyClicks(pages, QStringLiteral("x"));
    QCOMPARE(pages->text(), QStringLiteral("10, 12-"));
    QTest::keyClicks(pages, QStringLiteral(","));
    QVERIFY(!window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
}

void TestPublishing::coversAndInsertsAppliedAndRestored_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("PPD with its own translations") << "velmora-c4500";
    QTest::newRow("PPD texts in English only") << "velmora-c4500-en";
}

// Cover front and back, front printed outside, back from a cassette; pages
// inserted and printed onto front. lpoptions gets the sources, the values
// file the panel's keys, and a new window shows it all again.
void TestPublishing::coversAndInsertsAppliedAndRestored()
{
    QFETCH(QString, queue);
    // The second queue is set up here from a PPD with English texts only, and removed again at the
    // end of the test.
    if (queue.endsWith(QLatin1String("-en")))
        addQueue(queue, englishOnlyPpd(m_dir.path(), QStringLiteral("velmora-c4500.ppd")));
    {
        // The block keeps the first window's pointers away from the second half, which opens a
        // window of its own under the same names.
        VelDialog *window = openWindow(queue);
        auto *tab = window->publishingTab();
        click(widget<VelCheckBoxButton>(*tab, "chkButCvr"));
        QTest::mouseClick(widget<QRadioButton>(*tab, "rdButCvrFrontBack"), Qt::LeftButton);
        QTest::mouseClick(widget<QCheckBox>(*tab, "chkBxCvrFrontOut"), Qt::LeftButton);
        choose(widget<ComboBoxEx>(*tab, "cmbBxCvrM"), "Tray1");
        choose(widget<ComboBoxEx>(*tab, "cmbBxBackCvrM"), "Tray2");
        click(widget<VelCheckBoxButton>(*tab, "chkButPins"));
        QTest::mouseClick(widget<QCheckBox>(*tab, "chkBxPinsPrintOntoFront"), Qt::LeftButton);
        QTest::keyClicks(widget<QLineEdit>(*tab, "lnEditPinsPage"), QStringLiteral("3, 5-7,10"));
        choose(widget<ComboBoxEx>(*tab, "cmbBxPMed"), "MPTray");
        QVERIFY(window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
        // The click runs inside answerMessageBoxes(), which answers the boxes and returns them; a
        // warning shown beside the success box would fail the comparison.
        const QStringList boxes = answerMessageBoxes(
            [&] { QTest::mouseClick(window->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
        QCOMPARE(boxes, QStringList({ successBox() }));
        m_session->closeWindow();
    }
    const QStringList options = userOptions(queue);
    // Interleaving was not touched, yet "Tmed=None" is expected as well: its source is written out
    // even when it is off.
    for (const char *expected : { "CvrM=Tray1", "BackCvrM=Tray2", "Pmed=MPTray", "Tmed=None" })
        QVERIFY2(options.contains(QLatin1String(expected)), qPrintable(expected + (" in " + options.join(' '))));
    // The tab's own "Vx" keys go to the values file only ("VxManagment" is
    // a PPD option of the Job tab).
    for (const QString &option : options)
        QVERIFY2(!option.startsWith(QLatin1String("Vx")) || option.startsWith(QLatin1String("VxManagment=")),
                 qPrintable(option));
    const QByteArray values = readFileBytes(queueValuesFile(queue));
    // The line break belongs to the expected text; without it "VxCoverModeValue=1" would also
    // match a value such as 10. The pages are stored in normalized form, "3, 5-7,10" as
    // "3,5,6,7,10".
    for (const char *line : { "VxCoverModeEnabled=True\n", "VxCoverModeValue=1\n", "VxCovermodeRadioButtonState=2\n",
                              "VxPageInsertEnabled=True\n", "Pins=On\n", "VxPageinsertValue=1\n",
                              "VxPageinsertNums=3,5,6,7,10\n", "VxIntLvEnabled=False\n", "VxIntLvValue=0\n" })
        QVERIFY2(values.contains(line), qPrintable(line + ("in " + values)));
    // A job printed afterwards takes its covers from the applied sources.
    const QHash<QString, QString> job = heldJobAttributes(queue);
    QCOMPARE(job.value("CvrM"), QStringLiteral("Tray1"));
    QCOMPARE(job.value("Pmed"), QStringLiteral("MPTray"));

    VelDialog *window = openWindow(queue);
    auto *tab = window->publishingTab();
    QVERIFY(widget<VelCheckBoxButton>(*tab, "chkButCvr")->isChecked());
    QVERIFY(widget<QRadioButton>(*tab, "rdButCvrFrontBack")->isChecked());
    QVERIFY(widget<QCheckBox>(*tab, "chkBxCvrFrontOut")->isChecked());
    QVERIFY(!widget<QCheckBox>(*tab, "chkBxCvrFrontIn")->isChecked());
    // Compares the choice name kept as item data, not the text shown, so the check holds for both
    // queues and under German.
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxCvrM")->currentData().toString(), QStringLiteral("Tray1"));
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxBackCvrM")->currentData().toString(), QStringLiteral("Tray2"));
    QVERIFY(widget<ComboBoxEx>(*tab, "cmbBxBackCvrM")->isEnabled());
    QVERIFY(widget<VelCheckBoxButton>(*tab, "chkButPins")->isChecked());
    QCOMPARE(widget<QLineEdit>(*tab, "lnEditPinsPage")->text(), QStringLiteral("3,5,6,7,10"));
    QVERIFY(widget<QCheckBox>(*tab, "chkBxPinsPrintOntoFront")->isChecked());
    QCOMPARE(widget<ComboBoxEx>(*tab, "cmbBxPMed")->currentData().toString(), QStringLiteral("MPTray"));
    QVERIFY(window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    m_session->closeWindow();
    if (queue.endsWith(QLatin1String("-en")))
        removeQueue(queue);
}

void TestPublishing::interleavingConflictsWithCoversAndInserts()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    auto *tab = window->publishingTab();
    // Interleaving is for transparencies only.
    auto *interleave = widget<VelCheckBoxButton>(*tab, "chkButTint");
    QVERIFY(!interleave->isEnabled());
    choose(widget<ComboBoxEx>(*window->generalTab(), "cmbBxMediaType"), "Transparency");
    QVERIFY(interleave->isEnabled());
    click(interleave);
    // Covers and interleaving exclude each other by the rules: the cover
    // toggle locks, saying why.
    auto *cover = widget<VelCheckBoxButton>(*tab, "chkButCvr");
    QVERIFY(!cover->isEnabled());
    QVERIFY(!cover->toolTip().isEmpty());

    // Both on anyway (values the rules never saw): the tab's own check
    // marks both titles and reports the conflict ...
    {
        // With its signals blocked the toggle changes without its handlers running, which leaves
        // both features on. The braces end the blocking before the checks start.
        const QSignalBlocker blocker(cover);
        cover->setChecked(true);
    }
    // The flag and the old marks are cleared before marking, so what is found afterwards comes
    // from this pass and not from an earlier one.
    tab->setConflictFlag(false);
    tab->beforeMarkConstraints();
    tab->clearConflictIndicators();
    tab->markCustomConstraints();
    QVERIFY(marked(widget<QLabel>(*tab, "lblTint")));
    QVERIFY(marked(widget<QLabel>(*tab, "lblCvrMode")));
    QVERIFY(tab->hasConflicts());
    // ... and the window's pass moves the cover off, as the rules say.
    window->setConstraints();
    QVERIFY(!cover->isChecked());
    QVERIFY(!marked(widget<QLabel>(*tab, "lblTint")));
    QVERIFY(!marked(widget<QLabel>(*tab, "lblCvrMode")));
    QVERIFY(window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
}

// A values file (or profile) with covers and interleaving both on: neither
// is switched off behind the user's back (which one used to follow a
// hash's order); both titles are marked and nothing can be applied until
// the user turns one off.
void TestPublishing::coverAndInterleavingFromAStoredFile()
{
    const QString queue = QStringLiteral("velmora-c4500");
    // Both rounds check the blocked state from a newly written file and a new session; only the
    // second goes on to the user's decision.
    for (int load = 0; load < 2; ++load) {
        QVERIFY(ensureSettingsDir());
        // Transparency is needed here, since the interleaving toggle is locked for other media.
        writeFileBytes(queueValuesFile(queue),
                       "MediaType=Transparency\nVxCoverModeEnabled=True\nVxIntLvEnabled=True\n");
        VelDialog *window = openWindow(queue);
        auto *tab = window->publishingTab();
        auto *cover = widget<VelCheckBoxButton>(*tab, "chkButCvr");
        auto *interleave = widget<VelCheckBoxButton>(*tab, "chkButTint");
        QVERIFY(cover->isChecked());
        QVERIFY(interleave->isChecked());
        // Both toggles must stay usable, otherwise the user could not resolve the conflict.
        QVERIFY(cover->isEnabled());
        QVERIFY(interleave->isEnabled());
        QVERIFY(marked(widget<QLabel>(*tab, "lblCvrMode")));
        QVERIFY(marked(widget<QLabel>(*tab, "lblTint")));
        QVERIFY(!window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(!window->buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        if (load == 1) {
            // The user decides: interleaving off, covers stay.
            click(interleave);
            QVERIFY(cover->isChecked());
            QVERIFY(!interleave->isChecked());
            QVERIFY(!marked(widget<QLabel>(*tab, "lblCvrMode")));
            QVERIFY(!marked(widget<QLabel>(*tab, "lblTint")));
            QVERIFY(window->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
        }
        // One test user at a time: the old one restores USER on leaving.
        m_session.reset();
        m_session = std::make_unique<WindowSession>();
    }
}

void TestPublishing::frontOnlyLocksTheBack()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    auto *tab = window->publishingTab();
    click(widget<VelCheckBoxButton>(*tab, "chkButCvr"));
    QTest::mouseClick(widget<QRadioButton>(*tab, "rdButCvrFrontBack"), Qt::LeftButton);
    auto *back = widget<ComboBoxEx>(*tab, "cmbBxBackCvrM");
    // Moves the back source off its first entry, so that index 0 further down proves a reset and
    // not just the initial state.
    choose(back, "Tray2");
    QTest::mouseClick(widget<QRadioButton>(*tab, "rdButCvrFront"), Qt::LeftButton);
    QVERIFY(!back->isEnabled());
    QVERIFY(!widget<QLabel>(*tab, "lblCvrBack")->isEnabled());
    QCOMPARE(back->currentIndex(), 0);
    // The model has to follow the radio buttons too, so both options are read from the catalog and
    // not only from the widgets.
    QCOMPARE(currentCatalog->lookup("cCovTRad")->currentChoice()->name(), QStringLiteral("True"));
    QCOMPARE(currentCatalog->lookup("cCovBRad")->currentChoice()->name(), QStringLiteral("False"));
}

// Decided by the choice, so it holds in every language.
void TestPublishing::inserterTrayGreysThePrintSide()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-c4500"));
    auto *tab = window->publishingTab();
    click(widget<VelCheckBoxButton>(*tab, "chkButCvr"));
    auto *front = widget<QLabel>(*tab, "lblCvrFront");
    auto *source = widget<ComboBoxEx>(*tab, "cmbBxCvrM");
    QVERIFY(front->isEnabled());
    choose(source, "Inserter1");
    QVERIFY(!front->isEnabled());
    QVERIFY(!widget<QCheckBox>(*tab, "chkBxCvrFrontOut")->isEnabled());
    // Going back to a cassette shows that the lock follows the current source and is lifted again.
    choose(source, "Tray2");
    QVERIFY(front->isEnabled());
}

void TestPublishing::queueWithoutBackCover()
{
    VelDialog *window = openWindow(QStringLiteral("velmora-vp900"));
    auto *tab = window->publishingTab();
    auto *back = widget<ComboBoxEx>(*tab, "cmbBxBackCvrM");
    // isHidden() asks whether the widget itself was hidden; isVisible() would also be false just
    // because its tab is not in front.
    QVERIFY(back->isHidden());
    QVERIFY(widget<QLabel>(*tab, "lblBackCvrM")->isHidden());
    click(widget<VelCheckBoxButton>(*tab, "chkButCvr"));
    QVERIFY(widget<ComboBoxEx>(*tab, "cmbBxCvrM")->isEnabled());
    // Switching covers on frees the front source but must not free the hidden back one along with
    // it.
    QVERIFY(!back->isEnabled());
}

// Builds a QApplication, which the widgets need, and runs the slots. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPublishing)
#include "tst_publishing.moc"
