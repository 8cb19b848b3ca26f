// The Printgate tab in the real window against the stand-in server over
// real TLS on loopback: verification, the policies it forces on the other
// tabs and on lpoptions, the marks, stored values and the check at refresh,
// a changed certificate, a silent server and stale answers.

#include "core/secretcodec.h"
#include "core/settingsfiles.h"
#include "app/veldialog.h"
#include "goldenrunner.h"
#include "core/optionmodel.h"
#include "ui/tabs/pgttab.h"
#include "core/vcurl.h"
#include "testsupport.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/veltabwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

namespace {

QString pgtText(const char *source)
{
    return QCoreApplication::translate("PGTTab", source);
}

QString box(const QString &text)
{
    return QStringLiteral("Printgate|") + text;
}

QString successText()
{
    return pgtText("Server and user credentials have been authenticated and policies have been applied.")
        + QStringLiteral("\n\n") + pgtText("Credentials and policies will be checked again during printing.")
        + QLatin1Char('\n');
}

// The values file's lines as key to value.
QHash<QString, QString> storedValues(const QString &queue)
{
    QHash<QString, QString> values;
    for (const QByteArray &line : readFileBytes(queueValuesFile(queue)).split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return values;
}

} // namespace

class TestPrintgate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutAndSwitch();
    void golden_data();
    void golden();
    void policiesForceOtherTabs_data();
    void policiesForceOtherTabs();
    void problemsAreMarked_data();
    void problemsAreMarked();
    void refreshChecksStoredValues();
    void changedCertificateStopsThePassword();
    void silentServerGivesUp();
    void staleAnswerIsIgnored();
    void serverWordsAreShownAsTheyAre();

private:
    PGTTab *tab() const { return m_session->window()->pgtTab(); }
    VelDialog *open(const QString &queue);
    void switchOn();
    // Replaces the fields' texts as a user types them.
    void fill(const QString &server, const QString &port, const QString &user, const QString &password);
    // Clicks Verify (or runs `action`) and waits for the answer; returns
    // the boxes shown, answered with `choose` or accepted.
    QStringList verifyAndWait(const std::function<QAbstractButton *(QMessageBox *)> &choose = {},
                              const std::function<void()> &action = {});
    // The mark on the switch: its tool tip, empty when unmarked.
    QString mark() const;
    bool applyEnabled() const;
    void applyAndClose();

    std::unique_ptr<WindowSession> m_session;
    PrintgateStandIn server;
};

void TestPrintgate::init()
{
    m_session = std::make_unique<WindowSession>();
}

void TestPrintgate::cleanup()
{
    m_session.reset();
    server.stop();
}

VelDialog *TestPrintgate::open(const QString &queue)
{
    VelDialog *window = m_session->open(queue);
    window->strip()->setCurrentIndex(window->allTabs().indexOf(window->pgtTab()));
    return window;
}

void TestPrintgate::switchOn()
{
    QTest::mouseClick(groupButton(tab()->switchGroup(), QStringLiteral("On")), Qt::LeftButton);
}

void TestPrintgate::fill(const QString &server, const QString &port, const QString &user, const QString &password)
{
    const QList<QPair<QLineEdit *, QString>> fields{ { tab()->serverField(), server },
                                                     { tab()->portField(), port },
                                                     { tab()->userField(), user },
                                                     { tab()->passwordField(), password } };
    for (const auto &field : fields) {
        field.first->selectAll();
        QTest::keyClick(field.first, Qt::Key_Delete);
        QTest::keyClicks(field.first, field.second);
        QCOMPARE(field.first->text(), field.second);
    }
}

