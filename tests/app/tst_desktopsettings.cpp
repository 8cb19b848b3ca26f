// The print settings desktop applications keep: gedit's page setup texts,
// the office registry's collation, the walk over a home tree full of traps,
// and the window's Apply acting on the real test home.

#include "core/settingsfiles.h"
#include "app/veldialog.h"
#include "core/desktopsettings.h"
#include "core/pagesetup.h"
#include "testsupport.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Expected page setup for A4, compared byte for byte: key order, digits and the final line end all
// count. Width and height are in millimetres.
const QByteArray kA4 = "[Page Setup]\nPPDName=A4\nDisplayName=A4\nWidth=210\nHeight=297\n"
                       "MarginTop=3.5277777777777777\nMarginBottom=3.5277777777777777\n"
                       "MarginLeft=4.2333333333333325\nMarginRight=4.2333333333333325\nOrientation=portrait\n";
// A size whose display name differs from its PPD name, so a writer that used one for both would be
// noticed.
const QByteArray kStatement = "[Page Setup]\nPPDName=Statement\nDisplayName=Invoice\nWidth=139.69999694824219\n"
                              "Height=215.89999389648438\nMarginTop=4.2333333333333325\n"
                              "MarginBottom=4.2333333333333325\nMarginLeft=4.2333333333333325\n"
                              "MarginRight=4.2333333333333325\nOrientation=portrait\n";
// Holds "true" in two lines with CRLF ends, but only the first line names Collate. The second
// shows whether a change stays within its own line.
const QByteArray kRegistry = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<item oor:path=\"/org.openoffice.Office.Common/Print/PrintDialog\">"
                             "<prop oor:name=\"Collate\" oor:op=\"fuse\"><value>true</value></prop></item>\r\n"
                             "<item oor:path=\"/x\"><prop oor:name=\"Other\"><value>true</value></prop></item>\r\n";
// The same registry after the switch: Collate is false, Other is still true, and the line ends
// have become plain LF.
const QByteArray kRegistrySwitched = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<item oor:path=\"/org.openoffice.Office.Common/Print/PrintDialog\">"
                                     "<prop oor:name=\"Collate\" oor:op=\"fuse\"><value>false</value></prop></item>\n"
                                     "<item oor:path=\"/x\"><prop oor:name=\"Other\"><value>true</value></prop></item>\n";

// Set in the run inside a mount namespace of its own: the folder to work in.
const char kMountsVariable[] = "OPTIDESK_TEST_MOUNTS";

// Creates missing parent folders first. A failed QVERIFY leaves only this helper: the test is
// marked as failed, but its next statement still runs.
void makeFile(const QString &path, const QByteArray &content = "settings\n")
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeFileBytes(path, content);
}

// Permission bits without the file type. lstat() looks at a link itself, not at its target. 0
// means that the path couldn't be read, or that it has no permissions at all.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

// Qt Test runs initTestCase() first and cleanupTestCase() last, wherever they are declared. They
// also run in the inner process that otherFileSystemsAreLeft() starts for itself, which is why
// both look at the mounts variable.
class TestDesktopSettings : public QObject
{
    Q_OBJECT
private slots:
    void pageSetupTable();
    void pageSetupWritten_data();
    void pageSetupWritten();
    void collationSwitchedOff_data();
    void collationSwitchedOff();
    void unwritableFilesStay_data();
    void unwritableFilesStay();
    void classification_data();
    void classification();
    void homeTreeWithTraps();
    void documentsAreNeverTouched();
    void otherFileSystemsAreLeft();
    void everyFolderIsWalkedOnce();
    void longWalksKeepTheWindowAlive();
    void noHomeChangesNothing();
    void initTestCase();
    void cleanupTestCase();
    void applyCleansTheHome_data();
    void applyCleansTheHome();
    void failedApplyLeavesTheHome();

private:
    // Holds the English-only PPD for as long as the test object lives.
    QTemporaryDir m_ppds;
};

void TestDesktopSettings::initTestCase()
{
    if (qEnvironmentVariableIsSet(kMountsVariable))
        return; // the mounts' own run needs no queue, and must not take the outer run's
    addQueue(QStringLiteral("velmora-desktop-en"), englishOnlyPpd(m_ppds.path(), QStringLiteral("velmora-c4500.ppd")));
}

