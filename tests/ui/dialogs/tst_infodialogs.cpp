// The consent question, help, about and legal notices, driven through the
// real window: first start, stored answers, the page of every tab in the
// language the test runs in.

#include "core/settingsfiles.h"
#include "app/veldialog.h"
#include "ui/dialogs/infodialogs.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/veltabwidget.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Both queues come from the same model and differ in whether the PPD has translations, so the help
// test can show that the language does not depend on the PPD.
const QString kTranslatedQueue = QStringLiteral("velmora-info-c4500");
const QString kEnglishQueue = QStringLiteral("velmora-info-c4500-en");

// Answers every modal dialog of type T with `answer` while the returned
// timer lives; `seen` counts them. Each watch has its own timer, so a
// dialog opened from inside another's answer is answered as well.
template<class T>
std::unique_ptr<QTimer> answerEach(std::function<void(T *)> answer, int *seen)
{
    // Destroying the returned timer ends the watch. The answer is copied into the slot, but seen
    // is a bare pointer, so the counter must outlive the timer.
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [answer, seen] {
        // Looks at the topmost modal widget alone, so a dialog that has opened another one is not
        // answered again while the other is up.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Counted before the answer runs, because the answer may open further dialogs and
            // return late.
            ++*seen;
            answer(dialog);
        }
    });
    timer->start(10);
    return timer;
}

// Uses a real click instead of accept() or reject(), so the connection of the button is tested as
// well. The dialog must have a button box holding that button.
void press(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
}

// The language the panel should speak in this run.
QString runLanguage()
{
    // "de_DE" becomes "de". A language outside the list, or a plain "C" locale, ends up as "en".
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    const QStringList translated{ "fr", "de", "it", "pt", "es" };
    return translated.contains(language) ? language : QStringLiteral("en");
}

// A page as the text box shows it, from the source file of that language.
QString expectedPage(const QString &page)
{
    // Passing the source through QTextDocument applies the same HTML to plain text conversion as
    // the text box, so markup and line breaks cannot cause a difference.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(readFileBytes(
        QStringLiteral(OPTIDESK_RESOURCES "/help/%1/%2.html").arg(runLanguage(), page))));
    return document.toPlainText();
}

} // namespace

// Tests that depend on the stored answer create their own test user, so the outcome of one does
// not reach the next. The two queues are shared and live from initTestCase() to cleanupTestCase().
class TestInfoDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartAsksOnce_data();
    void firstStartAsksOnce();
    void storedAnswerIsPreselected_data();
    void storedAnswerIsPreselected();
    void answerGoesOverTheStartOfTheFile_data();
    void answerGoesOverTheStartOfTheFile();
    void leavingWithoutOkRecordsNothing_data();
    void leavingWithoutOkRecordsNothing();
    void policyInTheUsersLanguage();
    void aboutLeadsToTheStoredAnswerAndTheNotices();
    void aboutImageCarriesTheVersion();
    void helpShowsThePageOfEveryTab_data();
    void helpShowsThePageOfEveryTab();
    void earlyListingFillsTheTable();

private:
    QTemporaryDir m_dir;
};

void TestInfoDialogs::initTestCase()
{
    addQueue(kTranslatedQueue, fixturePath(QStringLiteral("velmora-c4500.ppd")));
    addQueue(kEnglishQueue, englishOnlyPpd(m_dir.path(), QStringLiteral("velmora-c4500.ppd")));
}

void TestInfoDialogs::cleanupTestCase()
{
    removeQueue(kTranslatedQueue);
    removeQueue(kEnglishQueue);
}

// An empty recorded value means that no settings file may exist afterwards, not that the file is
// empty.
void TestInfoDialogs::firstStartAsksOnce_data()
{
    QTest::addColumn<bool>("yes");
    // The button travels as an int, which needs no meta-type registration, and is cast back where
    // it is pressed.
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("recorded");
    QTest::newRow("Yes, OK") << true << int(QDialogButtonBox::Ok) << QByteArray("Telemetry=True\n");
    QTest::newRow("No, OK") << false << int(QDialogButtonBox::Ok) << QByteArray("Telemetry=False\n");
    QTest::newRow("Cancel") << false << int(QDialogButtonBox::Cancel) << QByteArray();
}