QStringList TestPrintgate::verifyAndWait(const std::function<QAbstractButton *(QMessageBox *)> &choose,
                                         const std::function<void()> &action)
{
    return answerMessageBoxes(
        [&] {
            if (action)
                action();
            else
                QTest::mouseClick(tab()->verifyButton(), Qt::LeftButton);
            // The answer needs the event loop, so spies made now (after a
            // window was opened, too) still see it; they see it once the
            // tab's handler and its box are done.
            vcurl *client = tab()->loginClient();
            QSignalSpy messages(client, &vcurl::messageReady);
            QSignalSpy errors(client, &vcurl::errorReady);
            QSignalSpy mismatches(client, &vcurl::certificateMismatch);
            QTRY_VERIFY_WITH_TIMEOUT(messages.count() + errors.count() + mismatches.count() > 0, 30000);
        },
        choose);
}

QString TestPrintgate::mark() const
{
    return tab()->switchGroup()->label()->toolTip();
}

bool TestPrintgate::applyEnabled() const
{
    return m_session->window()->buttons()->button(QDialogButtonBox::Apply)->isEnabled();
}

void TestPrintgate::applyAndClose()
{
    QPushButton *apply = m_session->window()->buttons()->button(QDialogButtonBox::Apply);
    QVERIFY(apply->isEnabled());
    QCOMPARE(answerMessageBoxes([&] { QTest::mouseClick(apply, Qt::LeftButton); }), QStringList{ successBox() });
    m_session->closeWindow();
}

void TestPrintgate::layoutAndSwitch()
{
    open(QStringLiteral("velmora-c4500"));
    QVERIFY(tab()->isAvailable());
    QCOMPARE(tab()->tabName(), QStringLiteral("Printgate"));
    QCOMPARE(tab()->switchGroup()->selectedIndex(), 0);
    for (QWidget *field : { static_cast<QWidget *>(tab()->serverField()), static_cast<QWidget *>(tab()->verifyButton()),
                            static_cast<QWidget *>(tab()->notificationBox()) })
        QVERIFY(!field->isEnabled());
    QVERIFY(applyEnabled());

    // Limits as typed: no blank in the server, digits only in the port,
    // a word character first in the user name, at most 64 characters.
    switchOn();
    QTest::keyClicks(tab()->serverField(), QStringLiteral("print gate"));
    QCOMPARE(tab()->serverField()->text(), QStringLiteral("printgate"));
    QCOMPARE(tab()->portField()->text(), QStringLiteral("9094"));
    QTest::keyClicks(tab()->portField(), QStringLiteral("a1"));
    QCOMPARE(tab()->portField()->text(), QStringLiteral("90941"));
    QTest::keyClicks(tab()->userField(), QStringLiteral(" front desk") + QString(70, QLatin1Char('x')));
    QCOMPARE(tab()->userField()->text(), QStringLiteral("front desk") + QString(54, QLatin1Char('x')));
    tab()->userField()->clear();
    tab()->userField()->insert(QStringLiteral("jörg"));
    QCOMPARE(tab()->userField()->text(), QStringLiteral("jörg"));
    QTest::keyClicks(tab()->passwordField(), QString(70, QLatin1Char('p')));
    QCOMPARE(tab()->passwordField()->text().size(), 64);
    QCOMPARE(tab()->passwordField()->echoMode(), QLineEdit::Password);

    // On, but not verified: a conflict, Apply disabled; the Job tab's
    // features that Printgate does itself are locked.
    QCOMPARE(mark(), pgtText("You must click Verify after making changes."));
    QVERIFY(!applyEnabled());
    QCOMPARE(currentCatalog->lookup(QStringLiteral("PGTToggle"))->currentChoice()->name(), QStringLiteral("On"));
    QVERIFY(currentCatalog->lookup(QStringLiteral("cJobAccount"))->findChoice(QStringLiteral("True"))->isConstrained());
    QVERIFY(tab()->continueButton()->isEnabled() && tab()->continueButton()->isChecked());
    tab()->notificationBox()->click();
    QVERIFY(!tab()->continueButton()->isEnabled() && !tab()->cancelButton()->isEnabled());
    tab()->passwordField()->selectAll();
    QTest::keyClick(tab()->passwordField(), Qt::Key_Delete);
    QCOMPARE(mark(), pgtText("Server, Port, and Login user information must be filled out."));
    QVERIFY(!tab()->verifyButton()->isEnabled());

    // Off again: no conflict, the policy options are off, the password is
    // not kept.
    QTest::mouseClick(groupButton(tab()->switchGroup(), QStringLiteral("Off")), Qt::LeftButton);
    QVERIFY(mark().isEmpty());
    QVERIFY(applyEnabled());
    for (const char *keyword : { "PGTColorMode", "PGTTonersave", "PGTDuplex" })
        QCOMPARE(currentCatalog->lookup(QLatin1String(keyword))->currentChoice()->name(), QStringLiteral("Off"));
    QCOMPARE(tab()->collectValues().value(QStringLiteral("PGT_enabled")), QStringLiteral("OFF"));
    QCOMPARE(tab()->collectValues().value(QStringLiteral("PGT_password")), QString());
}