void TestDesktopSettings::cleanupTestCase()
{
    // The same condition as in initTestCase(); otherwise the inner run would remove the queue
    // while the outer run still needs it.
    if (qEnvironmentVariableIsSet(kMountsVariable))
        return;
    removeQueue(QStringLiteral("velmora-desktop-en"));
}

void TestDesktopSettings::pageSetupTable()
{
    const QMap<QString, QByteArray> templates = pageSetupTemplates();
    QCOMPARE(templates.size(), 28);
    const QStringList keys{ "PPDName", "DisplayName", "Width", "Height", "MarginTop",
                            "MarginBottom", "MarginLeft", "MarginRight", "Orientation" };
    for (auto it = templates.cbegin(); it != templates.cend(); ++it) {
        // A text that ends in a line end splits into one empty piece more. That piece is taken off
        // first, which leaves ten lines: the header and the nine keys.
        QByteArrayList lines = it.value().split('\n');
        QCOMPARE(lines.takeLast(), QByteArray()); // the last line ends too
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.takeFirst(), QByteArray("[Page Setup]"));
        // With the header gone, line i belongs to key i, so this checks the order of the keys as
        // well as their presence.
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(keys.at(i).toLatin1() + '='), lines.at(i).constData());
        // The map's key has to be the name inside the text, since templates are looked up by page
        // size.
        QCOMPARE(lines.at(0), "PPDName=" + it.key().toLatin1());
        QCOMPARE(lines.at(8), QByteArray("Orientation=portrait"));
    }
    // Two sizes that are easily swapped: ISOB5 is displayed as B5, while B5 is displayed as JB5
    // and measures 182 by 257.
    QVERIFY(templates.value(QStringLiteral("ISOB5")).contains("\nDisplayName=B5\n"));
    QVERIFY(templates.value(QStringLiteral("B5")).contains("\nDisplayName=JB5\nWidth=182\nHeight=257\n"));
    // Unequal top and bottom margins show that one isn't simply copied from the other.
    QVERIFY(templates.value(QStringLiteral("P8K")).contains("MarginTop=3.8805555555555551\nMarginBottom=4.2333333333333325\n"));
    QVERIFY(templates.value(QStringLiteral("P12X18")).contains("MarginTop=12.699999999999999\n"));
}

void TestDesktopSettings::pageSetupWritten_data()
{
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("A4") << "A4" << kA4;
    QTest::newRow("Statement") << "Statement" << kStatement;
    // Both a size without a template and an empty size leave an empty file, not the old text,
    // which would go on naming the wrong paper.
    QTest::newRow("size without a template") << "EnvC6" << QByteArray();
    QTest::newRow("no size collected") << "" << QByteArray();
}

void TestDesktopSettings::pageSetupWritten()
{
    QFETCH(QString, pageSize);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gedit-page-setup"));
    // Old content for a third size; any piece of it that stayed behind would break the exact
    // comparison below.
    writeFileBytes(path, "[Page Setup]\nPPDName=Letter\nDisplayName=US Letter\nsomething much longer than before\n");
    // Gives the file mode 0640, an uncommon one, so that a rewrite which created the file with
    // default permissions would show.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    // Success is expected in each row, also where the result is an empty file.
    QVERIFY(writePageSetup(path, pageSize));
    QCOMPARE(readFileBytes(path), expected);
    QCOMPARE(modeOf(path), mode_t(0640));
    // Lists hidden files too, so a temporary file left beside the target would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "gedit-page-setup" }));
}

void TestDesktopSettings::collationSwitchedOff_data()
{
    QTest::addColumn<QByteArray>("registry");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("true, CRLF lines, another true elsewhere") << kRegistry << kRegistrySwitched;
    // Nothing to change: the content stays and the call still counts as a success.
    QTest::newRow("already false") << QByteArray("<prop oor:name=\"Collate\"><value>false</value></prop>\n")
                                   << QByteArray("<prop oor:name=\"Collate\"><value>false</value></prop>\n");
    // Each "true" in a line that names Collate is replaced, even the attribute's name; the switch
    // works on text, not on parsed XML.
    QTest::newRow("true twice in the line")
        << QByteArray("<prop oor:name=\"Collate\" true=\"true\"><value>true</value></prop>\n")
        << QByteArray("<prop oor:name=\"Collate\" false=\"false\"><value>false</value></prop>\n");
    // A last line without an end gets one when it is written back; the line before it stays as it
    // was.
    QTest::newRow("last line without line end") << QByteArray("a\n<prop oor:name=\"Collate\">true")
                                                << QByteArray("a\n<prop oor:name=\"Collate\">false\n");
    // The property name is matched with its case, so this line keeps its "true".
    QTest::newRow("other case is another property")
        << QByteArray("<prop oor:name=\"collate\">true</prop>\n") << QByteArray("<prop oor:name=\"collate\">true</prop>\n");
    // An empty file stays empty and gains no line end.
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestDesktopSettings::collationSwitchedOff()
{
    QFETCH(QByteArray, registry);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registrymodifications.xcu"));
    writeFileBytes(path, registry);
    QVERIFY(switchOffCollation(path));
    QCOMPARE(readFileBytes(path), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "registrymodifications.xcu" }));
}