void TestInfoDialogs::firstStartAsksOnce()
{
    QFETCH(bool, yes);
    QFETCH(int, button);
    QFETCH(QByteArray, recorded);
    ScopedTestUser user(ScopedTestUser::Start::First);
    int asked = 0;
    bool yesPreselected = false;
    {
        // The watch has to run before the window is built: the question comes up inside the
        // constructor, which does not return until it has been answered.
        const auto watch = answerEach<TelemetryDialog>(
            [&](TelemetryDialog *dialog) {
                // Read before the click below changes the selection.
                yesPreselected = dialog->yesButton()->isChecked();
                QTest::mouseClick(yes ? dialog->yesButton() : dialog->noButton(), Qt::LeftButton);
                press(dialog, QDialogButtonBox::StandardButton(button));
            },
            &asked);
        VelDialog window;
        QCOMPARE(asked, 1);
    }
    QVERIFY(yesPreselected);
    // Existence is checked apart from the content, because the Cancel row expects empty bytes and
    // an empty file would satisfy that too.
    QCOMPARE(QFile::exists(settingsFilePath(user.dir())), !recorded.isEmpty());
    QCOMPARE(readFileBytes(settingsFilePath(user.dir())), recorded);

    // Only an answer given with OK keeps the question away.
    asked = 0;
    const auto watch = answerEach<TelemetryDialog>([](TelemetryDialog *dialog) { dialog->reject(); }, &asked);
    VelDialog again;
    // After Cancel nothing is stored, so the second window asks again and the count is 1; after OK
    // it stays 0.
    QCOMPARE(asked, button == QDialogButtonBox::Ok ? 0 : 1);
}

void TestInfoDialogs::storedAnswerIsPreselected_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("yes");
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("True") << QByteArray("Telemetry=True\n") << true;
    QTest::newRow("False") << QByteArray("Telemetry=False\n") << false;
    // When the line occurs twice, the later one wins.
    QTest::newRow("True on a later line") << QByteArray("Telemetry=False\nTelemetry=True\n") << true;
    // The length is given because the text has a zero byte inside: 16 bytes for the first line, 1
    // for the zero and 15 for the second line make 32. What follows the zero must not count.
    QTest::newRow("True after a zero byte") << QByteArray("Telemetry=False\n\0Telemetry=True\n", 32) << false;
}

void TestInfoDialogs::storedAnswerIsPreselected()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, yes);
    ScopedTestUser user;
    if (settings.isEmpty())
        QVERIFY(QFile::remove(settingsFilePath(user.dir())));
    else
        writeFileBytes(settingsFilePath(user.dir()), settings);
    TelemetryDialog dialog;
    // The dialog starts on the other answer, so the preselection is seen.
    (yes ? dialog.noButton() : dialog.yesButton())->setChecked(true);
    int shown = 0;
    // Both flags start on the wrong answer, so the comparisons cannot pass unless the handler
    // really read the open dialog.
    bool yesChecked = !yes;
    bool noChecked = yes;
    const auto watch = answerEach<TelemetryDialog>(
        [&](TelemetryDialog *open) {
            yesChecked = open->yesButton()->isChecked();
            noChecked = open->noButton()->isChecked();
            open->reject();
        },
        &shown);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(shown, 1);
    QCOMPARE(yesChecked, yes);
    QCOMPARE(noChecked, !yes);
}

void TestInfoDialogs::answerGoesOverTheStartOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("first answer") << QByteArray() << true << QByteArray("Telemetry=True\n");
    // The shorter line leaves the old file's last line feed behind it.
    QTest::newRow("False to True") << QByteArray("Telemetry=False\n") << true << QByteArray("Telemetry=True\n\n");
    // The False line is 16 bytes long and covers the old 16 bytes exactly, so nothing is left
    // behind it.
    QTest::newRow("True to False") << QByteArray("Telemetry=True\n\n") << false << QByteArray("Telemetry=False\n");
    // The 16 bytes of the new line replace the 15 of the old one and the "m" of the next, which
    // leaves "ore". The file is written over from its start and not cut.
    QTest::newRow("longer file") << QByteArray("Telemetry=True\nmore\n") << false
                                 << QByteArray("Telemetry=False\nore\n");
}