void TestPrintgate::golden_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QStringList>("steps");
    // The reasons in the table are English texts.
    if (QLocale::system().language() != QLocale::C && QLocale::system().language() != QLocale::English) {
        QTest::newRow("golden table runs in English") << QString() << QStringList();
        return;
    }
    for (const GoldenCase &test : readGoldenFile(QStringLiteral("printgate.golden")))
        QTest::newRow(qPrintable(test.name)) << test.queue << test.steps;
}

void TestPrintgate::golden()
{
    QFETCH(QString, queue);
    QFETCH(QStringList, steps);
    if (queue.isEmpty())
        return;
    VelDialog *window = open(queue);
    QStringList failures;
    for (const QString &step : qAsConst(steps)) {
        const QString failure = playGoldenStep(*window, step);
        if (!failure.isEmpty())
            failures << failure;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestPrintgate::policiesForceOtherTabs_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("user");
    // Groups whose button stands for a blocked choice, and the option.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("blockedButton");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("written");

    // Translated texts (*de.Translation) and English-only texts.
    QTest::newRow("monochrome, c4500") << "velmora-c4500" << "mono"
                                       << QStringList{ "butGroupColorModelGeneral", "butGroupColorModelImaging" }
                                       << "Full color" << "ColorModel" << "Gray";
    QTest::newRow("duplex, c4500") << "velmora-c4500" << "duplex" << QStringList{ "butGroupDuplex" } << "Off"
                                   << "Duplex" << "DuplexNoTumble";
    QTest::newRow("toner save, m2000") << "velmora-m2000" << "tonersave" << QStringList{ "butGroupTsav" } << "Off"
                                       << "Tsav" << "";
}

void TestPrintgate::policiesForceOtherTabs()
{
    QFETCH(QString, queue);
    QFETCH(QString, user);
    QFETCH(QStringList, groups);
    QFETCH(QString, blockedButton);
    QFETCH(QString, keyword);
    QFETCH(QString, written);
    QVERIFY(server.start());
    VelDialog *window = open(queue);
    switchOn();
    fill(QStringLiteral("127.0.0.1"), server.portText(), user, PrintgateStandIn::password(user));
    QCOMPARE(mark(), pgtText("You must click Verify after making changes."));

    QCOMPARE(verifyAndWait(), QStringList{ box(successText()) });
    QVERIFY2(mark().isEmpty(), qPrintable(mark()));
    QVERIFY(applyEnabled());

    // The other tabs show the forced value, the other choice locked with
    // the reason, and the model holds what the widgets show.
    const vChoice *current = currentCatalog->lookup(keyword)->currentChoice();
    QVERIFY(current);
    if (!written.isEmpty())
        QCOMPARE(current->name(), written);
    for (const QString &name : groups) {
        auto *group = findNamed<VelButtonGroup>(window, name.toLatin1().constData());
        QVERIFY2(group, qPrintable(name));
        QPushButton *blocked = groupButton(group, blockedButton);
        QVERIFY(!blocked->isEnabled());
        QVERIFY2(!blocked->accessibleDescription().isEmpty(), qPrintable(name));
        QCOMPARE(group->selectedIndex(), group->indexForChoice(current->name()));
        QVERIFY(group->label()->text().contains(group->nameAt(group->selectedIndex())));
    }

    applyAndClose();
    const QHash<QString, QString> options = userOptionValues(queue);
    QCOMPARE(options.value(keyword), current->name());
    // A job printed afterwards gets the forced value.
    QCOMPARE(heldJobAttributes(queue).value(keyword), current->name());
    QVERIFY(!options.contains(QStringLiteral("PGTToggle")));
    const QHash<QString, QString> stored = storedValues(queue);
    QCOMPARE(stored.value(QStringLiteral("PGT_enabled")), QStringLiteral("ON"));
    QCOMPARE(stored.value(QStringLiteral("PGT_username")), user);
    // The password only encoded; the certificate it went to is kept.
    QVERIFY(!stored.value(QStringLiteral("PGT_password")).contains(PrintgateStandIn::password(user)));
    QCOMPARE(decodeSecret(stored.value(QStringLiteral("PGT_password"))), PrintgateStandIn::password(user));
    QCOMPARE(stored.value(QStringLiteral("PGT_certificate")),
             QStringLiteral("127.0.0.1:") + server.portText() + QLatin1Char(' ') + PrintgateStandIn::fingerprint(0));
}

void TestPrintgate::problemsAreMarked_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("markText");

    QTest::newRow("wrong password") << "plain" << "wrong" << true
                                    << pgtText("Login failed. The user name or password you entered is incorrect.")
                                    << pgtText("Login failed. The user name or password you entered is incorrect.");
    QTest::newRow("server down") << "plain" << PrintgateStandIn::password("plain") << false
                                 << pgtText("Unable to connect to the server.")
                                 << pgtText("Unable to connect to the server.");
    // Verified (the answer holds policies), but the user may not print.
    QTest::newRow("no permission to print") << "visitor" << PrintgateStandIn::password("visitor") << true
                                            << pgtText("You do not have permission to print.") << "";
}