// One row for each writer: the collation switch and the page setup.
void TestDesktopSettings::unwritableFilesStay_data()
{
    QTest::addColumn<bool>("registry");
    QTest::newRow("read-only registry") << true;
    QTest::newRow("read-only page setup") << false;
}

void TestDesktopSettings::unwritableFilesStay()
{
    QFETCH(bool, registry);
    QTemporaryDir dir;
    const QString path = dir.filePath(registry ? QStringLiteral("registrymodifications.xcu")
                                               : QStringLiteral("gedit-page-setup"));
    // Both rows start from the registry text. For the page setup it is just content that would
    // differ from the A4 template if it were overwritten.
    writeFileBytes(path, kRegistry);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    // The writer has to report the failure, and must neither change the content nor loosen the
    // mode to get its way.
    QVERIFY(!(registry ? switchOffCollation(path) : writePageSetup(path, QStringLiteral("A4"))));
    QCOMPARE(readFileBytes(path), kRegistry);
    QCOMPARE(modeOf(path), mode_t(0400));
}

// The expected target is the end of the path that was recognised; an empty one means that the file
// is none of ours. Evince and the office registry need their folder as part of the match, because
// the file name alone says too little.
void TestDesktopSettings::classification_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");
    QTest::newRow("gedit settings") << "/h/.config/gedit/gedit-print-settings" << "gedit-print-settings";
    QTest::newRow("gedit page setup") << "/h/.config/gedit/gedit-page-setup" << "gedit-page-setup";
    QTest::newRow("evince") << "/h/.local/share/evince/print-settings" << "evince/print-settings";
    QTest::newRow("eog") << "/h/.config/eog/eog-print-settings.ini" << "eog-print-settings.ini";
    QTest::newRow("office") << "/h/.config/libreoffice/4/user/registrymodifications.xcu"
                            << "/user/registrymodifications.xcu";
    QTest::newRow("a blank in the home") << "/home/ann lee/.config/gedit/gedit-print-settings"
                                         << "gedit-print-settings";
    QTest::newRow("user's document") << "/h/Documents/gedit-print-settings notes.txt" << "";
    // The name has to end the path, so a trailing "~" is enough to rule the file out.
    QTest::newRow("editor backup") << "/h/.config/gedit/gedit-page-setup~" << "";
    // A folder whose name ends in ".tmp" rules out what lies in it, even a file with the exact
    // name.
    QTest::newRow("inside a .tmp folder") << "/h/x.tmp/gedit-print-settings" << "";
    QTest::newRow("print-settings elsewhere") << "/h/.config/other/print-settings" << "";
    QTest::newRow("registry not in user") << "/h/.config/libreoffice/4/registrymodifications.xcu" << "";
    QTest::newRow("other case") << "/h/.config/gedit/Gedit-Print-Settings" << "";
    // Names that merely end in a target's name.
    QTest::newRow("note named after gedit's settings") << "/h/.config/notes-gedit-print-settings" << "";
    // As plain text this path does end in "evince/print-settings". The match must begin at a whole
    // path component, which "notevince" isn't; "superuser" below fails for the same reason.
    QTest::newRow("folder ending in evince") << "/h/.config/notevince/print-settings" << "";
    QTest::newRow("how-to named after the page setup") << "/h/.config/how-to-gedit-page-setup" << "";
    QTest::newRow("registry in a folder ending in user") << "/h/.config/superuser/registrymodifications.xcu" << "";
}