void TestInfoDialogs::answerGoesOverTheStartOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, yes);
    QFETCH(QByteArray, after);
    ScopedTestUser user;
    const QString path = settingsFilePath(user.dir());
    if (before.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        writeFileBytes(path, before);
    TelemetryDialog dialog;
    int shown = 0;
    const auto watch = answerEach<TelemetryDialog>(
        [&](TelemetryDialog *open) {
            QTest::mouseClick(yes ? open->yesButton() : open->noButton(), Qt::LeftButton);
            press(open, QDialogButtonBox::Ok);
        },
        &shown);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(readFileBytes(path), after);
    // Masks out the read bits of group and others and expects none of them. This holds for a new
    // file and for one that existed before.
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

void TestInfoDialogs::leavingWithoutOkRecordsNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestInfoDialogs::leavingWithoutOkRecordsNothing()
{
    QFETCH(bool, escape);
    ScopedTestUser user;
    const QString path = settingsFilePath(user.dir());
    TelemetryDialog dialog;
    int shown = 0;
    const auto watch = answerEach<TelemetryDialog>(
        [&](TelemetryDialog *open) {
            // Differs from the stored "No", and still is not recorded.
            QTest::mouseClick(open->yesButton(), Qt::LeftButton);
            // Escape reaches the dialog as a key press and Cancel as a click; both must end as
            // Rejected.
            if (escape)
                QTest::keyClick(open, Qt::Key_Escape);
            else
                press(open, QDialogButtonBox::Cancel);
        },
        &shown);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(shown, 1);
    // The default test user starts with this line, so the file must come out byte for byte as it
    // went in.
    QCOMPARE(readFileBytes(path), QByteArray("Telemetry=False\n"));
}

void TestInfoDialogs::policyInTheUsersLanguage()
{
    const QString language = runLanguage();
    // The English file has no language suffix; French, for instance, is read from policy_fr.txt.
    const QString file = language == QLatin1String("en") ? QStringLiteral("policy.txt")
                                                         : QStringLiteral("policy_%1.txt").arg(language);
    QString expected = QString::fromUtf8(readFileBytes(QStringLiteral(OPTIDESK_RESOURCES "/policy/") + file));
    // A file that could not be read would give an empty text, which an empty box would match.
    QVERIFY(!expected.isEmpty());
    // The plain text of a text box gives French no-break spaces as blanks.
    expected.replace(QChar(0x00A0), QLatin1Char(' '));
    TelemetryDialog dialog;
    QCOMPARE(dialog.policyBox()->toPlainText(), expected);
    QVERIFY(dialog.policyBox()->isReadOnly());
}

// "No" at the first start; the about box's Data collection button then
// offers "No" again, and its Legal notices button shows the licences.
void TestInfoDialogs::aboutLeadsToTheStoredAnswerAndTheNotices()
{
    ScopedTestUser user(ScopedTestUser::Start::First);
    int firstRun = 0;
    // Not const, unlike the other watches, because it has to be stopped by hand further down.
    auto firstAnswer = answerEach<TelemetryDialog>(
        [](TelemetryDialog *dialog) {
            QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
            press(dialog, QDialogButtonBox::Ok);
        },
        &firstRun);
    VelDialog window;
    // Ends the first watch before the about box is used. Left running, it would also answer the
    // later consent dialog, with No and OK instead of the steps tested there.
    firstAnswer.reset();
    QCOMPARE(firstRun, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int about = 0;
    int consent = 0;
    int notices = 0;
    bool noPreselected = false;
    QString license;
    // The three watches are set up before the logo is clicked, because that click does not return
    // until the about box has been closed.
    const auto consentWatch = answerEach<TelemetryDialog>(
        [&](TelemetryDialog *dialog) {
            noPreselected = dialog->noButton()->isChecked() && !dialog->yesButton()->isChecked();
            // Choosing Yes and then Cancel makes the last file check meaningful: the stored No
            // must survive.
            QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
            press(dialog, QDialogButtonBox::Cancel);
        },
        &consent);
    const auto noticesWatch = answerEach<LicenseDialog>(
        [&](LicenseDialog *dialog) {
            license = dialog->textBox()->toPlainText();
            press(dialog, QDialogButtonBox::Ok);
        },
        &notices);
    const auto aboutWatch = answerEach<AboutDialog>(
        [&](AboutDialog *dialog) {
            // Each of these clicks blocks until the dialog it opens is closed, which the other two
            // watches see to. The about box is therefore closed last.
            QTest::mouseClick(dialog->dataButton(), Qt::LeftButton);
            QTest::mouseClick(dialog->legalButton(), Qt::LeftButton);
            press(dialog, QDialogButtonBox::Close);
        },
        &about);
    QTest::mouseClick(window.logoPushButton(), Qt::LeftButton);
    QCOMPARE(about, 1);
    QCOMPARE(consent, 1);
    QCOMPARE(notices, 1);
    QVERIFY(noPreselected);
    QCOMPARE(readFileBytes(settingsFilePath(user.dir())), QByteArray("Telemetry=False\n"));
    // The notice is passed as the failure message too, so a missing licence is named in the
    // output.
    for (const char *notice : { "MIT License", "GNU Lesser General Public License", "Apache License, Version 2.0",
                                "OpenSSL", "CUPS" })
        QVERIFY2(license.contains(QLatin1String(notice)), notice);
}

// The text lands where the picture leaves room for it, and nowhere else.
void TestInfoDialogs::aboutImageCarriesTheVersion()
{
    AboutDialog about;
    const QPixmap shown = about.imageLabel()->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    // Both pictures are brought to the same pixel format, so that a different one alone does not
    // count as a change.
    const QImage drawn = shown.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plain = QPixmap(QStringLiteral(":/icons/about-background")).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!plain.isNull());
    // The comparison below uses the same coordinates in both images, so a different size would
    // read outside one of them.
    QCOMPARE(drawn.size(), plain.size());
    // Counts the pixels that differ within an area. The loops include the last row and column,
    // since QRect's bottom() and right() still belong to the rectangle.
    auto changed = [&](const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += drawn.pixel(x, y) != plain.pixel(x, y);
        }
        return count;
    };
    // The area is 121 by 19 pixels, 2299 in all. More than 50 changed ones show that something was
    // drawn without tying the test to one font.
    QVERIFY(changed(QRect(QPoint(20, 160), QPoint(140, 178))) > 50);  // "Version 9.2.0"
    QVERIFY(changed(QRect(QPoint(20, 272), QPoint(300, 298))) > 100); // the maker's lines
    // From the top edge down to row 140 the picture must be untouched, so not one pixel may
    // differ.
    QCOMPARE(changed(QRect(QPoint(0, 0), QPoint(drawn.width() - 1, 140))), 0);
    // Counting pixels cannot tell which text was drawn, so the version constant is compared
    // separately.
    QCOMPARE(QString::fromLatin1(kProgramVersion), QStringLiteral("9.2.0"));
}