void TestPrintgate::problemsAreMarked()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, serverUp);
    QFETCH(QString, boxText);
    QFETCH(QString, markText);
    QVERIFY(server.start());
    const QString port = server.portText();
    if (!serverUp)
        server.stop();
    const QString queue = QStringLiteral("velmora-c4500");
    ValueHash values;
    values.insert(QStringLiteral("PGT_enabled"), QStringLiteral("ON"));
    values.insert(QStringLiteral("PGT_server"), QStringLiteral("127.0.0.1"));
    values.insert(QStringLiteral("PGT_port"), port);
    values.insert(QStringLiteral("PGT_username"), user);
    values.insert(QStringLiteral("PGT_password"), encodeSecret(password));
    QString problem;
    QVERIFY(ensureSettingsDir());
    QVERIFY2(writeValuesFile(queueValuesFile(queue), values, &problem), qPrintable(problem));

    // The check on opening and a click on Verify say the same.
    QCOMPARE(verifyAndWait({}, [&] { open(queue); }), QStringList{ box(boxText) });
    QCOMPARE(mark(), markText);
    QCOMPARE(applyEnabled(), markText.isEmpty());
    QCOMPARE(verifyAndWait(), QStringList{ box(boxText) });
    QCOMPARE(mark(), markText);

    // Any edit afterwards asks for a new Verify.
    QTest::keyClicks(tab()->userField(), QStringLiteral("x"));
    QCOMPARE(mark(), pgtText("You must click Verify after making changes."));
    QVERIFY(!applyEnabled());
}