void TestDesktopSettings::classification()
{
    QFETCH(QString, path);
    QFETCH(QString, target);
    QCOMPARE(classifyPath(path), target);
}

// Copies in two folders, look-alikes, a ".tmp" folder, a link out of the
// home, a link loop, an unreadable folder and a read-only registry, in a
// home whose path holds a blank.
void TestDesktopSettings::homeTreeWithTraps()
{
    // The home is a folder within the temporary one, so that "outside" can lie next to it and
    // still be cleaned up.
    QTemporaryDir base;
    const QString home = base.filePath(QStringLiteral("ann lee"));
    const QString outside = base.filePath(QStringLiteral("outside"));
    auto at = [&](const char *relative) { return home + QLatin1Char('/') + QLatin1String(relative); };
    makeFile(at(".config/gedit/gedit-print-settings"));
    makeFile(at(".old profile/.config/gedit/gedit-print-settings"));
    makeFile(at(".config/gedit/gedit-page-setup"), "old\n");
    makeFile(at(".local/share/evince/print-settings"));
    makeFile(at(".config/eog/eog-print-settings.ini"));
    makeFile(at(".config/libreoffice/4/user/registrymodifications.xcu"), kRegistry);
    makeFile(at(".locked/user/registrymodifications.xcu"), kRegistry);
    // A registry that is recognised but can't be written: it has to stay unchanged and must not be
    // listed as rewritten.
    QVERIFY(QFile::setPermissions(at(".locked/user/registrymodifications.xcu"), QFileDevice::ReadOwner));
    // In order: a document with a longer name, an editor backup, a copy in a ".tmp" folder,
    // print-settings without its evince folder, and a file that can be reached only through a
    // link.
    const QStringList survivors{ at("Documents/gedit-print-settings notes.txt"), at(".config/gedit/gedit-page-setup~"),
                                 at(".cache.tmp/gedit-print-settings"), at(".notes/print-settings"),
                                 outside + QStringLiteral("/gedit-print-settings") };
    for (const QString &path : survivors)
        makeFile(path);
    makeFile(at(".closed/gedit-print-settings"));
    QVERIFY(QDir().mkpath(at(".linked")));
    QVERIFY(QDir().mkpath(at(".loop")));
    // Three links with different dangers: a folder outside the home, a file outside it under a
    // target's name, and a way back to the home that would make a walk following links go round.
    QVERIFY(QFile::link(outside, at(".link out")));
    QVERIFY(QFile::link(outside + QStringLiteral("/gedit-print-settings"), at(".linked/gedit-print-settings")));
    QVERIFY(QFile::link(home, at(".loop/back")));
    // Permissions are taken away last, as the file inside couldn't be created afterwards.
    QVERIFY(QFile::setPermissions(at(".closed"), QFileDevice::Permissions()));

    const DesktopRefresh refresh = refreshDesktopPrintSettingsIn(home, QStringLiteral("A4"));
    // Given back right after the walk and before its results are checked, so that a failing check
    // can't leave a folder which the temporary directory is unable to delete.
    QVERIFY(QFile::setPermissions(at(".closed"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QVERIFY(refresh.homeFound);
    QStringList removed{ at(".config/eog/eog-print-settings.ini"), at(".config/gedit/gedit-print-settings"),
                         at(".local/share/evince/print-settings"),
                         at(".old profile/.config/gedit/gedit-print-settings") };
    // QCOMPARE looks at the order as well, so the refresh has to return its lists sorted, whatever
    // order the walk found the files in.
    removed.sort();
    QCOMPARE(refresh.removed, removed);
    QStringList rewritten{ at(".config/gedit/gedit-page-setup"), at(".config/libreoffice/4/user/registrymodifications.xcu") };
    rewritten.sort();
    QCOMPARE(refresh.rewritten, rewritten);
    for (const QString &path : removed)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(readFileBytes(at(".config/gedit/gedit-page-setup")), kA4);
    QCOMPARE(readFileBytes(at(".config/libreoffice/4/user/registrymodifications.xcu")), kRegistrySwitched);
    // The read-only registry still says "true".
    QCOMPARE(readFileBytes(at(".locked/user/registrymodifications.xcu")), kRegistry);
    if (::geteuid() != 0) // root reads a closed folder all the same
        QVERIFY(QFileInfo::exists(at(".closed/gedit-print-settings")));
    for (const QString &path : survivors)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // QFileInfo::exists() would follow the link and answer for the file outside, so the link
    // itself is asked for.
    QVERIFY(QFileInfo(at(".linked/gedit-print-settings")).isSymLink());
    // No temporary file is left behind.
    QDirIterator all(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    // next() moves on and returns the path, and filePath() then names the same entry for the
    // message. The iterator doesn't follow links by default, so the loop above can't trap it.
    while (all.hasNext())
        QVERIFY2(!all.next().contains(QLatin1String(".optidesk-")), qPrintable(all.filePath()));
}

// Files of the user's that merely carry a target's name at their end, or
// its full name outside the hidden folders (a backup, a document, a
// deleted file), stay exactly as they were; the real ones beside them go.
void TestDesktopSettings::documentsAreNeverTouched()
{
    QTemporaryDir home;
    auto at = [&](const char *relative) { return home.filePath(QLatin1String(relative)); };
    // Either the name only ends like a target, or the full name lies outside the hidden folders.
    // The Trash entry is the exception: it has the full name within a hidden folder and must stay
    // all the same.
    const QStringList documents{ at("Documents/notes-gedit-print-settings"), at("notevince/print-settings"),
                                 at("Documents/how-to-gedit-page-setup"), at("backup/user/registrymodifications.xcu"),
                                 at("gedit-print-settings"), at("Documents/gedit/gedit-print-settings"),
                                 at(".local/share/Trash/files/gedit-print-settings") };
    // Filled with a registry whose collation is on, so a rewrite would show as well as a removal.
    for (const QString &path : documents)
        makeFile(path, kRegistry);
    // Real targets beside the documents prove that the walk did run and didn't just skip
    // everything.
    makeFile(at(".config/gedit/gedit-print-settings"));
    makeFile(at(".config/libreoffice/4/user/registrymodifications.xcu"), kRegistry);

    const DesktopRefresh refresh = refreshDesktopPrintSettingsIn(home.path(), QStringLiteral("A4"));
    QCOMPARE(refresh.removed, QStringList({ at(".config/gedit/gedit-print-settings") }));
    QCOMPARE(refresh.rewritten, QStringList({ at(".config/libreoffice/4/user/registrymodifications.xcu") }));
    for (const QString &path : documents)
        QVERIFY2(readFileBytes(path) == kRegistry, qPrintable(path));
}

// Another file system mounted in a hidden folder (a share, a removable
// disk) and a bind mount of a folder outside the home are both left alone.
// Mounting needs namespaces of the test's own: it runs itself again inside
// a new user and mount namespace, which does the work there.
void TestDesktopSettings::otherFileSystemsAreLeft()
{
    // Decides which half runs. Empty means the outer run, which starts the inner process and
    // judges it; otherwise this is the inner run, and the value is the folder that the outer one
    // prepared.
    const QString base = qEnvironmentVariable(kMountsVariable);
    if (base.isEmpty()) {
        // Belongs to the outer run, so the files can still be looked at after the inner process
        // has ended.
        QTemporaryDir dir;
        QProcess inner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kMountsVariable), dir.path());
        // Inside, the test is root: Qt would make /tmp/runtime-root for it.
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        inner.setProcessEnvironment(environment);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        // Being root within the new user namespace is what permits mounting, and the mounts vanish
        // with their namespace when the process ends. The last argument makes the inner run
        // execute this one test only.
        inner.start(QStringLiteral("unshare"), { QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                                 QStringLiteral("--mount"), QStringLiteral("--"),
                                                 QCoreApplication::applicationFilePath(),
                                                 QStringLiteral("otherFileSystemsAreLeft") });
        QVERIFY2(inner.waitForFinished(60000), qPrintable(inner.errorString()));
        const QByteArray output = inner.readAll();
        // Qt Test's exit code counts the failed tests, so 0 is needed; the inner output is shown
        // if it isn't.
        QVERIFY2(inner.exitStatus() == QProcess::NormalExit && inner.exitCode() == 0, output.constData());
        // A skipped test would also end with exit code 0, so the PASS line itself is asked for.
        QVERIFY2(output.contains("PASS   : TestDesktopSettings::otherFileSystemsAreLeft()"), output.constData());
        // Done inside; out here the mounts are gone, the files stay.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("home/.config/gedit/gedit-print-settings"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("outside/gedit-print-settings"))));
        return;
    }
    const QString home = base + QStringLiteral("/home");
    const QString mounted = home + QStringLiteral("/.config/share");
    const QString bound = home + QStringLiteral("/.config/bound");
    const QString outside = base + QStringLiteral("/outside");
    makeFile(home + QStringLiteral("/.config/gedit/gedit-print-settings"));
    makeFile(outside + QStringLiteral("/gedit-print-settings"));
    // Both mount points have to exist before anything can be mounted on them.
    QVERIFY(QDir().mkpath(mounted) && QDir().mkpath(bound));
    QVERIFY2(::mount("optidesk-test", QFile::encodeName(mounted).constData(), "tmpfs", 0, nullptr) == 0,
             std::strerror(errno));
    // Unlike the tmpfs, a bind mount keeps the device number of its source, here the same as the
    // home's. A walk that only compared device numbers would go in.
    QVERIFY2(::mount(QFile::encodeName(outside).constData(), QFile::encodeName(bound).constData(), nullptr, MS_BIND,
                     nullptr) == 0,
             std::strerror(errno));
    // Created after mounting; made earlier, the file would lie hidden beneath the mount and prove
    // nothing.
    makeFile(mounted + QStringLiteral("/gedit/gedit-print-settings"));
    // Confirms that the outside file can be seen through the bind mount, so its survival is due to
    // the walk.
    QVERIFY(QFileInfo::exists(bound + QStringLiteral("/gedit-print-settings")));

    const DesktopRefresh refresh = refreshDesktopPrintSettingsIn(home, QStringLiteral("A4"));
    QCOMPARE(refresh.removed, QStringList{ home + QStringLiteral("/.config/gedit/gedit-print-settings") });
    QVERIFY(QFileInfo::exists(mounted + QStringLiteral("/gedit/gedit-print-settings")));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/gedit-print-settings")));
}

// The walk shares its folders out between threads: every copy in a wide
// and deep tree is found exactly once, and the window is kept alive from
// the calling thread only.
void TestDesktopSettings::everyFolderIsWalkedOnce()
{
    QTemporaryDir home;
    QStringList removed;
    QStringList rewritten;
    // Builds 24 trees of 6 levels, 144 places in all. The remainder of (app + level) by 3 shares
    // them out evenly: 48 files to remove, 48 to rewrite and 48 levels with neither.
    for (int app = 0; app < 24; ++app) {
        QString folder = home.filePath(QStringLiteral(".app%1").arg(app));
        for (int level = 0; level < 6; ++level) {
            // Four side folders on each level, 576 in all, give the threads work without adding
            // any results.
            for (int sibling = 0; sibling < 4; ++sibling)
                makeFile(folder + QStringLiteral("/s%1/file").arg(sibling));
            // The path grows before the target is placed: for app 0 and level 0 the file is
            // ".app0/level0/gedit-print-settings".
            folder += QStringLiteral("/level%1").arg(level);
            if ((app + level) % 3 == 0) {
                removed << folder + QStringLiteral("/gedit-print-settings");
                makeFile(removed.last());
            } else if ((app + level) % 3 == 1) {
                rewritten << folder + QStringLiteral("/gedit-page-setup");
                makeFile(rewritten.last(), "old\n");
            }
        }
    }
    removed.sort();
    rewritten.sort();
    const Qt::HANDLE caller = QThread::currentThreadId();
    bool elsewhere = false;
    // Remembers whether any call came from another thread. The flag is plain because calls are
    // expected on this thread only, which is what the check at the end demands.
    const DesktopRefresh refresh = refreshDesktopPrintSettingsIn(home.path(), QStringLiteral("A4"), [&] {
        elsewhere = elsewhere || QThread::currentThreadId() != caller;
    });
    // A folder that was missed would shorten the list, and one reported twice would lengthen it,
    // so comparing the full lists covers both.
    QCOMPARE(refresh.removed, removed);
    QCOMPARE(refresh.rewritten, rewritten);
    for (const QString &path : qAsConst(removed))
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : qAsConst(rewritten))
        QCOMPARE(readFileBytes(path), kA4);
    QVERIFY(!elsewhere);
}

// Every 256 entries that any thread lists, the calling thread is called.
void TestDesktopSettings::longWalksKeepTheWindowAlive()
{
    QTemporaryDir home;
    // Spreads the files over 12 hidden folders of 400 each; none has a target's name, so only the
    // listing is exercised.
    for (int i = 0; i < 4800; ++i)
        makeFile(home.filePath(QStringLiteral(".d%1/f%2").arg(i % 12).arg(i)));
    int calls = 0;
    refreshDesktopPrintSettingsIn(home.path(), QStringLiteral("A4"), [&] { ++calls; });
    // 4800 files make 18 full batches of 256. The check asks for just 4 calls, so it doesn't hang
    // on an exact number.
    QVERIFY2(calls >= 4, qPrintable(QString::number(calls)));
}

void TestDesktopSettings::noHomeChangesNothing()
{
    QTemporaryDir base;
    // A path that doesn't exist and an empty path both have to come back as "no home", with
    // nothing listed.
    const DesktopRefresh missing = refreshDesktopPrintSettingsIn(base.filePath(QStringLiteral("gone")), "A4");
    QVERIFY(!missing.homeFound);
    QVERIFY(missing.removed.isEmpty() && missing.rewritten.isEmpty());
    QVERIFY(!refreshDesktopPrintSettingsIn(QString(), QStringLiteral("A4")).homeFound);
}

// Apply removes gedit's settings in the test home, rewrites its page setup
// for the size lpoptions now holds, and lists both in the success box.
void TestDesktopSettings::applyCleansTheHome_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("PPD with translations") << "velmora-c4500";
    QTest::newRow("PPD in English only") << "velmora-desktop-en";
}