void TestInfoDialogs::helpShowsThePageOfEveryTab_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("PPD with translations") << kTranslatedQueue;
    QTest::newRow("PPD in English only") << kEnglishQueue;
}

// Every tab is clicked on the strip and "?" pressed: the box shows that
// tab's page in the run's language.
void TestInfoDialogs::helpShowsThePageOfEveryTab()
{
    QFETCH(QString, queue);
    WindowSession session;
    VelDialog *window = session.open(queue);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Maps a tab's short name to its help file; just "pgt" has a page with another name. A tab
    // added without an entry here gives an empty page and fails below.
    const QHash<QString, QString> pages{
        { "printer", "printer" },       { "basic", "basic" }, { "layout", "layout" },
        { "finishing", "finishing" },   { "imaging", "imaging" }, { "publishing", "publishing" },
        { "job", "job" },               { "watermark", "watermark" }, { "pgt", "printgate" },
    };
    QTabBar *strip = window->strip()->tabBar();
    QStringList seen;
    for (int i = 0; i < window->allTabs().size(); ++i) {
        // Disabled tabs cannot be clicked, so they are passed over and their pages stay out of
        // seen.
        if (!strip->isTabEnabled(i))
            continue;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(i).center());
        // The strip index and the position in allTabs() must agree, since the expected page is
        // chosen by the same number.
        QCOMPARE(window->strip()->currentIndex(), i);
        const QString page = pages.value(window->allTabs().at(i)->shortName());
        QVERIFY(!page.isEmpty());
        int shown = 0;
        QString text;
        // A new watch for each tab, so the count must be exactly 1 every time and the text comes
        // from this tab's box.
        const auto watch = answerEach<HelpDialog>(
            [&](HelpDialog *help) {
                text = help->textBox()->toPlainText();
                press(help, QDialogButtonBox::Ok);
            },
            &shown);
        QTest::mouseClick(window->helpPushButton(), Qt::LeftButton);
        QCOMPARE(shown, 1);
        QVERIFY(!text.isEmpty());
        QCOMPARE(text, expectedPage(page));
        seen << page;
    }
    // The pages the fixture must reach, the Printgate one included.
    for (const char *page : { "printer", "basic", "finishing", "printgate" })
        QVERIFY2(seen.contains(QLatin1String(page)), page);
}