void TestPrintgate::refreshChecksStoredValues()
{
    // A password with a backslash, quotes and "%": stored encoded, decoded
    // at the next start and sent exactly as typed.
    const QString user = QStringLiteral("front desk");
    const QString password = PrintgateStandIn::password(user);
    QVERIFY(password.contains(QLatin1Char('\\')));
    QVERIFY(server.start());
    open(QStringLiteral("velmora-c4500"));
    switchOn();
    fill(QStringLiteral("127.0.0.1"), server.portText(), user, password);
    QCOMPARE(verifyAndWait(), QStringList{ box(successText()) });
    tab()->notificationBox()->click();
    tab()->notificationBox()->click();
    tab()->cancelButton()->click();
    applyAndClose();
    QCOMPARE(storedValues(QStringLiteral("velmora-c4500")).value(QStringLiteral("PGT_blocking")), QStringLiteral("ON"));

    // Reopened: the stored values are checked again, silently when the
    // server agrees; until then the tab shows no answer yet.
    QCOMPARE(verifyAndWait({}, [&] { open(QStringLiteral("velmora-c4500")); }), QStringList());
    QCOMPARE(tab()->switchGroup()->selectedIndex(), 1);
    QCOMPARE(tab()->passwordField()->text(), password);
    QVERIFY(tab()->cancelButton()->isChecked());
    QVERIFY(mark().isEmpty());
    QVERIFY(applyEnabled());
    const QList<QJsonObject> requests = server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.last().value("userID").toString(), user);
    QCOMPARE(requests.last().value("userPWD").toString(), password);
}

void TestPrintgate::changedCertificateStopsThePassword()
{
    QVERIFY(server.start(QStringLiteral("normal"), 0));
    const int port = server.port();
    open(QStringLiteral("velmora-c4500"));
    switchOn();
    fill(QStringLiteral("127.0.0.1"), server.portText(), QStringLiteral("plain"),
         PrintgateStandIn::password(QStringLiteral("plain")));
    QCOMPARE(verifyAndWait(), QStringList{ box(successText()) });
    applyAndClose();

    // The server now shows another certificate. At the check on opening the
    // password stays home; the box names both certificates and Cancel keeps
    // the old one trusted.
    QVERIFY(server.start(QStringLiteral("normal"), 1, port));
    const QString changed = pgtText("The server shows a different certificate than before, so your password was not sent.");
    QString details;
    const auto cancel = [&](QMessageBox *shown) -> QAbstractButton * {
        details = shown->informativeText();
        return shown->button(QMessageBox::Cancel);
    };
    QCOMPARE(verifyAndWait(cancel, [&] { open(QStringLiteral("velmora-c4500")); }), QStringList{ box(changed) });
    QVERIFY(details.contains(PrintgateStandIn::fingerprint(0)));
    QVERIFY(details.contains(PrintgateStandIn::fingerprint(1)));
    QVERIFY(mark().startsWith(pgtText("The server shows a different certificate than before. Click Verify to decide "
                                      "whether to trust it.")));
    QVERIFY(!applyEnabled());
    QCOMPARE(server.requests().size(), 0);

    // Verify, trust the new one: the login goes through and the new
    // certificate is the trusted one from then on.
    const auto trust = [&](QMessageBox *shown) -> QAbstractButton * {
        for (QAbstractButton *button : shown->buttons()) {
            if (shown->buttonRole(button) == QMessageBox::AcceptRole)
                return button;
        }
        return nullptr;
    };
    const QStringList boxes = answerMessageBoxes(
        [&] {
            QTest::mouseClick(tab()->verifyButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(mark().isEmpty(), 30000);
        },
        trust);
    QCOMPARE(boxes, (QStringList{ box(changed), box(successText()) }));
    QCOMPARE(server.requests().size(), 1);
    applyAndClose();
    QCOMPARE(storedValues(QStringLiteral("velmora-c4500")).value(QStringLiteral("PGT_certificate")),
             QStringLiteral("127.0.0.1:%1 ").arg(port) + PrintgateStandIn::fingerprint(1));
}

void TestPrintgate::silentServerGivesUp()
{
    QVERIFY(server.start(QStringLiteral("silent")));
    VelDialog *window = open(QStringLiteral("velmora-c4500"));
    tab()->loginClient()->setTimeout(2000);
    switchOn();
    fill(QStringLiteral("127.0.0.1"), server.portText(), QStringLiteral("plain"), QStringLiteral("x"));
    // The window answers while the request waits: switching tabs works.
    int switched = 0;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget())
            return;
        window->strip()->setCurrentIndex(switched % 2);
        ++switched;
    });
    user.start(100);
    QString details;
    const QStringList boxes = verifyAndWait([&](QMessageBox *shown) -> QAbstractButton * {
        details = shown->informativeText();
        return nullptr;
    });
    QCOMPARE(boxes, QStringList{ box(pgtText("Unable to connect to the server.")) });
    QCOMPARE(details, vcurl::tr("The server did not answer within %1 seconds.").arg(2));
    QVERIFY2(switched >= 10, qPrintable(QString::number(switched)));
    QVERIFY(!applyEnabled());
}

