/*
 * Reads and writes a user's settings as lines of key=value text. The settings directory and the
 * active values file are process-wide state, to be set before queue paths are built or values are
 * read. Value writers build the whole text, check that the target directory belongs to this
 * account and then replace the file in one step. A saved value can carry the queue's default after
 * a semicolon; readValue and revertValuesFile compare this marker with the default loaded now to
 * notice a change.
 */
#include "settingsfiles.h"

#include "atomicfile.h"
#include "model/optionmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString g_settingsDir;
QString g_activeValuesFile;

// Trailing slashes must go: lstat on "dir/" would follow a symbolic link, and ensureSettingsDir
// relies on the last level having no slash after it. A lone "/" stays.
QByteArray nativePath(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return QFile::encodeName(p);
}

// The loaded default of `key`, or a null text when the selected queue's
// PPD names none.
QString loadedDefault(const QString &key)
{
    if (!currentCatalog)
        return QString();
    const QHash<QString, QString> &defaults = currentCatalog->ppdDefaultsRef();
    const auto it = defaults.constFind(key);
    return it == defaults.constEnd() ? QString() : it.value();
}

// Unlike a test of loadedDefault for empty text, this also tells a default that is present but
// empty from a missing one.
bool hasLoadedDefault(const QString &key)
{
    return currentCatalog && currentCatalog->ppdDefaultsRef().contains(key);
}

// Every line of a values file, whole, without its line end. A file that
// cannot be read gives no lines.
bool readLines(const QString &path, QStringList *lines)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString line;
    while (in.readLineInto(&line))
        lines->append(line);
    return true;
}

// Only the first "=" splits, so "A=b=c" has the key "A" and the text "b=c". A line without one,
// such as "[Profile]", is all key.
QString keyOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

QString storedTextOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

bool writeValuesText(const QString &path, const QString &text)
{
    // The result can be ignored, because the check below judges the directory of the path itself,
    // which need not be the settings directory.
    ensureSettingsDir();
    // Never write into a directory another account controls.
    if (settingsDirState(QFileInfo(path).absolutePath()) != SettingsDirState::Usable)
        return false;
    return writeFileAtomically(path, text.toUtf8());
}

} // namespace

QString settingsDirForUser(const QString &user)
{
    return QStringLiteral("/usr/share/velmora/%1/").arg(user);
}

QString settingsDirFromEnvironment()
{
    return settingsDirForUser(QString::fromLocal8Bit(qgetenv("USER")));
}

const QString &settingsDir()
{
    return g_settingsDir;
}

void setSettingsDir(const QString &dir)
{
    g_settingsDir = dir;
}

const QString &activeValuesFile()
{
    return g_activeValuesFile;
}

void setActiveValuesFile(const QString &path)
{
    g_activeValuesFile = path;
}

// The name is appended without a separator, so dir must end with a slash, as settingsDirForUser
// makes it. The same holds for queueValuesFile.
QString settingsFilePath(const QString &dir)
{
    return dir + QLatin1String("Settings");
}

QString queueValuesFile(const QString &queue)
{
    return g_settingsDir + queue + QLatin1String(".cfg");
}

bool queueValuesFileExists(const QString &queue)
{
    struct stat st;
    return ::stat(QFile::encodeName(queueValuesFile(queue)).constData(), &st) == 0;
}

SettingsDirState settingsDirState(const QString &dir)
{
    struct stat st;
    // lstat does not follow links, so a symbolic link counts as ForeignOwner even when it leads to
    // a directory of this account.
    if (::lstat(nativePath(dir).constData(), &st) != 0)
        return SettingsDirState::Missing;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return SettingsDirState::ForeignOwner;
    return SettingsDirState::Usable;
}

bool ensureSettingsDirLastLevel(const QString &dir)
{
    const QByteArray path = nativePath(dir);
    // The outcome of mkdir is read from the second state check, which also covers a directory that
    // another process created in between.
    if (settingsDirState(dir) == SettingsDirState::Missing)
        ::mkdir(path.constData(), 0700);
    if (settingsDirState(dir) != SettingsDirState::Usable)
        return false;
    // The folder holds secrets: keep it private even if an older
    // installation created it more open.
    struct stat st;
    // Any right for group or others triggers the change: 0775 & 077 is 075, while 0700 & 077 is 0.
    if (::stat(path.constData(), &st) == 0 && (st.st_mode & 077))
        ::chmod(path.constData(), 0700);
    return true;
}

bool ensureSettingsDir(const QString &dir)
{
    const QByteArray path = nativePath(dir);
    // Starts at 1 to skip the root slash and creates the part before each later slash. For
    // "/usr/share/velmora/ann/" these are "/usr", "/usr/share" and "/usr/share/velmora"; "ann" is
    // left to ensureSettingsDirLastLevel, which makes it private.
    for (int i = 1; i < path.size(); ++i) {
        if (path.at(i) != '/')
            continue;
        const QByteArray part = path.left(i);
        struct stat st;
        if (::stat(part.constData(), &st) != 0)
            ::mkdir(part.constData(), 0775);
    }
    return ensureSettingsDirLastLevel(dir);
}

