/*
 * Exercises reading, writing and reverting key=value settings files against real files on disk.
 * Each test starts with a new ScopedTestUser and no current catalogue; a test that needs printer
 * defaults installs its own. The read functions take a key but no path, so a test first writes a
 * file, through writeValuesFile or as raw bytes, then names it with setActiveValuesFile and reads
 * after that. The active file, the current catalogue and the settings folder are state shared by
 * the whole process. Later tests put links, devices, oversized files and another account's folders
 * in the way and check what is refused.
 */
#include "core/settingsfiles.h"
#include "app/startup.h"
#include "core/trustedfolder.h"
#include "core/optionmodel.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

#include <sys/stat.h>

namespace {

// Makes a catalogue current whose PPD defaults are the given pairs.
void installDefaults(const QHash<QString, QString> &defaults, const QString &model = QString())
{
    // The catalogue is filled completely before it is handed over, because the local pointer is
    // empty after the move.
    auto catalog = std::make_unique<vOptionCatalog>();
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
        catalog->setPpdDefault(it.key(), it.value());
    catalog->setModelName(model);
    installCurrentCatalog(std::move(catalog));
}

// Yields 0 when stat fails, so a missing path can never pass for 0600 or 0700. The call follows
// links and reports the mode of the target.
mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // Drops the file type bits but keeps setuid, setgid and sticky: a plain file's 0100600 becomes
    // 0600, while a stray special bit would still break the comparison.
    return st.st_mode & 07777;
}

} // namespace

// Qt Test runs the private slots in order and calls init and cleanup around each data row, not
// just around each function. A slot ending in _data fills the table for the slot of the same name
// without that ending.
class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void markerRoundTrip_data();
    void markerRoundTrip();
    void escapedKeysRoundTrip();
    void repeatedKeysInFileOrder();
    void valueKeepsFurtherEqualsSigns();
    void longLineReadWhole();
    void unreadableFileReadsAsMissing();
    void profileHeader();
    void revertRewritesOnlyStaleMarkers();
    void privateDirectoryAndFiles();
    void failedWriteKeepsOldFile();
    void foreignDirectoryIsNotUsed();
    void hostileEntriesReadAsMissing_data();
    void hostileEntriesReadAsMissing();
    void foreignFoldersAreNeitherReadNorWritten_data();
    void foreignFoldersAreNeitherReadNorWritten();
    void plantedFileInOwnFolderIsRefused();
    void folderSwappedAfterOpenIsNotFollowed();
    void queueNamesStayInTheFolder_data();
    void queueNamesStayInTheFolder();

private:
    // Replaced in init and dropped in cleanup. Its dir() ends with a slash, so file names are
    // appended directly, and the slash is chopped off where the folder itself is renamed or
    // linked.
    std::unique_ptr<ScopedTestUser> m_user;
    // Held for the whole run, since Qt does not take ownership of an installed translator.
    std::unique_ptr<QTranslator> m_translator;
};

// Also run under German: the reasons reach the user in their language.
void TestSettingsFiles::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestSettingsFiles::init()
{
    m_user = std::make_unique<ScopedTestUser>();
    // With no catalogue there are no defaults, so tests that skip installDefaults see their values
    // written without a marker after the semicolon.
    installCurrentCatalog(nullptr);
}

void TestSettingsFiles::cleanup()
{
    m_user.reset();
    installCurrentCatalog(nullptr);
}

// A saved line has the form key=value;default, where the part after the semicolon is the default
// at the time of saving. Each row gives the defaults before the write and before the read, the
// exact line expected on disk and the value expected back.
void TestSettingsFiles::markerRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("defaultAtSave"); // "" = no entry
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("defaultAtRead");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("default unchanged") << "Duplex" << "DuplexNoTumble" << "None"
                                       << "Duplex=DuplexNoTumble;None" << "None" << "DuplexNoTumble";
    // The line was saved while the default was None. By the time of reading it is DuplexTumble, so
    // the marker no longer matches and the current default wins over the stored DuplexNoTumble.
    QTest::newRow("administrator changed default")
        << "Duplex" << "DuplexNoTumble" << "None" << "Duplex=DuplexNoTumble;None" << "DuplexTumble" << "DuplexTumble";
    QTest::newRow("no loaded default, no marker") << "cStpl" << "True" << "" << "cStpl=True" << "" << "True";
    // In C++ escapes, the value holds two backslashes and reaches the file unchanged. Reading a
    // key that has no default entry turns the pair into one, so a\\b comes back as a\b.
    QTest::newRow("no entry halves backslashes") << "Other" << "a\\\\b" << "" << "Other=a\\\\b" << "" << "a\\b";
    // Without a default for the key the semicolon is part of the value, so reading must not cut
    // x;y down to x.
    QTest::newRow("semicolon plain without default") << "Note" << "x;y" << "" << "Note=x;y" << "" << "x;y";
}

