/*
 * Tests program startup from two sides. Some tests run the built binary as a child process, with
 * its environment adjusted, and judge it by exit code, output and the files it leaves. The others
 * call the startup functions and VelDialog directly inside the test's own QApplication. Where
 * settings are involved, a ScopedTestUser supplies the folder, and its name is passed to the child
 * in USER so that both processes mean the same one.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void answersOnTheTerminal_data();
    void answersOnTheTerminal();
    void telemetrySwitch_data();
    void telemetrySwitch();
    void telemetrySwitchReplacesLongerFile();
    void catalogueForLocale_data();
    void catalogueForLocale();
    void cataloguesTranslateStandardButtons_data();
    void cataloguesTranslateStandardButtons();
    void rootIsRefused();
    void normalUserGetsTheWindow();
    void programOpensWindowForNormalUser();
};

void TestStartup::telemetrySwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("settings"); // null: no file written
    // A rejected value and a missing value differ here: with -t yes the folder is made but no file
    // written, while a bare -t leaves no folder either.
    QTest::addColumn<bool>("folder");          // the folder is made first

    QTest::newRow("-t True") << QStringList({ "-t", "True" }) << QByteArray("Telemetry=True\n") << true;
    QTest::newRow("-t true") << QStringList({ "-t", "true" }) << QByteArray("Telemetry=True\n") << true;
    QTest::newRow("--telemetry False") << QStringList({ "--telemetry", "False" }) << QByteArray("Telemetry=False\n") << true;
    QTest::newRow("unrelated first") << QStringList({ "--foo", "-t", "false" }) << QByteArray("Telemetry=False\n") << true;
    // The first switch found decides and the later one is ignored, so the file says True although
    // -t false follows.
    QTest::newRow("only first switch counts") << QStringList({ "--telemetry", "true", "-t", "false" })
                                              << QByteArray("Telemetry=True\n") << true;
    // The spelling is matched exactly. True, true, False and false appear as accepted in this
    // table, and the file gets the capitalised form.
    QTest::newRow("TRUE not accepted") << QStringList({ "-t", "TRUE" }) << QByteArray() << true;
    QTest::newRow("yes not accepted") << QStringList({ "-t", "yes" }) << QByteArray() << true;
    QTest::newRow("switch last") << QStringList({ "-t" }) << QByteArray() << false;
}

void TestStartup::telemetrySwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, settings);
    QFETCH(bool, folder);
    // Unlike the other tests, this one asks for Start::First: the folder must not exist
    // beforehand, or the row without a value could not show that none is made.
    ScopedTestUser user(ScopedTestUser::Start::First);
    QProcess process;
    // A copy of the environment is changed, so just the child sees the test user and the missing
    // display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("USER"), user.name());
    // No display at all: the switch must finish before any window exists.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OPTIDESK_BINARY), arguments);
    QVERIFY(process.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Rows with a rejected or missing value also end with 0.
    QCOMPARE(process.exitCode(), 0);
    const QString settingsFile = settingsFilePath(user.dir());
    QCOMPARE(QFileInfo(user.dir()).isDir(), folder);
    // Null and empty byte arrays compare equal, so isNull is what tells a row without a file from
    // one with content.
    if (settings.isNull()) {
        QVERIFY(!QFile::exists(settingsFile));
    } else {
        QCOMPARE(readFileBytes(settingsFile), settings);
        // In Qt's permission flags the last two hex digits stand for group and others. A folder of
        // mode 0700 gives 0x7700, and the mask leaves 0.
        QCOMPARE(QFileInfo(user.dir()).permissions() & 0x0077, QFileDevice::Permissions());
    }
}

void TestStartup::telemetrySwitchReplacesLongerFile()
{
    ScopedTestUser user;
    QVERIFY(ensureSettingsDir(user.dir()));
    writeFileBytes(settingsFilePath(user.dir()), "Telemetry=False\n\nleftover\n");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("USER"), user.name());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OPTIDESK_BINARY), { "-t", "True" });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(readFileBytes(settingsFilePath(user.dir())), QByteArray("Telemetry=True\n"));
    // Reads the child's result back in this process, which ties the written form to the one the
    // reader accepts.
    QVERIFY(telemetryConsented(user.dir()));
}

void TestStartup::catalogueForLocale_data()
{
    // The language part decides and the region does not matter, as fr_CA and es_MX show. A
    // language without a catalogue, such as nl_NL, falls back to English, and so does DE_de
    // because the comparison is case-sensitive.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("resource");
    QTest::newRow("pt_BR") << "pt_BR" << ":/strings/portuguese";
    QTest::newRow("de_DE") << "de_DE" << ":/strings/german";
    QTest::newRow("fr_CA") << "fr_CA" << ":/strings/french";
    QTest::newRow("it_IT") << "it_IT" << ":/strings/italian";
    QTest::newRow("es_MX") << "es_MX" << ":/strings/spanish";
    QTest::newRow("en_US") << "en_US" << ":/strings/english";
    QTest::newRow("C") << "C" << ":/strings/english";
    QTest::newRow("nl_NL") << "nl_NL" << ":/strings/english";
    QTest::newRow("case matters") << "DE_de" << ":/strings/english";
}

void TestStartup::catalogueForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, resource);
    // The leading colons are needed: the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::catalogueForLocale(locale), resource);
}

void TestStartup::cataloguesTranslateStandardButtons_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("apply");
    QTest::newRow("english") << ":/strings/english" << "Apply";
    QTest::newRow("french") << ":/strings/french" << "Appliquer";
    QTest::newRow("german") << ":/strings/german" << "Anwenden";
    QTest::newRow("italian") << ":/strings/italian" << "Applica";
    QTest::newRow("portuguese") << ":/strings/portuguese" << "Aplicar";
    QTest::newRow("spanish") << ":/strings/spanish" << "Aplicar";
}

void TestStartup::cataloguesTranslateStandardButtons()
{
    QFETCH(QString, resource);
    QFETCH(QString, apply);
    QTranslator translator;
    QVERIFY2(translator.load(resource), qPrintable(resource));
    // Installed before the button box is built, because the standard buttons get their texts when
    // they are created.
    QApplication::installTranslator(&translator);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    QCOMPARE(box.button(QDialogButtonBox::Apply)->text(), apply);
    // English is left out, since there a translation may equal the source text.
    if (resource != QLatin1String(":/strings/english")) {
        QVERIFY(box.button(QDialogButtonBox::Cancel)->text() != QLatin1String("&Cancel"));
        // Asks the translator directly, which gives an empty result for a missing entry.
        // QCoreApplication::translate would return the English source and hide the gap.
        QVERIFY(!translator.translate("VelDialog", "Please do not run %1 as root.").isEmpty());
    }
    // Keeps this row's language from reaching the next row.
    QApplication::removeTranslator(&translator);
}

void TestStartup::rootIsRefused()
{
    QString shownTitle;
    QString shownText;
    // Queued before the call because the message box blocks inside refuseRoot. The timer fires in
    // the box's own event loop, reads the texts and closes it, which lets refuseRoot return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownTitle = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    // The user id is an argument, so the refusal can be tested without running as root.
    QVERIFY(refuseRoot(0, nullptr));
    QCOMPARE(shownTitle, QStringLiteral("Optidesk"));
    QCOMPARE(shownText, QStringLiteral("Please do not run Velmora Optidesk as root."));
    // No timer is left to close a box, so this call has to return false without showing one.
    QVERIFY(!refuseRoot(1000, nullptr));
}

void TestStartup::normalUserGetsTheWindow()
{
    // Created before the window, which must find the test user's folder in place; the settingsDir
    // check below confirms it. Being declared first, it also outlives the window.
    ScopedTestUser user;
    VelDialog window;
    QVERIFY(!window.refused());
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora Optidesk"));
    QCOMPARE(window.size(), QSize(800, 735));
    QCOMPARE(settingsDir(), user.dir());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void TestStartup::programOpensWindowForNormalUser()
{
    ScopedTestUser user;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("USER"), user.name());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OPTIDESK_BINARY), QStringList());
    QVERIFY(process.waitForStarted());
    // The event loop keeps running with the window open; a refusal or a
    // crash would end the process on its own.
    QVERIFY(!process.waitForFinished(3000));
    // Asks the process to end, which on Unix is SIGTERM. It then has ten seconds to do so.
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
}

// --help and --version answer on the terminal without a window, and
// without a display the panel says so in one line instead of Qt's abort.
void TestStartup::answersOnTheTerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The out column is a text that must occur somewhere in the output, so the help rows name one
    // telling word. The err column is compared as a whole.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("version") << QStringList({ "--version" }) << 0 << "optidesk 1.0.0\n" << "";
    QTest::newRow("help") << QStringList({ "--help" }) << 0 << "--telemetry" << "";
    // The help switch has to be found even behind an option and a value meant for Qt.
    QTest::newRow("short help among Qt's options") << QStringList({ "-style", "Fusion", "-h" }) << 0
                                                   << "optidesk-cli" << "";
    QTest::newRow("no display") << QStringList() << 1 << ""
                                << QCoreApplication::translate("Optidesk", "optidesk needs a graphical desktop, and "
                                                                           "no display was found (DISPLAY is not "
                                                                           "set). Without one, use optidesk-cli.")
                                       + "\n";
}

void TestStartup::answersOnTheTerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these three variables the child has no display to connect to and no platform plugin
    // chosen for it, so the version and help rows also prove that no window is needed.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QLatin1String(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OPTIDESK_BINARY), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString stdoutText = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString stderrText = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(stdoutText.contains(out), qPrintable(stdoutText));
    // An empty err demands complete silence on standard error, which rules out Qt warnings as
    // well.
    if (err.isEmpty())
        QVERIFY2(stderrText.isEmpty(), qPrintable(stderrText));
    else
        QCOMPARE(stderrText, err);
}

// Unlike a guiless main, this creates a QApplication, which the dialogs, button boxes and message
// box above need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
