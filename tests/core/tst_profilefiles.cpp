/*
 * Runs the profile functions of the settings library against a scratch user's folder and compares
 * the results both with the raw bytes on disk and with what the library reads back. QtTest calls
 * init() before and cleanup() after each test function, and once more for each data row, so
 * profiles saved by one run are not there for the next. Saving, listing and editing work on .cfg
 * files in that folder, while loading selects a values file that later readValue() calls use
 * without naming it. That selection lives outside the test object and has to be reset by hand.
 */
#include "core/settingsfiles.h"
#include "core/profilefiles.h"
#include "coresupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

class TestProfileFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nameRules_data();
    void nameRules();
    void savedFileAndList();
    void limitOfTwentyFive();
    void editRenamesAndKeepsValues_data();
    void editRenamesAndKeepsValues();
    void failedEditKeepsTheOldProfile();
    void deleteAndFactoryDefault();
    void handEditedProfilesLoad();

private:
    // Adds no separator, so dir() has to end in a slash. Valid only between init() and cleanup(),
    // as m_user is null otherwise.
    QString path(const QString &file) const { return m_user->dir() + file; }
    std::unique_ptr<ScopedTestUser> m_user;
};

void TestProfileFiles::init()
{
    // The user comes first, because the folder ensureSettingsDir() prepares must be the one path()
    // points into. If the check fails, QtTest skips the test function.
    m_user = std::make_unique<ScopedTestUser>();
    QVERIFY(ensureSettingsDir());
}

void TestProfileFiles::cleanup()
{
    // Reset while the user still exists; otherwise the next test would start with a values file in
    // the previous user's folder.
    setActiveValuesFile(QString());
    m_user.reset();
}

void TestProfileFiles::nameRules_data()
{
    QTest::addColumn<QString>("name");
    // The enum travels as an int, which QFETCH can handle without a metatype declaration.
    QTest::addColumn<int>("problem");
    using P = ProfileNameProblem;
    QTest::newRow("plain") << "Office A4" << int(P::None);
    QTest::newRow("empty") << "" << int(P::Empty);
    QTest::newRow("blanks only") << "   " << int(P::Empty);
    QTest::newRow("reserved, lower case") << "factory default" << int(P::Reserved);
    // Has to compare equal to "factory default" once the outer blanks are dropped, the inner run
    // is reduced to one and case is ignored.
    QTest::newRow("reserved, capitals, extra blanks") << "  FACTORY   DEFAULT " << int(P::Reserved);
    // The reserved name is compared as a whole, so a name that merely begins with it stays free.
    QTest::newRow("reserved with a letter more") << "Factory Defaults" << int(P::None);
    // No language is set for these rows: the translated names are refused alongside the English
    // one.
    QTest::newRow("reserved German") << "werkseinstellung" << int(P::Reserved);
    QTest::newRow("reserved French, capitals") << QStringLiteral("PARAMÈTRES DU FABRICANT") << int(P::Reserved);
    QTest::newRow("reserved Portuguese") << QStringLiteral("padrão de fábrica") << int(P::Reserved);
    QTest::newRow("reserved Spanish") << QStringLiteral("Valor predeterminado de fábrica") << int(P::Reserved);
    QTest::newRow("reserved Italian") << "Impostazioni Fabbrica" << int(P::Reserved);
    QTest::newRow("queue name in another case") << "office" << int(P::QueueName);
    QTest::newRow("queue name known to CUPS only") << "VELMORA-C4500" << int(P::QueueName);
    QTest::newRow("leading dot") << ".hidden" << int(P::BadCharacter);
    QTest::newRow("dot dot") << ".." << int(P::BadCharacter);
    QTest::newRow("dot inside") << "v1.2" << int(P::None);
    QTest::newRow("slash") << "a/b" << int(P::BadCharacter);
    QTest::newRow("semicolon") << "a;b" << int(P::BadCharacter);
    QTest::newRow("backquote") << "a`b" << int(P::BadCharacter);
    QTest::newRow("double quote") << "a\"b" << int(P::BadCharacter);
    QTest::newRow("line break") << "a\nb" << int(P::BadCharacter);
    // 251 bytes plus the four of ".cfg" make 255, the usual limit for a file name on Linux.
    QTest::newRow("251 characters") << QString(251, QLatin1Char('n')) << int(P::None);
    QTest::newRow("252 characters") << QString(252, QLatin1Char('n')) << int(P::TooLong);
    // The limit counts UTF-8 bytes, not characters: 125 letters of two bytes are 250 and fit, 126
    // are 252 and do not.
    QTest::newRow("125 two-byte letters") << QString(125, QChar(0xe9)) << int(P::None);
    QTest::newRow("126 two-byte letters") << QString(126, QChar(0xe9)) << int(P::TooLong);
}

