// The root password prompt in the real window: real sudo and su, the PPD
// writer installed for root, the private cupsd.

#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/dialogs/passwordprompt.h"
#include "core/privilegedcommand.h"
#include "ui/tabs/printertab.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(RootMethod)

namespace {

struct Answer {
    QByteArray password;
    RootMethod method = RootMethod::Sudo;
    bool escape = false;
};

// Runs `action` (which opens the prompt) and answers the prompt as told,
// typing like a user, then every message box after it. Returns the boxes
// as "title|text"; `prompted` tells whether the prompt came up.
QStringList answerPrompt(const Answer &answer, const std::function<void()> &action, bool *prompted)
{
    QStringList boxes;
    *prompted = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        } else if (auto *prompt = qobject_cast<PasswordPrompt *>(modal); prompt && !*prompted) {
            *prompted = true;
            if (answer.escape) {
                QTest::keyClick(prompt, Qt::Key_Escape);
                return;
            }
            // Queued: the boxes OK opens run their own event loops, and a
            // timer never fires again while its own slot is still running.
            QMetaObject::invokeMethod(prompt, [prompt, answer] {
                prompt->methodList()->setCurrentIndex(prompt->methodList()->findData(int(answer.method)));
                QTest::keyClicks(prompt->passwordField(), QString::fromUtf8(answer.password));
                QTest::mouseClick(prompt->okButton(), Qt::LeftButton);
            }, Qt::QueuedConnection);
        }
    });
    timer.start(20);
    action();
    return boxes;
}

QString errorBox()
{
    return QCoreApplication::translate("PasswordPrompt", "Error") + QLatin1Char('|')
        + QCoreApplication::translate("PasswordPrompt", "Could not authorize.");
}

void pressOk(VelDialog *window)
{
    QMetaObject::invokeMethod(window, "accept", Qt::DirectConnection);
}

// Puts the queue's installed defaults back as the fixture has them.
void restoreDefaults(const QString &queue, const QStringList &assignments)
{
    QByteArray password = testAccountPassword();
    forgetSudoCredentials();
    QVERIFY(runPpdWriter(RootMethod::Sudo, queue, assignments, password).ok);
    forgetSudoCredentials();
}

} // namespace

class TestPasswordPrompt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void promptAsksForTheRootPassword();
    void installedOptionsBecomeQueueDefaults_data();
    void installedOptionsBecomeQueueDefaults();
    void failedAttemptKeepsWindowOpen_data();
    void failedAttemptKeepsWindowOpen();
    void escapeRunsNothing();
    void argumentsAreNeverShellText_data();
    void argumentsAreNeverShellText();
    void passwordGoesOnlyToSudosPrompt();

private:
    // Changes Option17 and Option18 on the Printer tab; returns what the
    // queue's PPD should then hold.
    QStringList changeInstalledOptions();

    std::unique_ptr<WindowSession> session;
    QString queue;
};

void TestPasswordPrompt::initTestCase()
{
    if (!QFileInfo(ciRunPath(QStringLiteral("sbin/velPPDWrite_H"))).isExecutable())
        QFAIL("The PPD writer is not installed: the test command sets it up (tests/harness/ci-setup.sh).");
}

void TestPasswordPrompt::init()
{
    session = std::make_unique<WindowSession>();
    queue = QStringLiteral("velmora-c4500");
}

void TestPasswordPrompt::cleanup()
{
    session.reset();
}

QStringList TestPasswordPrompt::changeInstalledOptions()
{
    VelDialog *window = session->window();
    PrinterTab *printer = window->printerTab();
    auto *feeder = widget<QCheckBox>(*printer, "chkBxOption17");
    auto *storage = widget<ComboBoxEx>(*printer, "cmbBxOption18");
    [&] { QVERIFY(!printer->rootWarning()->isVisible()); }();
    feeder->click();
    choose(storage, "None");
    [&] { QVERIFY(printer->rootWarning()->isVisible()); }();
    // The list shows the model's choice in the user's language.
    [&] { QCOMPARE(storage->currentText(), currentCatalog->lookup(QStringLiteral("Option18"))->findChoice(QStringLiteral("None"))->text()); }();
    return { QStringLiteral("Option17=") + (feeder->isChecked() ? "True" : "False"), QStringLiteral("Option18=None") };
}

