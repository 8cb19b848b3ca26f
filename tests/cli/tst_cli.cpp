// optidesk-cli as administrators' scripts and users without a display use
// it, against the private cupsd: what it lists, shows and applies is what
// the window shows and applies, conflicts are refused with the window's
// reasons, and a dry run writes nothing.

#include "app/startup.h"
#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "core/profilefiles.h"
#include "core/settingsfiles.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"

#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Result of one run of the tool. The default status of -1 stands for a run that did not start, did
// not finish in time or crashed, so it cannot be mistaken for the exit codes 0 to 3 that the tests
// expect.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the tool exits. If it cannot start or is still running after 60 seconds, the
// default Run comes back with empty texts, and destroying the QProcess kills a process that is
// still alive.
Run cli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(OPTIDESK_CLI), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    // exitCode() means nothing after a crash, so a crash is mapped to -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Keys the options in the JSON output by keyword. A failed run only warns here. Output that is not
// JSON gives an empty hash, and looking up a missing keyword then yields an empty object, so
// callers see empty strings instead of an error.
QHash<QString, QJsonObject> shownOptions(const QString &queue)
{
    const Run run = cli({ "show", queue, "--json" });
    QHash<QString, QJsonObject> options;
    if (run.status != 0)
        qWarning("%s", qPrintable(run.err));
    for (const QJsonValue &option : QJsonDocument::fromJson(run.out.toUtf8()).object().value("options").toArray())
        options.insert(option.toObject().value("keyword").toString(), option.toObject());
    return options;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpAndUsage();
    void listsTheMakersQueues();
    void showIsWhatTheWindowShows();
    void setReachesLpoptionsAndJobs();
    void blockedChoiceIsRefused();
    void dryRunWritesNothing();
    void profileApplyThenShow();
    void textValuesRoundTrip();

private:
    // Held for the whole run because a QTranslator uninstalls itself when destroyed, and
    // blockedChoiceIsRefused() looks up a translated text.
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<WindowSession> m_session;
};

void TestCli::initTestCase()
{
    m_translator = installSystemCatalogue();
}

// Qt Test calls this before each test function and cleanup() after it, also when the function
// failed. Two tests assert that the queue has no values file, so none may be left over from a test
// that applied values.
void TestCli::init()
{
    m_session = std::make_unique<WindowSession>();
}

void TestCli::cleanup()
{
    m_session.reset();
}

void TestCli::helpAndUsage()
{
    Run run = cli({ "--help" });
    QCOMPARE(run.status, 0);
    // The help text is expected on stderr, while the version goes to stdout.
    QVERIFY(run.err.contains("optidesk-cli"));
    run = cli({ "--version" });
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith("optidesk-cli "));
    QCOMPARE(cli({ "frobnicate" }).status, 2);
    // An assignment without "=" is a usage error, status 2, even though the queue exists. A
    // well-formed command for a queue that cannot be shown gives status 1.
    QCOMPARE(cli({ "set", "velmora-c4500", "PageSize" }).status, 2);
    QCOMPARE(cli({ "show", "no-such-queue" }).status, 1);
    // Another maker's queue is not the panel's.
    QCOMPARE(cli({ "show", "foreign-office" }).status, 1);
}

void TestCli::listsTheMakersQueues()
{
    const Run run = cli({ "list" });
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Compares a whole line, so name, device URI and state must be in this order, separated by
    // single tabs, with nothing after them.
    QVERIFY2(lines.contains("velmora-c4500\tsocket://127.0.0.1:9\tIdle"), qPrintable(run.out));
    QVERIFY(run.out.contains("velmora-m2000\t"));
    QVERIFY(!run.out.contains("foreign-office"));
}