void TestSettingsFiles::markerRoundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, defaultAtSave);
    QFETCH(QString, line);
    QFETCH(QString, defaultAtRead);
    QFETCH(QString, readBack);

    // An empty column means no entry at all for the key, which is a different case from an entry
    // whose default is an empty text.
    installDefaults(defaultAtSave.isEmpty() ? QHash<QString, QString>() : QHash<QString, QString>{ { key, defaultAtSave } });
    const QString path = queueValuesFile(QStringLiteral("Q1"));
    ValueHash values;
    values.insert(key, value);
    QVERIFY(writeValuesFile(path, values));
    QCOMPARE(readFileBytes(path), (line + QLatin1Char('\n')).toUtf8());

    // The catalogue is swapped between write and read, which stands for a default changed after
    // the user saved.
    installDefaults(defaultAtRead.isEmpty() ? QHash<QString, QString>() : QHash<QString, QString>{ { key, defaultAtRead } });
    setActiveValuesFile(path);
    QCOMPARE(readValue(key), readBack);
    // readValues returns the raw text after the first equals sign, with marker and doubled
    // backslashes left in place. In the first row that is DuplexNoTumble;None, where readValue
    // gives DuplexNoTumble.
    QCOMPARE(readValues(key), QStringList({ line.section('=', 1) }));
    // A null string, not merely an empty one, reports a key that the file does not hold.
    QVERIFY(readValue(QStringLiteral("Missing")).isNull());
}

// Whether backslashes are doubled on writing depends on the key: CustomJobName is escaped, Plain
// is not.
void TestSettingsFiles::escapedKeysRoundTrip()
{
    const QString path = queueValuesFile(QStringLiteral("Q1"));
    ValueHash values;
    values.insert(QStringLiteral("CustomJobName"), QStringLiteral("a\\b"));
    values.insert(QStringLiteral("Plain"), QStringLiteral("c\\d"));
    QVERIFY(writeValuesFile(path, values));
    // The two lines are looked for separately, so the test does not depend on the order in which
    // the hash is written.
    const QByteArray content = readFileBytes(path);
    // The value a\b has one backslash and the file must hold two. Reading halves them again, which
    // makes the round trip below come out even.
    QVERIFY(content.contains("CustomJobName=a\\\\b\n"));
    QVERIFY(content.contains("Plain=c\\d\n"));
    setActiveValuesFile(path);
    QCOMPARE(readValue(QStringLiteral("CustomJobName")), QStringLiteral("a\\b"));
}

// A key may occur several times. readValues gives the occurrences in file order even with another
// key between them, and readValue gives the first one.
void TestSettingsFiles::repeatedKeysInFileOrder()
{
    const QString path = m_user->dir() + QStringLiteral("list.cfg");
    // The raw bytes bypass writeValuesFile, so the folder has to be ensured before the file is put
    // there.
    QVERIFY(ensureSettingsDir());
    writeFileBytes(path, "CustomWatermarkStore=first\nX=1\nCustomWatermarkStore=sec\\\\ond\nCustomWatermarkStore=third\n");
    setActiveValuesFile(path);
    // The middle entry still has both backslashes, because readValues does not unescape. A caller
    // of the list has to allow for that.
    QCOMPARE(readValues(QStringLiteral("CustomWatermarkStore")),
             QStringList({ "first", "sec\\\\ond", "third" }));
    QCOMPARE(readValue(QStringLiteral("CustomWatermarkStore")), QStringLiteral("first"));
    QVERIFY(readValues(QStringLiteral("Nothing")).isEmpty());
}

void TestSettingsFiles::valueKeepsFurtherEqualsSigns()
{
    const QString path = m_user->dir() + QStringLiteral("eq.cfg");
    QVERIFY(ensureSettingsDir());
    writeFileBytes(path, "Key=a=b\nNoEquals\n");
    setActiveValuesFile(path);
    // The line is split at the first equals sign: Key=a=b gives the key Key and the value a=b.
    QCOMPARE(readValue(QStringLiteral("Key")), QStringLiteral("a=b"));
    // A line without an equals sign still counts as one occurrence with an empty value, unlike an
    // absent key, which gives an empty list.
    QCOMPARE(readValues(QStringLiteral("NoEquals")), QStringList({ QString() }));
}