void TestInfoDialogs::earlyListingFillsTheTable()
{
    // Flattens the table row by row, so that comparing two results also compares the order of the
    // queues and columns.
    const auto tableTexts = [](VelDialog &window) {
        QStringList texts;
        const QTableWidget *table = window.printerTab()->queueTable();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column)
                texts << table->item(row, column)->text();
        }
        return texts;
    };
    QStringList own;
    {
        ScopedTestUser user;
        VelDialog window;
        // The reference is the table of a window that got no early listing.
        own = tableTexts(window);
    }
    // The state texts are in the user's language.
    QVERIFY(own.contains(QCoreApplication::translate("QObject", "Idle")));
    {
        // Listed on a thread of its own while the window is made, as at
        // every start: the same table.
        ScopedTestUser user;
        // The window takes over the future and has to wait for it if the thread is still busy, so
        // the table is complete once the constructor returns.
        VelDialog window(listQueuesInBackground());
        QCOMPARE(tableTexts(window), own);
    }

    // The first start's question may stay open for long: a queue added
    // meanwhile is listed, the early listing is not used.
    ScopedTestUser user(ScopedTestUser::Start::First);
    std::future<QueueListing> listing = listQueuesInBackground();
    // Waiting here makes sure that the early listing is finished before the queue is added, so it
    // cannot contain the new name by chance.
    listing.wait();
    const QString added = QStringLiteral("added-during-the-question");
    // A failed check returns from the test early, and the destructor removes the queue even then.
    // It is declared before the window, so it runs after the window is gone.
    const struct Remove {
        QString queue;
        ~Remove() { removeQueue(queue); }
    } remove{ added };
    int asked = 0;
    const auto watch = answerEach<TelemetryDialog>(
        [&](TelemetryDialog *dialog) {
            // Runs inside the window's constructor while the question is open, which is after the
            // early listing and before the table is read.
            addQueue(added, fixturePath(QStringLiteral("velmora-m2000.ppd")));
            press(dialog, QDialogButtonBox::Ok);
        },
        &asked);
    // A std::future can be moved but not copied, so listing is given up to the window here.
    VelDialog window(std::move(listing));
    QCOMPARE(asked, 1);
    QVERIFY(tableTexts(window).contains(added));
}

// The dialogs and windows need the application object that QTEST_MAIN creates; the moc file
// belongs to the class defined above.
QTEST_MAIN(TestInfoDialogs)
#include "tst_infodialogs.moc"