// The queue names come from CUPS (the private server's queues) plus a
// queue "Office" that only a PPD folder would know.
void TestProfileFiles::nameRules()
{
    QFETCH(QString, name);
    QFETCH(int, problem);
    const QStringList queues = QStringList({ QStringLiteral("Office") }) + systemQueueNames();
    // Without this queue the "VELMORA-C4500" row would fail as though the name rule were wrong.
    QVERIFY(queues.contains(QStringLiteral("velmora-c4500")));
    QCOMPARE(int(checkProfileName(name, queues)), problem);
}

// A two-line description is one line in the file; the queue's values file
// next to it is no profile; names sort without regard to case.
void TestProfileFiles::savedFileAndList()
{
    ValueHash values;
    values.insert(QStringLiteral("PageSize"), QStringLiteral("A4"));
    // The backslash needs escaping in the file, and the "=" inside the value must not be taken for
    // the one after the key.
    values.insert(QStringLiteral("CustomWatermarkStore"), QStringLiteral("C:\\x=0 8 3 23 0 0 0"));
    QVERIFY(saveProfile(QStringLiteral("Office A4"), QStringLiteral("Letterhead\nTray 2 – é"), values));
    const QList<QByteArray> lines = readFileBytes(path("Office A4.cfg")).split('\n');
    QCOMPARE(lines.value(0), QByteArray("[Profile]"));
    // The line break is stored as a backslash and an "n". Index 2 is right because a model line
    // stands between "[Profile]" and the description.
    QCOMPARE(lines.value(2), QStringLiteral("ProfileDescription=Letterhead\\nTray 2 – é").toUtf8());
    QVERIFY(lines.contains("PageSize=A4"));
    // One backslash in the value is two in the file, which keeps a literal backslash followed by
    // "n" distinct from a stored line break.
    QVERIFY(lines.contains("CustomWatermarkStore=C:\\\\x=0 8 3 23 0 0 0"));
    QCOMPARE(profileDescription(QStringLiteral("Office A4")), QStringLiteral("Letterhead\nTray 2 – é"));

    writeFileBytes(queueValuesFile(QStringLiteral("velmora-c4500")), "PageSize=A5;A4\n");
    QVERIFY(saveProfile(QStringLiteral("alpha"), QString(), ValueHash()));
    QVERIFY(saveProfile(QStringLiteral("Beta"), QString(), ValueHash()));
    // A link named like a profile is not followed.
    QVERIFY(QFile::link(path("alpha.cfg"), path("zeta.cfg")));
    // A plain byte sort would put "Beta" and "Office A4" before "alpha".
    QCOMPARE(listProfiles(), QStringList({ "alpha", "Beta", "Office A4" }));

    loadProfile(QStringLiteral("Office A4"));
    QCOMPARE(readValue(QStringLiteral("PageSize")), QStringLiteral("A4"));
    QCOMPARE(decodeStoredValue(QStringLiteral("CustomWatermarkStore"), readValue(QStringLiteral("CustomWatermarkStore"))),
             QStringLiteral("C:\\x=0 8 3 23 0 0 0"));
}

void TestProfileFiles::limitOfTwentyFive()
{
    for (int i = 0; i < kMaxProfiles - 1; ++i)
        QVERIFY(saveProfile(QStringLiteral("p%1").arg(i), QString(), ValueHash()));
    QCOMPARE(countProfiles(), kMaxProfiles - 1);
    // "[Profile]" anywhere counts, as the limit's rule says.
    writeFileBytes(path("notes.txt"), "see [Profile] below\n");
    QCOMPARE(countProfiles(), kMaxProfiles);
    // notes.txt uses up a place without being listed, so the size of this list cannot stand in for
    // countProfiles() when checking the limit.
    QCOMPARE(listProfiles().size(), kMaxProfiles - 1);
}

void TestProfileFiles::editRenamesAndKeepsValues_data()
{
    QTest::addColumn<QString>("newName");
    QTest::newRow("new name") << "Office A3";
    QTest::newRow("same name") << "Office A4";
    // The target exists already: editProfile() succeeds and replaces its content, so it gives no
    // protection against overwriting another profile.
    QTest::newRow("another profile's name") << "Other";
}

void TestProfileFiles::editRenamesAndKeepsValues()
{
    QFETCH(QString, newName);
    ValueHash values;
    // The stored line contains "ProfileDescription=" too, so an edit that searched the whole file
    // for that text would damage this value.
    values.insert(QStringLiteral("CustomJobName"), QStringLiteral("ProfileDescription=kept"));
    QVERIFY(saveProfile(QStringLiteral("Office A4"), QStringLiteral("old"), values));
    QVERIFY(saveProfile(QStringLiteral("Other"), QStringLiteral("other"), ValueHash()));
    const QByteArray before = readFileBytes(path("Office A4.cfg"));

    QVERIFY(editProfile(QStringLiteral("Office A4"), newName, QStringLiteral("première\nligne")));
    QCOMPARE(QFile::exists(path("Office A4.cfg")), newName == QLatin1String("Office A4"));
    const QByteArray after = readFileBytes(path(newName + ".cfg"));
    QByteArray expected = before;
    // replace() changes every match, but the job name's value ends in "kept", not "old", so only
    // the header line is hit.
    expected.replace("ProfileDescription=old\n", QStringLiteral("ProfileDescription=première\\nligne\n").toUtf8());
    // Only the header's description changes, not a value that looks like it.
    QCOMPARE(after, expected);
    QCOMPARE(profileDescription(newName), QStringLiteral("première\nligne"));
    QCOMPARE(QFileInfo(path(newName + ".cfg")).permissions() & 0077, QFileDevice::Permissions());
}