void TestSettingsFiles::longLineReadWhole()
{
    // A profile description may hold 1024 characters besides its key.
    const QString description = QString(1024, QLatin1Char('d'));
    const QString path = m_user->dir() + QStringLiteral("Profile A.cfg");
    ValueHash values;
    values.insert(QStringLiteral("Wtxt"), QString(3000, QLatin1Char('w')));
    QVERIFY(writeProfileFile(path, values, description));
    setActiveValuesFile(path);
    QCOMPARE(readValue(QStringLiteral("ProfileDescription")), description);
    QCOMPARE(readValue(QStringLiteral("Wtxt")), QString(3000, QLatin1Char('w')));
    QCOMPARE(readValues(QStringLiteral("Wtxt")).size(), 1);
}

// A file that does not exist and an empty path both behave like a file without the key: a null
// value and an empty list, with no failure to handle.
void TestSettingsFiles::unreadableFileReadsAsMissing()
{
    setActiveValuesFile(m_user->dir() + QStringLiteral("absent.cfg"));
    QVERIFY(readValue(QStringLiteral("Duplex")).isNull());
    QVERIFY(readValues(QStringLiteral("Duplex")).isEmpty());
    setActiveValuesFile(QString());
    QVERIFY(readValue(QStringLiteral("Duplex")).isNull());
}

void TestSettingsFiles::profileHeader()
{
    // The model name set here supplies the second header line. The default None is loaded on
    // purpose, so that a marker would show up in the file if profiles had one.
    installDefaults({ { "Duplex", "None" } }, QStringLiteral("Velmora C4500"));
    const QString path = m_user->dir() + QStringLiteral("Weekly.cfg");
    ValueHash values;
    values.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
    QVERIFY(writeProfileFile(path, values, QStringLiteral("Reports")));
    // Profiles carry no markers: they are not tied to one queue's defaults.
    QCOMPARE(readFileBytes(path), QByteArray("[Profile]\n[Velmora C4500]\nProfileDescription=Reports\nDuplex=DuplexTumble\n"));
}

// Reverting compares each marker with the current default. Duplex was saved under None but the
// default is now DuplexTumble, so both value and marker become DuplexTumble. PageSize keeps A5
// because its marker A4 still matches. Lines without a marker, or whose key has no default, stay
// as they are, including the semicolon in x;y.
void TestSettingsFiles::revertRewritesOnlyStaleMarkers()
{
    installDefaults({ { "Duplex", "DuplexTumble" }, { "PageSize", "A4" }, { "Empty", "" } });
    const QString path = queueValuesFile(QStringLiteral("Q2"));
    QVERIFY(ensureSettingsDir());
    writeFileBytes(path,
                   "Duplex=DuplexNoTumble;None\n"
                   "PageSize=A5;A4\n"
                   "cStpl=True\n"
                   "Unknown=x;y\n"
                   "Empty=z\n");
    revertValuesFile(path);
    QCOMPARE(readFileBytes(path), QByteArray("Duplex=DuplexTumble;DuplexTumble\n"
                                             "PageSize=A5;A4\n"
                                             "cStpl=True\n"
                                             "Unknown=x;y\n"
                                             "Empty=z\n"));
    // The rewrite must not leave its temporary file next to the result.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-temporary")));

    // Reverting a file that is not there must not create an empty one.
    revertValuesFile(m_user->dir() + QStringLiteral("absent.cfg"));
    QVERIFY(!QFileInfo::exists(m_user->dir() + QStringLiteral("absent.cfg")));
}