void TestDesktopSettings::applyCleansTheHome()
{
    QFETCH(QString, queue);
    WindowSession session;
    VelDialog *window = session.open(queue);
    const QString settings = QDir::homePath() + QStringLiteral("/.config/gedit/gedit-print-settings");
    const QString pageSetup = QDir::homePath() + QStringLiteral("/.config/gedit/gedit-page-setup");
    // The files are put in place once the queue is open and before Apply is clicked, so their fate
    // is decided by Apply.
    makeFile(settings);
    makeFile(pageSetup, "old\n");
    QString details;
    // The second function sees each box: it keeps the detailed text for the checks below and
    // returns no button of its own choice.
    const QStringList boxes = answerMessageBoxes(
        [&] { QTest::mouseClick(window->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); },
        [&](QMessageBox *box) -> QAbstractButton * {
            details = box->detailedText();
            return nullptr;
        });
    QCOMPARE(boxes, QStringList({ successBox() }));
    QVERIFY(!QFileInfo::exists(settings));
    // The size is read back from the user's options after Apply, so the page setup is compared
    // with what was really stored and not with an assumed default.
    const QString pageSize = userOptionValues(queue).value(QStringLiteral("PageSize"));
    QVERIFY(!pageSize.isEmpty());
    QCOMPARE(readFileBytes(pageSetup), pageSetupTemplates().value(pageSize));
    // A size without a template gives an empty value, and two empty texts would pass the
    // comparison above; this makes sure that a template was written.
    QVERIFY(!readFileBytes(pageSetup).isEmpty());
    // The expected line is built with the dialog's own translation context, so the check doesn't
    // depend on the language.
    QVERIFY2(details.contains(QCoreApplication::translate("VelDialog", "Removed: %1").arg(settings)), qPrintable(details));
    QVERIFY2(details.contains(QCoreApplication::translate("VelDialog", "Rewritten: %1").arg(pageSetup)),
             qPrintable(details));
    // The test home is shared with the tests that follow, so the file is taken away again.
    QFile::remove(pageSetup);
}

void TestDesktopSettings::failedApplyLeavesTheHome()
{
    WindowSession session;
    VelDialog *window = session.open(QStringLiteral("velmora-c4500"));
    const QString settings = QDir::homePath() + QStringLiteral("/.config/gedit/gedit-print-settings");
    makeFile(settings);
    QStringList boxes;
    {
        const FailingLpoptions standIn;
        boxes = answerMessageBoxes(
            [&] { QTest::mouseClick(window->buttons()->button(QDialogButtonBox::Apply), Qt::LeftButton); });
    }
    // Exactly one box, and not the success one: the failure is reported once, and no success
    // follows it.
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first() != successBox());
    // The home is cleaned only after the options were stored. Otherwise a failed Apply would cost
    // the user the old settings without putting new ones in their place.
    QVERIFY(QFileInfo::exists(settings));
    QFile::remove(settings);
}

QTEST_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