// The new file cannot be written (a folder holds its name): the old
// profile stays as it was and the caller hears of it.
void TestProfileFiles::failedEditKeepsTheOldProfile()
{
    QVERIFY(saveProfile(QStringLiteral("Office A4"), QStringLiteral("old"), ValueHash()));
    const QByteArray before = readFileBytes(path("Office A4.cfg"));
    // A folder in the way stops the write even when the tests run as root, which file permissions
    // would not.
    QVERIFY(QDir(m_user->dir()).mkdir(QStringLiteral("Blocked.cfg")));
    QVERIFY(!editProfile(QStringLiteral("Office A4"), QStringLiteral("Blocked"), QStringLiteral("new")));
    QCOMPARE(readFileBytes(path("Office A4.cfg")), before);
    QVERIFY(!editProfile(QStringLiteral("Missing"), QStringLiteral("Any"), QString()));
    QVERIFY(!QFile::exists(path("Any.cfg")));
}

void TestProfileFiles::deleteAndFactoryDefault()
{
    QVERIFY(saveProfile(QStringLiteral("Office A4"), QString(), ValueHash()));
    QVERIFY(deleteProfile(QStringLiteral("Office A4")));
    QVERIFY(!QFile::exists(path("Office A4.cfg")));
    // The active values file still names the deleted profile, so code using it must cope with a
    // path that no longer exists.
    QCOMPARE(activeValuesFile(), profilePath(QStringLiteral("Office A4")));
    QVERIFY(!deleteProfile(QString::fromLatin1(kFactoryDefault)));

    // "Factory Default" is the folder itself: no value at all.
    writeFileBytes(queueValuesFile(QStringLiteral("velmora-c4500")), "PageSize=A5\n");
    QCOMPARE(profilePath(QString::fromLatin1(kFactoryDefault)), settingsDir());
    loadProfile(QString::fromLatin1(kFactoryDefault));
    // The A5 in the queue's own values file must not show through here.
    QVERIFY(readValue(QStringLiteral("PageSize")).isEmpty());
}

// Files edited by hand: no header lines, binary bytes, ten thousand lines,
// a model line pointing out of the folder. They list, load and edit
// without crashing; the model name is only text.
void TestProfileFiles::handEditedProfilesLoad()
{
    writeFileBytes(path("bare.cfg"), "[Profile]\nPageSize=A5\n");
    QByteArray binary("[Profile]\n[Velmora C4500]\nProfileDescription=x\n");
    for (int i = 0; i < 256; ++i)
        binary += char(i);
    // The leading line break ends the line that byte 255 is on, so PageSize starts a line of its
    // own. A reader that stopped at the zero byte would never get here.
    binary += "\nPageSize=Letter\n";
    writeFileBytes(path("binary.cfg"), binary);
    QByteArray many("[Profile]\n[../../etc/passwd]\nProfileDescription=\n");
    for (int i = 0; i < 10000; ++i)
        many += "Key" + QByteArray::number(i) + "=value\n";
    writeFileBytes(path("many.cfg"), many);
    QCOMPARE(listProfiles(), QStringList({ "bare", "binary", "many" }));

    loadProfile(QStringLiteral("bare"));
    QCOMPARE(readValue(QStringLiteral("PageSize")), QStringLiteral("A5"));
    loadProfile(QStringLiteral("binary"));
    QCOMPARE(readValue(QStringLiteral("PageSize")), QStringLiteral("Letter"));
    loadProfile(QStringLiteral("many"));
    // The last of the keys 0 to 9999, so the file has to be read to its end.
    QCOMPARE(readValue(QStringLiteral("Key9999")), QStringLiteral("value"));
    QCOMPARE(profileModelName(QStringLiteral("many")), QStringLiteral("../../etc/passwd"));
    // The line after "[Profile]" is a setting without brackets, and is not taken for a model name.
    QCOMPARE(profileModelName(QStringLiteral("bare")), QString());

    // Editing the bare file gives it the description line after its header.
    QVERIFY(editProfile(QStringLiteral("bare"), QStringLiteral("bare"), QStringLiteral("now described")));
    // The setting keeps its place below the description, and no model line is made up.
    QCOMPARE(readFileBytes(path("bare.cfg")), QByteArray("[Profile]\nProfileDescription=now described\nPageSize=A5\n"));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProfileFiles)
#include "tst_profilefiles.moc"
