#include "app/settingsfiles.h"
#include "model/optionmodel.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Makes a catalogue current whose PPD defaults are the given pairs.
void installDefaults(const QHash<QString, QString> &defaults, const QString &model = QString())
{
    auto catalog = std::make_unique<vOptionCatalog>();
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
        catalog->setPpdDefault(it.key(), it.value());
    catalog->setModelName(model);
    installCurrentCatalog(std::move(catalog));
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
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

private:
    std::unique_ptr<ScopedTestUser> m_user;
};

void TestSettingsFiles::init()
{
    m_user = std::make_unique<ScopedTestUser>();
    installCurrentCatalog(nullptr);
}

void TestSettingsFiles::cleanup()
{
    m_user.reset();
    installCurrentCatalog(nullptr);
}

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
    QTest::newRow("administrator changed default")
        << "Duplex" << "DuplexNoTumble" << "None" << "Duplex=DuplexNoTumble;None" << "DuplexTumble" << "DuplexTumble";
    QTest::newRow("no loaded default, no marker") << "cStpl" << "True" << "" << "cStpl=True" << "" << "True";
    QTest::newRow("no entry halves backslashes") << "Other" << "a\\\\b" << "" << "Other=a\\\\b" << "" << "a\\b";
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

    installDefaults(defaultAtSave.isEmpty() ? QHash<QString, QString>() : QHash<QString, QString>{ { key, defaultAtSave } });
    const QString path = queueValuesFile(QStringLiteral("Q1"));
    ValueHash values;
    values.insert(key, value);
    QVERIFY(writeValuesFile(path, values));
    QCOMPARE(readFileBytes(path), (line + QLatin1Char('\n')).toUtf8());

    installDefaults(defaultAtRead.isEmpty() ? QHash<QString, QString>() : QHash<QString, QString>{ { key, defaultAtRead } });
    setActiveValuesFile(path);
    QCOMPARE(readValue(key), readBack);
    QCOMPARE(readValues(key), QStringList({ line.section('=', 1) }));
    QVERIFY(readValue(QStringLiteral("Missing")).isNull());
}

void TestSettingsFiles::escapedKeysRoundTrip()
{
    const QString path = queueValuesFile(QStringLiteral("Q1"));
    ValueHash values;
    values.insert(QStringLiteral("CustomJobName"), QStringLiteral("a\\b"));
    values.insert(QStringLiteral("Plain"), QStringLiteral("c\\d"));
    QVERIFY(writeValuesFile(path, values));
    const QByteArray content = readFileBytes(path);
    QVERIFY(content.contains("CustomJobName=a\\\\b\n"));
    QVERIFY(content.contains("Plain=c\\d\n"));
    setActiveValuesFile(path);
    QCOMPARE(readValue(QStringLiteral("CustomJobName")), QStringLiteral("a\\b"));
}

void TestSettingsFiles::repeatedKeysInFileOrder()
{
    const QString path = m_user->dir() + QStringLiteral("list.cfg");
    QVERIFY(ensureSettingsDir());
    writeFileBytes(path, "CustomWatermarkStore=first\nX=1\nCustomWatermarkStore=sec\\\\ond\nCustomWatermarkStore=third\n");
    setActiveValuesFile(path);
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
    QCOMPARE(readValue(QStringLiteral("Key")), QStringLiteral("a=b"));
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
    installDefaults({ { "Duplex", "None" } }, QStringLiteral("Velmora C4500"));
    const QString path = m_user->dir() + QStringLiteral("Weekly.cfg");
    ValueHash values;
    values.insert(QStringLiteral("Duplex"), QStringLiteral("DuplexTumble"));
    QVERIFY(writeProfileFile(path, values, QStringLiteral("Reports")));
    // Profiles carry no markers: they are not tied to one queue's defaults.
    QCOMPARE(readFileBytes(path), QByteArray("[Profile]\n[Velmora C4500]\nProfileDescription=Reports\nDuplex=DuplexTumble\n"));
}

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
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-temporary")));

    revertValuesFile(m_user->dir() + QStringLiteral("absent.cfg"));
    QVERIFY(!QFileInfo::exists(m_user->dir() + QStringLiteral("absent.cfg")));
}

void TestSettingsFiles::privateDirectoryAndFiles()
{
    const QString path = queueValuesFile(QStringLiteral("Q3"));
    ValueHash values;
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
    QCOMPARE(modeOf(m_user->dir()), mode_t(0700));
}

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
    revertValuesFile(path);
    QCOMPARE(readFileBytes(path), before);
    QVERIFY(QFile::setPermissions(m_user->dir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(QDir(m_user->dir()).entryList(QDir::Files | QDir::Hidden), QStringList({ "Q5.cfg" }));
}

void TestSettingsFiles::foreignDirectoryIsNotUsed()
{
    // /tmp is writable by everyone but not ours: nothing may be written there.
    QCOMPARE(settingsDirState(QStringLiteral("/tmp/")), SettingsDirState::ForeignOwner);
    const QString path = QStringLiteral("/tmp/optidesk-foreign-%1.cfg").arg(QCoreApplication::applicationPid());
    ValueHash values;
    values.insert(QStringLiteral("Duplex"), QStringLiteral("None"));
    QVERIFY(!writeValuesFile(path, values));
    QVERIFY(!QFileInfo::exists(path));

    // A link planted in place of the folder is refused as well.
    QTemporaryDir elsewhere;
    QVERIFY(QDir(m_user->dir()).removeRecursively());
    QVERIFY(QFile::link(elsewhere.path(), m_user->dir().chopped(1)));
    QCOMPARE(settingsDirState(m_user->dir()), SettingsDirState::ForeignOwner);
    QVERIFY(!ensureSettingsDir());
    QVERIFY(!writeValuesFile(queueValuesFile(QStringLiteral("Q6")), values));
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QFile::remove(m_user->dir().chopped(1));
}

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