void TestPasswordPrompt::promptAsksForTheRootPassword()
{
    VelDialog *window = session->open(queue);
    PasswordPrompt prompt(window, window, { QStringLiteral("Option17=True") });
    QVERIFY(!window->isCloseAllowed());
    QCOMPARE(prompt.windowTitle(), QCoreApplication::translate("PasswordPrompt", "Password Prompt"));
    QVERIFY(!prompt.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!prompt.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!prompt.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QList<QLabel *> labels = prompt.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QCoreApplication::translate("PasswordPrompt", "Please enter the root password."));
    QCOMPARE(prompt.methodList()->count(), 2);
    QCOMPARE(prompt.methodList()->itemText(0), QStringLiteral("sudo"));
    QCOMPARE(prompt.methodList()->itemText(1), QStringLiteral("su"));
    QCOMPARE(prompt.methodList()->currentIndex(), 0);
    QCOMPARE(prompt.okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(prompt.passwordField()->echoMode(), QLineEdit::Password);
    QVERIFY(prompt.passwordField()->inputMethodHints().testFlag(Qt::ImhHiddenText));
    QVERIFY(prompt.passwordField()->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    QCOMPARE(prompt.focusWidget(), prompt.passwordField());
}

void TestPasswordPrompt::installedOptionsBecomeQueueDefaults_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QStringList>("fixtureDefaults");
    QTest::addColumn<QString>("pageSize");
    // Translated texts (*de.Translation) and English-only texts.
    QTest::newRow("c4500") << "velmora-c4500" << QStringList{ "Option17=False", "Option18=HardDisk" } << "A4";
    QTest::newRow("m2000") << "velmora-m2000" << QStringList{ "Option17=False", "Option18=SSDrive" } << "Letter";
}

void TestPasswordPrompt::installedOptionsBecomeQueueDefaults()
{
    QFETCH(QString, queue);
    QFETCH(QStringList, fixtureDefaults);
    QFETCH(QString, pageSize);
    VelDialog *window = session->open(queue);
    const QStringList expected = changeInstalledOptions();

    // The password holds a double quote, a dollar, a backquote, a backslash
    // and a blank: sudo must get it exactly as typed.
    bool prompted = false;
    const QStringList boxes = answerPrompt({ testAccountPassword() }, [&] { pressOk(window); }, &prompted);
    QVERIFY(prompted);
    QCOMPARE(boxes, QStringList{ successBox() });
    QVERIFY(window->isCloseAllowed());
    QVERIFY(!window->isVisible());
    QVERIFY(!window->printerTab()->installedChanged());
    QVERIFY(window->printerTab()->rootWarning()->isHidden());
    for (const QString &assignment : expected) {
        const QStringList parts = assignment.split(QLatin1Char('='));
        QCOMPARE(servedPpdDefault(queue, parts.at(0)), parts.at(1));
    }
    // The other options were written too.
    QVERIFY2(userOptions(queue).contains(QStringLiteral("PageSize=") + pageSize), qPrintable(userOptions(queue).join(" ")));

    // The next selection of the queue shows the new defaults as installed.
    window = session->open(queue);
    QVERIFY(widget<QCheckBox>(*window->printerTab(), "chkBxOption17")->isChecked());
    QCOMPARE(widget<ComboBoxEx>(*window->printerTab(), "cmbBxOption18")->currentData().toString(), QStringLiteral("None"));

    // Right after a right password a wrong one still fails: sudo keeps no
    // credentials between attempts.
    widget<QCheckBox>(*window->printerTab(), "chkBxOption17")->click();
    QCOMPARE(answerPrompt({ "wrong" }, [&] { pressOk(window); }, &prompted), QStringList{ errorBox() });
    QCOMPARE(servedPpdDefault(queue, QStringLiteral("Option17")), QStringLiteral("True"));

    restoreDefaults(queue, fixtureDefaults);
}

void TestPasswordPrompt::failedAttemptKeepsWindowOpen_data()
{
    QTest::addColumn<RootMethod>("method");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("sudo, wrong password") << RootMethod::Sudo << QByteArray("not the password");
    QTest::newRow("sudo, empty password") << RootMethod::Sudo << QByteArray();
    // root has no password here that the test may know: su always fails.
    QTest::newRow("su") << RootMethod::Su << testAccountPassword();
}

void TestPasswordPrompt::failedAttemptKeepsWindowOpen()
{
    QFETCH(RootMethod, method);
    QFETCH(QByteArray, password);
    VelDialog *window = session->open(queue);
    changeInstalledOptions();
    const QStringList before = userOptions(queue);

    bool prompted = false;
    QCOMPARE(answerPrompt({ password, method }, [&] { pressOk(window); }, &prompted), QStringList{ errorBox() });
    QVERIFY(prompted);
    QVERIFY(!window->isCloseAllowed());
    QVERIFY(window->isVisible());
    QVERIFY(window->printerTab()->installedChanged());
    QVERIFY(window->printerTab()->rootWarning()->isVisible());
    QCOMPARE(servedPpdDefault(queue, QStringLiteral("Option17")), QStringLiteral("False"));
    QCOMPARE(servedPpdDefault(queue, QStringLiteral("Option18")), QStringLiteral("HardDisk"));
    QCOMPARE(userOptions(queue), before);

    // Apply asks again.
    QCOMPARE(answerPrompt({ password, method }, [&] { pressOk(window); }, &prompted), QStringList{ errorBox() });
    QVERIFY(prompted);
}

void TestPasswordPrompt::escapeRunsNothing()
{
    VelDialog *window = session->open(queue);
    changeInstalledOptions();
    const QStringList before = userOptions(queue);
    bool prompted = false;
    QCOMPARE(answerPrompt({ testAccountPassword(), RootMethod::Sudo, true }, [&] { pressOk(window); }, &prompted),
             QStringList());
    QVERIFY(prompted);
    QVERIFY(!window->isCloseAllowed());
    QVERIFY(window->isVisible());
    QVERIFY(window->printerTab()->rootWarning()->isVisible());
    QCOMPARE(servedPpdDefault(queue, QStringLiteral("Option17")), QStringLiteral("False"));
    QCOMPARE(userOptions(queue), before);
}

void TestPasswordPrompt::argumentsAreNeverShellText_data()
{
    QTest::addColumn<QString>("queueName");
    QTest::addColumn<QStringList>("assignments");
    QTest::newRow("quotes in the queue") << "q';touch /tmp/optidesk-x;'" << QStringList{ "Option17=True" };
    QTest::newRow("substitution in a value") << "velmora-c4500" << QStringList{ "Option17=$(touch /tmp/optidesk-y)" };
    QTest::newRow("backquotes and blanks") << "a b`touch /tmp/optidesk-x`" << QStringList{ "K=\"v\" \\ $HOME", "-c" };
}

void TestPasswordPrompt::argumentsAreNeverShellText()
{
    QFETCH(QString, queueName);
    QFETCH(QStringList, assignments);

    // su: the fixed shell text hands its arguments on untouched. Run it as
    // su would, with a recorder in place of the writer.
    const QStringList su = suWriterArguments(queueName, assignments);
    const QStringList fixed{ "-s", "/bin/sh", "-c", suShellCommand(), "--", "root", kPpdWriterName };
    QCOMPARE(su.mid(0, fixed.size()), fixed);
    QTemporaryDir dir;
    const QString recorder = dir.filePath(QStringLiteral("recorder"));
    writeFileBytes(recorder, "#!/bin/sh\nprintf '%s\\0' \"$@\"\n");
    QVERIFY(QFile::setPermissions(recorder, QFile::ReadOwner | QFile::ExeOwner));
    QByteArray output;
    QCOMPARE(runCommand(QStringLiteral("/bin/sh"),
                        QStringList{ "-c", suShellCommand(), recorder } + su.mid(fixed.size()), &output),
             0);
    QList<QByteArray> received = output.split('\0');
    received.removeLast();
    QStringList arguments;
    for (const QByteArray &argument : received)
        arguments << QString::fromUtf8(argument);
    QCOMPARE(arguments, QStringList{ queueName } + assignments);

    // sudo with the right password: the writer refuses, nothing else runs.
    QByteArray password = testAccountPassword();
    forgetSudoCredentials();
    QVERIFY(!runPpdWriter(RootMethod::Sudo, queueName, assignments, password).ok);
    forgetSudoCredentials();
    QCOMPARE(password, QByteArray(password.size(), '\0'));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/optidesk-x")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/optidesk-y")));
    QCOMPARE(servedPpdDefault(QStringLiteral("velmora-c4500"), QStringLiteral("Option17")), QStringLiteral("False"));
}

// Under a NOPASSWD rule sudo never asks: the password must not reach the
// command's standard input (where the test command's probe records it),
// its terminal or sudo's I/O log. The caller's copy is cleared.
void TestPasswordPrompt::passwordGoesOnlyToSudosPrompt()
{
    const QString record = ciRunPath(QStringLiteral("probe/stdin"));
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    QByteArray password = testAccountPassword();
    forgetSudoCredentials();
    const PrivilegedResult result =
        runAsRoot(RootMethod::Sudo, QStringLiteral("optidesk-stdin-probe"), QStringList(), password);
    forgetSudoCredentials();
    QVERIFY2(result.ok, qPrintable(result.output.join('\n')));
    QVERIFY(QFileInfo(record).lastModified() >= start);
    QCOMPARE(readFileBytes(record), QByteArray());
    QCOMPARE(password, QByteArray(password.size(), '\0'));
}

QTEST_MAIN(TestPasswordPrompt)
#include "tst_passwordprompt.moc"