// The same queue and values file: every PPD option's value, and which
// choices are blocked, as the window's model holds them.
void TestCli::showIsWhatTheWindowShows()
{
    const QString queue = QStringLiteral("velmora-c4500");
    VelDialog *window = m_session->open(queue);
    choose(findNamed<ComboBoxEx>(window, "cmbBxMediaType"), "Transparency");
    // Apply has to come before shownOptions(): the tool is a separate process and cannot see a
    // selection that exists only in the window's model.
    const QStringList boxes = answerMessageBoxes(
        [&] { QTest::mouseClick(window->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
    QCOMPARE(boxes, QStringList({ successBox() }));
    const QHash<QString, QJsonObject> shown = shownOptions(queue);
    QVERIFY(!shown.isEmpty());
    int compared = 0;
    for (const vOption *option : currentCatalog->allOptions()) {
        if (!option->fromPPD() || !option->currentChoice())
            continue;
        // A keyword the tool left out gives an empty object here, whose empty value fails the
        // comparison with the choice's name.
        const QJsonObject json = shown.value(option->keyword());
        QCOMPARE(json.value("value").toString(), option->currentChoice()->name());
        for (const QJsonValue &choice : json.value("choices").toArray()) {
            const vChoice *ours = option->findChoice(choice.toObject().value("name").toString());
            QVERIFY(ours);
            QVERIFY2(choice.toObject().value("blocked").toBool() == ours->isConstrained(),
                     qPrintable(option->keyword() + '=' + ours->name()));
        }
        ++compared;
    }
    // Guards against a loop that skips nearly all options and so passes without having compared
    // much.
    QVERIFY(compared > 30);
    QCOMPARE(shown.value("MediaType").value("source").toString(), QStringLiteral("values file"));
    // Transparencies cannot be duplexed: the reason is the window's.
    for (const QJsonValue &choice : shown.value("Duplex").value("choices").toArray()) {
        if (choice.toObject().value("name").toString() == QLatin1String("DuplexTumble"))
            QVERIFY(choice.toObject().value("reason").toString().contains("Transparency"));
    }
}

// Sets two options in one command, then looks for them in the stored user options and a held job.
// The window is opened last, so it has to pick up the stored page size by itself.
void TestCli::setReachesLpoptionsAndJobs()
{
    const QString queue = QStringLiteral("velmora-c4500");
    const Run run = cli({ "set", queue, "Duplex=DuplexNoTumble", "PageSize=A5" });
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(rawUserOptionValues(queue).value("Duplex"), QStringLiteral("DuplexNoTumble"));
    QCOMPARE(rawUserOptionValues(queue).value("PageSize"), QStringLiteral("A5"));
    const QByteArray values = readFileBytes(queueValuesFile(queue));
    QVERIFY2(values.contains("Duplex=DuplexNoTumble"), values.constData());
    const QHash<QString, QString> job = heldJobAttributes(queue);
    QCOMPARE(job.value("Duplex"), QStringLiteral("DuplexNoTumble"));
    QCOMPARE(job.value("PageSize"), QStringLiteral("A5"));
    // The window opened afterwards shows it.
    VelDialog *window = m_session->open(queue);
    // Checks the item's data, which holds the PPD choice name, and not the text on display.
    QCOMPARE(findNamed<ComboBoxEx>(window, "cmbBxPageSize")->currentData().toString(), QStringLiteral("A5"));
}

// Transparencies and duplex: refused with exit status 3, the window's
// reason in the user's language, nothing written.
void TestCli::blockedChoiceIsRefused()
{
    const QString queue = QStringLiteral("velmora-c4500");
    const QHash<QString, QString> before = rawUserOptionValues(queue);
    // The two assignments conflict with each other. The refusal covers the whole command:
    // MediaType must not be stored either, which the comparison with the earlier values proves.
    const Run run = cli({ "set", queue, "MediaType=Transparency", "Duplex=DuplexTumble" });
    QCOMPARE(run.status, 3);
    // Keeps the part before the placeholder: untranslated, "Not available with %1" becomes "Not
    // available with " and is then trimmed, so the test need not know what the tool fills in.
    const QString reason = QCoreApplication::translate("Tab", "Not available with %1").section(QLatin1String("%1"), 0, 0);
    QVERIFY2(run.err.contains(reason.trimmed()), qPrintable(run.err));
    QVERIFY2(run.err.contains("Duplex=DuplexTumble"), qPrintable(run.err));
    QCOMPARE(rawUserOptionValues(queue), before);
    QVERIFY(!QFile::exists(queueValuesFile(queue)));
}

void TestCli::dryRunWritesNothing()
{
    const QString queue = QStringLiteral("velmora-c4500");
    const Run run = cli({ "set", queue, "PageSize=A5", "--dry-run" });
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n');
    // The dry run prints arguments on lines of their own, indented by two spaces. These are
    // whole-line matches, so the indent counts.
    QVERIFY2(lines.contains("  PageSize=A5") && lines.contains("  -o"), qPrintable(run.out));
    QVERIFY(lines.contains("  " + queue));
    // Tests for the key and not its value, so storing any page size at all would fail.
    QVERIFY(!rawUserOptionValues(queue).contains("PageSize"));
    QVERIFY(!QFile::exists(queueValuesFile(queue)));
}

void TestCli::profileApplyThenShow()
{
    const QString queue = QStringLiteral("velmora-c4500");
    ValueHash values;
    values.insert("PageSize", "A5");
    values.insert("Duplex", "DuplexTumble");
    values.insert("ColorModel", "Gray");
    QVERIFY(saveProfile(QStringLiteral("Office A5"), QStringLiteral("Letterhead"), values));
    Run run = cli({ "profile", "list" });
    // An exact match: the test needs a profile store that holds no other profile.
    QCOMPARE(run.out, QStringLiteral("Office A5\n"));
    run = cli({ "profile", "show", "Office A5" });
    QVERIFY(run.out.split('\n').contains("PageSize=A5"));
    run = cli({ "profile", "apply", "Office A5", queue });
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QHash<QString, QJsonObject> shown = shownOptions(queue);
    QCOMPARE(shown.value("PageSize").value("value").toString(), QStringLiteral("A5"));
    QCOMPARE(shown.value("Duplex").value("value").toString(), QStringLiteral("DuplexTumble"));
    QCOMPARE(shown.value("ColorModel").value("value").toString(), QStringLiteral("Gray"));
    QCOMPARE(rawUserOptionValues(queue).value("ColorModel"), QStringLiteral("Gray"));
}

// A text option keeps blanks, quotes and letters beyond ASCII exactly.
void TestCli::textValuesRoundTrip()
{
    const QString queue = QStringLiteral("velmora-c4500");
    // QProcess passes this as one argument without a shell, so quotes and blanks reach the tool
    // unchanged. The value is then checked twice, as stored and as read back through the JSON
    // output.
    const QString text = QStringLiteral("Ann \"Rosé\" Müller's <ann@example.com>");
    const Run run = cli({ "set", queue, "Email=" + text });
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(rawUserOptionValues(queue).value("Email"), text);
    QCOMPARE(shownOptions(queue).value("Email").value("value").toString(), text);
}

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