bool ensureSettingsDir()
{
    if (g_settingsDir.isEmpty())
        return false;
    return ensureSettingsDir(g_settingsDir);
}

bool writeTelemetryLine(const QString &dir, bool consent)
{
    if (!ensureSettingsDirLastLevel(dir))
        return false;
    const QByteArray line = consent ? QByteArrayLiteral("Telemetry=True\n") : QByteArrayLiteral("Telemetry=False\n");
    return writeFileAtomically(settingsFilePath(dir), line);
}

// A file that is missing or cannot be read counts as no consent.
bool telemetryConsented(const QString &dir)
{
    QFile file(settingsFilePath(dir));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll().contains("Telemetry=True");
}

// Doubles the backslashes of these three free texts: A\B is stored as A\\B. decodeStoredValue
// halves them again for a key without a loaded default.
QString escapeStoredValue(const QString &key, const QString &value)
{
    if (key == QLatin1String("CustomJobName") || key == QLatin1String("CustomWatermarkStore")
        || key == QLatin1String("CustomWatermarkSet")) {
        QString escaped = value;
        return escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    }
    return value;
}

// Without a loaded default a semicolon belongs to the value. With one, "A4;Letter" gives "A4"
// while the default is still "Letter", but "A3" once the default is "A3". A value without a marker
// is kept.
QString decodeStoredValue(const QString &key, const QString &stored)
{
    if (!hasLoadedDefault(key)) {
        QString plain = stored;
        return plain.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }
    const QString loaded = loadedDefault(key);
    const int semicolon = stored.indexOf(QLatin1Char(';'));
    const QString value = semicolon < 0 ? stored : stored.left(semicolon);
    const QString marker = semicolon < 0 ? QString() : stored.mid(semicolon + 1);
    // The queue's default changed since the value was saved: the new default wins.
    if (!marker.isEmpty() && !loaded.isEmpty() && marker != loaded)
        return loaded;
    return value.isEmpty() ? QString() : value;
}

bool writeValuesFile(const QString &path, const ValueHash &values)
{
    QString text;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        text += it.key() + QLatin1Char('=') + escapeStoredValue(it.key(), it.value());
        // Records the default in force at saving time, as in "PageSize=A4;Letter", for later
        // comparison. A repeated keyword gets one line for each value, the one inserted last
        // coming first.
        const QString marker = loadedDefault(it.key());
        if (!marker.isEmpty())
            text += QLatin1Char(';') + marker;
        text += QLatin1Char('\n');
    }
    return writeValuesText(path, text);
}

// Profiles carry no default markers, so a later change of default does not displace their values.
// Both header texts go in with one arg call, which keeps a "%2" inside the model name literal.
bool writeProfileFile(const QString &path, const ValueHash &values, const QString &description)
{
    QString text = QStringLiteral("[Profile]\n[%1]\nProfileDescription=%2\n")
                       .arg(currentCatalog ? currentCatalog->modelName() : QString(), description);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        text += it.key() + QLatin1Char('=') + escapeStoredValue(it.key(), it.value()) + QLatin1Char('\n');
    return writeValuesText(path, text);
}

QString readValue(const QString &key)
{
    QStringList lines;
    if (!readLines(g_activeValuesFile, &lines))
        return QString();
    for (const QString &line : qAsConst(lines)) {
        // The first match wins. For a repeated key in a file from writeValuesFile that is the
        // value inserted last, the same one a hash lookup gives.
        if (keyOf(line) == key)
            return decodeStoredValue(key, storedTextOf(line));
    }
    return QString();
}

// Gives the texts in file order exactly as stored, with escapes and markers still in them. An
// unreadable file gives an empty list.
QStringList readValues(const QString &key)
{
    QStringList lines;
    QStringList result;
    readLines(g_activeValuesFile, &lines);
    for (const QString &line : qAsConst(lines)) {
        if (keyOf(line) == key)
            result.append(storedTextOf(line));
    }
    return result;
}

void revertValuesFile(const QString &path)
{
    QStringList lines;
    // Stopping here matters: going on without lines would replace the file with an empty one.
    if (!readLines(path, &lines))
        return;
    QString text;
    for (const QString &line : qAsConst(lines)) {
        const QString key = keyOf(line);
        const QString loaded = loadedDefault(key);
        const int semicolon = line.indexOf(QLatin1Char(';'));
        const QString marker = semicolon < 0 ? QString() : line.mid(semicolon + 1);
        // Only keys with a loaded default ever get a marker; a ";" in any
        // other value (a watermark text, a job name) is content, not a marker.
        if (!loaded.isEmpty() && semicolon >= 0 && marker != loaded)
            text += key + QLatin1Char('=') + loaded + QLatin1Char(';') + loaded;
        else
            text += line;
        text += QLatin1Char('\n');
    }
    if (settingsDirState(QFileInfo(path).absolutePath()) != SettingsDirState::Usable)
        return;
    writeFileAtomically(path, text.toUtf8());
}