void TestPrintgate::staleAnswerIsIgnored()
{
    QVERIFY(server.start(QStringLiteral("normal"), 0, 0, { QStringLiteral("--delay"), QStringLiteral("1") }));
    open(QStringLiteral("velmora-c4500"));
    switchOn();
    fill(QStringLiteral("127.0.0.1"), server.portText(), QStringLiteral("mono"),
         PrintgateStandIn::password(QStringLiteral("mono")));
    // The user is changed while the answer for "mono" is under way: it
    // forces nothing and shows nothing.
    const QStringList boxes = verifyAndWait({}, [&] {
        QTest::mouseClick(tab()->verifyButton(), Qt::LeftButton);
        QTest::keyClicks(tab()->userField(), QStringLiteral("2"));
    });
    QCOMPARE(boxes, QStringList());
    QCOMPARE(tab()->currentPolicies().value(QStringLiteral("PGTColorMode")), QStringLiteral("Off"));
    QCOMPARE(currentCatalog->lookup(QStringLiteral("ColorModel"))->currentChoice()->name(), QStringLiteral("CMYK"));
    QCOMPARE(mark(), pgtText("You must click Verify after making changes."));
}

// A server that words its HTTP error as markup (a link to click) is shown
// word for word: no label of the box reads it as rich text.
void TestPrintgate::serverWordsAreShownAsTheyAre()
{
    const QString reason = QStringLiteral("<a href=\"https://printgate.example/login\">Log in again</a><img src=\"x\">");
    QVERIFY(server.start(QStringLiteral("http-error"), 0, 0, { QStringLiteral("--reason"), reason }));
    open(QStringLiteral("velmora-c4500"));
    switchOn();
    fill(QStringLiteral("127.0.0.1"), server.portText(), QStringLiteral("plain"), QStringLiteral("x"));
    QString informative;
    QList<Qt::TextFormat> formats;
    const QStringList boxes = verifyAndWait([&](QMessageBox *shown) -> QAbstractButton * {
        informative = shown->informativeText();
        for (QLabel *label : shown->findChildren<QLabel *>()) {
            if (!label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull())
                formats << label->textFormat();
        }
        return nullptr;
    });
    QCOMPARE(boxes, QStringList{ box(pgtText("Unable to connect to the server.")) });
    QVERIFY2(informative.contains(reason), qPrintable(informative));
    QVERIFY(!formats.isEmpty());
    for (const Qt::TextFormat format : qAsConst(formats))
        QCOMPARE(format, Qt::PlainText);
    QVERIFY(!Qt::mightBeRichText(mark()) || !mark().contains(QLatin1String("<a href")));
}

QTEST_MAIN(TestPrintgate)
#include "tst_printgate.moc"