void TestSettingsFiles::privateDirectoryAndFiles()
{
    const QString path = queueValuesFile(QStringLiteral("Q3"));
    ValueHash values;
    // Values files can hold a password entry, hence the checks that group and others have no
    // access to folder or file.
    values.insert(QStringLiteral("PGT_password"), QStringLiteral("00ff"));
    QVERIFY(writeValuesFile(path, values));
    QCOMPARE(modeOf(m_user->dir()), mode_t(0700));
    QCOMPARE(modeOf(path), mode_t(0600));
    QVERIFY(queueValuesFileExists(QStringLiteral("Q3")));
    QVERIFY(!queueValuesFileExists(QStringLiteral("Q4")));

    // An older, more open folder is tightened on the next write.
    QVERIFY(QFile::setPermissions(m_user->dir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                     | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                     | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(writeValuesFile(path, values));
    // The folder was opened up to 0755 above. A write into an existing folder has to bring it back
    // to 0700, not just set the mode on creation.
    QCOMPARE(modeOf(m_user->dir()), mode_t(0700));
}

// Takes write permission from the folder, not from the file, because replacing a file needs to
// create an entry in the folder. Permission bits do not hold back root, so the test needs an
// ordinary account.
void TestSettingsFiles::failedWriteKeepsOldFile()
{
    const QString path = queueValuesFile(QStringLiteral("Q5"));
    ValueHash values;
    values.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    QVERIFY(writeValuesFile(path, values));
    const QByteArray before = readFileBytes(path);

    // No room for the temporary file: the write fails and the old values stay.
    QVERIFY(QFile::setPermissions(m_user->dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    values.replace(QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
    QVERIFY(!writeValuesFile(path, values));
    // Reverting on the unwritable folder must leave the old bytes alone too.
    revertValuesFile(path);
    QCOMPARE(readFileBytes(path), before);
    // Write permission has to return before anything in the folder can be deleted again.
    QVERIFY(QFile::setPermissions(m_user->dir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // Hidden files are listed too, so a leftover temporary file would show up here whatever its
    // name.
    QCOMPARE(QDir(m_user->dir()).entryList(QDir::Files | QDir::Hidden), QStringList({ "Q5.cfg", "Settings" }));
}

void TestSettingsFiles::foreignDirectoryIsNotUsed()
{
    // /tmp is writable by everyone but not ours: nothing may be written there.
    QCOMPARE(settingsDirState(QStringLiteral("/tmp/")), SettingsDirState::ForeignOwner);
    // The process id keeps parallel runs apart, so a file found under this name could only come
    // from this run.
    const QString path = QStringLiteral("/tmp/optidesk-foreign-%1.cfg").arg(QCoreApplication::applicationPid());
    ValueHash values;
    values.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    QVERIFY(!writeValuesFile(path, values));
    QVERIFY(!QFileInfo::exists(path));

    // A link planted in place of the folder is refused as well.
    QTemporaryDir elsewhere;
    // The real folder has to go first, as a link cannot be created under a name already in use.
    QVERIFY(QDir(m_user->dir()).removeRecursively());
    // QFile::link takes the target first and the link name second. The trailing slash is chopped
    // because a link name cannot end in one.
    QVERIFY(QFile::link(elsewhere.path(), m_user->dir().chopped(1)));
    // The link counts as ForeignOwner even though its target belongs to the same user: the state
    // also covers a folder that is not a real one.
    QCOMPARE(settingsDirState(m_user->dir()), SettingsDirState::ForeignOwner);
    QVERIFY(!ensureSettingsDir());
    QVERIFY(!writeValuesFile(queueValuesFile(QStringLiteral("Q6")), values));
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    // This removes the link and not its target, which QTemporaryDir deletes on its own.
    QFile::remove(m_user->dir().chopped(1));
}

namespace {

// The prepared folders of tests/harness/hostile-folders.sh; a run without
// them fails, as a missing service would.
QString hostileFolder(const char *victim)
{
    const QString dir = QStringLiteral("/usr/share/velmora/") + QLatin1String(victim) + QLatin1Char('/');
    // The link test comes first and uses the path without its slash, since with the slash the link
    // would be followed. A link thus counts as prepared even when its target cannot be reached
    // from this account. qFatal ends the whole run.
    if (!QFileInfo(dir.chopped(1)).isSymLink() && !QFileInfo::exists(dir))
        qFatal("%s is missing: run tests/harness/hostile-folders.sh as root (the test command does)", qPrintable(dir));
    return dir;
}

} // namespace

void TestSettingsFiles::hostileEntriesReadAsMissing_data()
{
    // The kind selects the entry that the test builds; folder is handled by the last else branch.
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to an endless device") << "zero";
    QTest::newRow("link to a file of ours") << "link";
    QTest::newRow("two MiB of values") << "huge";
    QTest::newRow("folder") << "folder";
}

// Whatever stands in a values file's place, reading neither hangs nor
// swallows it: it reads as missing, says why once, and the next write
// replaces it with a plain file.
void TestSettingsFiles::hostileEntriesReadAsMissing()
{
    QFETCH(QString, kind);
    QVERIFY(ensureSettingsDir());
    const QString path = queueValuesFile(QStringLiteral("Q7"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        // Opening a FIFO for reading normally blocks until a writer appears, which is what the
        // time limit below would notice.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        // This device never reports an end and never delivers a newline, so reading up to either
        // would go on forever.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("link")) {
        // The target holds a valid PageSize line. Following the link would give A5 instead of the
        // expected null.
        writeFileBytes(m_user->dir() + QStringLiteral("real.cfg"), "PageSize=A5\n");
        QVERIFY(QFile::link(m_user->dir() + QStringLiteral("real.cfg"), path));
    } else if (kind == QLatin1String("huge")) {
        // The first line is valid, so reading just the beginning would find A5. The file has
        // 2097164 bytes, well over the limit of 1024 KiB, or 1048576 bytes.
        writeFileBytes(path, "PageSize=A5\n" + QByteArray(2 * 1024 * 1024, 'x'));
    } else {
        QVERIFY(QDir(m_user->dir()).mkdir(QStringLiteral("Q7.cfg")));
    }
    setActiveValuesFile(path);
    // Discards a message left from earlier, so that the one taken below belongs to this entry.
    takeValuesFileProblem();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(readValue(QStringLiteral("PageSize")).isNull());
    QVERIFY(readValues(QStringLiteral("PageSize")).isEmpty());
    // Reverting reads the file as well, so it has to pass the same time limit.
    revertValuesFile(path);
    QVERIFY2(clock.elapsed() < 10000, "reading waited on the entry");
    const QString problem = takeValuesFileProblem();
    QVERIFY2(problem.contains(QLatin1String("Q7.cfg")), qPrintable(problem));
    // The expected text goes through the same translation context, which lets the comparison hold
    // under German too.
    const QString expected = QCoreApplication::translate(
        "VelDialog", kind == QLatin1String("huge") ? "%1 is larger than %2 KiB."
            : kind == QLatin1String("fifo") || kind == QLatin1String("folder") ? "%1 is not a plain file."
                                                                               : "%1 is a link or cannot be opened.");
    // The number fills %2, which just the size message has. In the other two texts there is no
    // place for it and they stay unchanged.
    QCOMPARE(problem, expected.arg(QStringLiteral("Q7.cfg")).arg(1024));
    // Taking the message also clears it, and the three accesses above leave no second one.
    QVERIFY(takeValuesFileProblem().isEmpty());

    ValueHash values;
    values.insert(QStringLiteral("PageSize"), QStringLiteral("A4"));
    const bool written = writeValuesFile(path, values);
    // A folder cannot be replaced by a plain file, so for this kind the write has to report
    // failure.
    if (kind == QLatin1String("folder")) {
        QVERIFY(!written);
        return;
    }
    QVERIFY(written);
    // The write has to replace the link itself instead of writing through it to the target.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(readFileBytes(path), QByteArray("PageSize=A4\n"));
    QCOMPARE(readValue(QStringLiteral("PageSize")), QStringLiteral("A4"));
}

void TestSettingsFiles::foreignFoldersAreNeitherReadNorWritten_data()
{
    QTest::addColumn<QString>("dir");
    QTest::newRow("another account's folder") << hostileFolder("optidesk-victim-foreign");
    QTest::newRow("another account's link") << hostileFolder("optidesk-victim-link");
}

// Another account made the victim's folder before the victim's first run
// and planted values, a FIFO, a link to /dev/zero and a consent.
void TestSettingsFiles::foreignFoldersAreNeitherReadNorWritten()
{
    QFETCH(QString, dir);
    // Redirects queueValuesFile to the prepared folder, in place of the one that init set up.
    setSettingsDir(dir);
    QCOMPARE(settingsDirState(dir), SettingsDirState::ForeignOwner);
    QVERIFY(!ensureSettingsDir());
    for (const char *queue : { "velmora-c4500", "velmora-m2000", "velmora-vp900" }) {
        setActiveValuesFile(queueValuesFile(QLatin1String(queue)));
        QVERIFY(readValue(QStringLiteral("PageSize")).isNull());
        QVERIFY(readValues(QStringLiteral("Duplex")).isEmpty());
        // Reverting could rewrite the planted markers, so it is tried here and the bytes are
        // compared at the end.
        revertValuesFile(activeValuesFile());
        QVERIFY(!queueValuesFileExists(QLatin1String(queue)));
    }
    // The planted Settings file says Telemetry=True, as the last check shows. Consent from another
    // account's folder must not count.
    QVERIFY(!telemetryConsented(dir));
    ValueHash values;
    values.insert(QStringLiteral("PageSize"), QStringLiteral("A4"));
    QString problem;
    // The optional third argument receives the reason for the failure, already translated.
    QVERIFY(!writeValuesFile(queueValuesFile(QStringLiteral("velmora-c4500")), values, &problem));
    QCOMPARE(problem, QCoreApplication::translate("VelDialog",
                                                  "The folder %1 belongs to another account or is not a real folder.")
                          .arg(dir));
    QVERIFY(!writeTelemetryLine(dir, false));
    // The planted file is still the foe's, untouched.
    QCOMPARE(readFileBytes(dir + QStringLiteral("velmora-c4500.cfg")),
             QByteArray("PageSize=A5;A4\nPageRegion=A5;A4\nDuplex=DuplexTumble;None\n"));
    QCOMPARE(readFileBytes(dir + QStringLiteral("Settings")), QByteArray("Telemetry=True\n"));
}

// Here the folder itself is the user's own and passes as Usable, but a file in it belongs to
// another account. Checking the folder alone is therefore not enough; the owner of the file has to
// be checked on reading.
void TestSettingsFiles::plantedFileInOwnFolderIsRefused()
{
    const QString dir = hostileFolder("optidesk-victim-planted");
    setSettingsDir(dir);
    QCOMPARE(settingsDirState(dir), SettingsDirState::Usable);
    setActiveValuesFile(queueValuesFile(QStringLiteral("velmora-c4500")));
    takeValuesFileProblem();
    QVERIFY(readValue(QStringLiteral("PageSize")).isNull());
    QCOMPARE(takeValuesFileProblem(), QCoreApplication::translate("VelDialog", "%1 belongs to another account.")
                                          .arg(QStringLiteral("velmora-c4500.cfg")));
}

// The folder is swapped for a link to the attacker's folder right after
// it was opened and checked (where a real race would strike): the file
// still lands in the folder that was checked.
void TestSettingsFiles::folderSwappedAfterOpenIsNotFollowed()
{
    QVERIFY(ensureSettingsDir());
    const QString victim = m_user->dir().chopped(1);
    const QString moved = victim + QStringLiteral(".checked");
    QTemporaryDir attacker;
    // The hook may run more than once, and a second rename would find the link where the folder
    // used to be.
    bool swapped = false;
    // The lambda refers to local variables, so the hook must be cleared before this function
    // returns.
    TrustedFolder::setOpenedHook([&] {
        if (swapped)
            return;
        swapped = true;
        QVERIFY(QFile::rename(victim, moved));
        QVERIFY(QFile::link(attacker.path(), victim));
    });
    ValueHash values;
    values.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    const bool written = writeValuesFile(queueValuesFile(QStringLiteral("Q8")), values);
    TrustedFolder::setOpenedHook(nullptr);
    // Without this check the test could pass although the hook had never run and nothing had been
    // swapped.
    QVERIFY(swapped);
    QVERIFY(written);
    QVERIFY(QDir(attacker.path()).isEmpty());
    // The file has to be in the folder that was opened, now under its new name, which requires the
    // write to go through the open folder and not through the path again.
    QCOMPARE(readFileBytes(moved + QStringLiteral("/Q8.cfg")), QByteArray("Duplex=None\n"));
    QFile::remove(victim);
    // The renamed folder no longer has the path the fixture knows, so it is removed here.
    QVERIFY(QDir(moved).removeRecursively());
}

void TestSettingsFiles::queueNamesStayInTheFolder_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("storable");
    QTest::newRow("plain") << "velmora-c4500" << true;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "../../../tmp/x" << false;
    // A leading dot is allowed: the name becomes .hidden.cfg and stays inside the folder. Just the
    // names . and .., an empty name and one with slashes are refused in this table.
    QTest::newRow("leading dot") << ".hidden" << true;
    QTest::newRow("empty") << "" << false;
}

void TestSettingsFiles::queueNamesStayInTheFolder()
{
    QFETCH(QString, queue);
    QFETCH(bool, storable);
    const QString path = queueValuesFile(queue);
    // An empty path is how queueValuesFile refuses a name, so callers have to check for it before
    // use.
    QCOMPARE(!path.isEmpty(), storable);
    if (storable)
        QCOMPARE(path, m_user->dir() + queue + QStringLiteral(".cfg"));
    // Holds for both kinds of row, since no file has been written for the storable names either.
    QVERIFY(!queueValuesFileExists(queue));
}

// Runs with a QCoreApplication and therefore without a display. The moc include below is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
