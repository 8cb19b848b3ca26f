/*
 * Reads and writes the "key=value" files that hold a queue's settings, profiles and the telemetry
 * answer. Paths are split into folder and name, and file access goes through TrustedFolder. A
 * saved value can carry a marker, ";" and the PPD default of that time, which reading compares
 * with the default in currentCatalog; the catalogue of the file's queue must therefore be loaded
 * before its values are read, written or reverted. The settings folder, the active file and the
 * last refused read are process-wide and have no lock.
 */
#include "core/settingsfiles.h"

#include "core/trustedfolder.h"
#include "core/optionmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ends in "/", because file names are appended to it directly.
QString g_settingsDir;
QString g_activeValuesFile;
// Set by readRawLines when a file is refused and held until takeValuesFileProblem; a later refusal
// replaces it.
QString g_readProblem;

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

// Also true for a key whose default is empty, which loadedDefault alone would not tell from a key
// without one.
bool hasLoadedDefault(const QString &key)
{
    return currentCatalog && currentCatalog->ppdDefaultsRef().contains(key);
}

// A file path as the folder that holds it and its name there.
QString folderOf(const QString &path)
{
    // The slash stays with the folder: "/a/b.cfg" gives "/a/", and a bare "b.cfg" gives ".".
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
}

QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A values file's lines as they stand in it, without the line feeds.
QList<QByteArray> rawLines(const QByteArray &content)
{
    // The line feed at the end leaves one empty piece after the split: "a\nb\n" gives "a", "b" and
    // "". Only that piece is dropped; empty lines before it stay.
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A line as text: UTF-8, without a carriage return before the line feed.
QString lineText(const QByteArray &raw)
{
    return QString::fromUtf8(raw.endsWith('\r') ? raw.left(raw.size() - 1) : raw);
}

// The lines of a values file in a trusted folder. A file that is missing
// or refused gives no lines; a refusal is kept for the window to report.
bool readRawLines(const TrustedFolder &folder, const QString &name, QList<QByteArray> *lines)
{
    const TrustedFolder::ReadResult result = folder.read(name, TrustedFolder::kValuesFileLimit);
    if (result.status == TrustedFolder::ReadStatus::Refused)
        g_readProblem = result.problem;
    if (result.status != TrustedFolder::ReadStatus::Ok)
        return false;
    *lines = rawLines(result.content);
    return true;
}

// Appends to `lines` only on success, so a caller that ignores the result still sees an untouched
// list.
bool readLines(const QString &path, QStringList *lines)
{
    if (path.isEmpty())
        return false;
    const TrustedFolder folder = TrustedFolder::open(folderOf(path), false);
    QList<QByteArray> raw;
    if (!readRawLines(folder, nameOf(path), &raw))
        return false;
    for (const QByteArray &line : qAsConst(raw))
        lines->append(lineText(line));
    return true;
}

// Cuts at the first "=", so a value may contain more of them: "A=b=c" is key "A" with "b=c". A
// line without "=" is all key.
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

// Creates every missing level above `dir`: "/usr/share", normally there.
void createParents(const QString &dir)
{
    // Trailing slashes go first, so that the last level does not count as a parent: for "/a/b/c/"
    // this makes "/a" and "/a/b" and leaves "c" to TrustedFolder.
    QString path = dir;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QByteArray native = QFile::encodeName(path);
    for (int i = 1; i < native.size(); ++i) {
        if (native.at(i) != '/')
            continue;
        // Shortest path first, since mkdir makes one level at a time. Its result is not checked
        // here; a missing level shows when the folder itself is opened.
        const QByteArray part = native.left(i);
        struct stat st;
        if (::stat(part.constData(), &st) != 0)
            ::mkdir(part.constData(), 0775);
    }
}

bool writeValuesText(const QString &path, const QString &text, QString *problem)
{
    createParents(folderOf(path));
    // The folder is opened once; the file is written from that descriptor.
    const TrustedFolder folder = TrustedFolder::open(folderOf(path), true);
    return folder.write(nameOf(path), text.toUtf8(), problem);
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

// Only stores the path; ensureSettingsDir creates the folder.
void setSettingsDir(const QString &dir)
{
    g_settingsDir = dir;
}

const QString &activeValuesFile()
{
    return g_activeValuesFile;
}

// readValue and readValues look in this file; with an empty path they find nothing.
void setActiveValuesFile(const QString &path)
{
    g_activeValuesFile = path;
}

// `dir` must end in "/", as settingsDirForUser returns it.
QString settingsFilePath(const QString &dir)
{
    return dir + QLatin1String("Settings");
}

QString queueValuesFile(const QString &queue)
{
    // A queue name from a server could hold "/" or be ".."; such a name
    // must not lead out of the folder, so nothing is stored for it.
    if (!TrustedFolder::isStorableName(queue))
        return QString();
    return g_settingsDir + queue + QLatin1String(".cfg");
}

// The empty path of an unstorable name is sorted out before the folder is opened.
bool queueValuesFileExists(const QString &queue)
{
    const QString path = queueValuesFile(queue);
    return !path.isEmpty() && TrustedFolder::open(g_settingsDir, false).exists(nameOf(path));
}

SettingsDirState settingsDirState(const QString &dir)
{
    switch (TrustedFolder::open(dir, false).state()) {
    case TrustedFolder::State::Missing:
        return SettingsDirState::Missing;
    case TrustedFolder::State::Trusted:
        return SettingsDirState::Usable;
    case TrustedFolder::State::Untrusted:
        // Leaves the switch for the ForeignOwner result below.
        break;
    }
    return SettingsDirState::ForeignOwner;
}

// Does not create the levels above `dir`; ensureSettingsDir does that first.
bool ensureSettingsDirLastLevel(const QString &dir)
{
    return TrustedFolder::open(dir, true).isTrusted();
}

bool ensureSettingsDir(const QString &dir)
{
    createParents(dir);
    return ensureSettingsDirLastLevel(dir);
}

bool ensureSettingsDir()
{
    if (g_settingsDir.isEmpty())
        return false;
    return ensureSettingsDir(g_settingsDir);
}

// Hands the problem out once: a second call gives an empty text until another read is refused.
QString takeValuesFileProblem()
{
    const QString problem = g_readProblem;
    g_readProblem.clear();
    return problem;
}

namespace {
QByteArray telemetryLine(bool consent)
{
    return consent ? QByteArrayLiteral("Telemetry=True\n") : QByteArrayLiteral("Telemetry=False\n");
}
}

// Writes this one line as the whole content; recordTelemetryAnswer is the one that takes existing
// content into account.
bool writeTelemetryLine(const QString &dir, bool consent)
{
    return TrustedFolder::open(dir, true).write(QStringLiteral("Settings"), telemetryLine(consent));
}

bool recordTelemetryAnswer(const QString &dir, bool consent)
{
    const QByteArray line = telemetryLine(consent);
    // Opened once, so that the read and the write act on the same folder.
    const TrustedFolder folder = TrustedFolder::open(dir, true);
    if (!folder.isTrusted())
        return false;
    const TrustedFolder::ReadResult old = folder.read(QStringLiteral("Settings"), TrustedFolder::kValuesFileLimit);
    QByteArray content = line;
    if (old.status == TrustedFolder::ReadStatus::Ok && old.content.size() > line.size())
        content += old.content.mid(line.size());
    return folder.write(QStringLiteral("Settings"), content);
}

// No value means that the file could not be read, so no answer is known; false means that it was
// read but does not say "Telemetry=True".
std::optional<bool> storedTelemetryConsent(const QString &dir)
{
    const TrustedFolder::ReadResult settings =
        TrustedFolder::open(dir, false).read(QStringLiteral("Settings"), TrustedFolder::kValuesFileLimit);
    if (settings.status != TrustedFolder::ReadStatus::Ok)
        return std::nullopt;
    // Only the part before the first zero byte counts; without one, the whole content is searched.
    const int end = settings.content.indexOf('\0');
    return settings.content.left(end < 0 ? settings.content.size() : end).contains("Telemetry=True");
}

// Without a readable answer there is no consent.
bool telemetryConsented(const QString &dir)
{
    return storedTelemetryConsent(dir).value_or(false);
}

bool settingsFileExists(const QString &dir)
{
    return TrustedFolder::open(dir, false).exists(QStringLiteral("Settings"));
}

// For these three keys each backslash is doubled, so a\b is stored as a\\b; other values are
// written as they are.
QString escapeStoredValue(const QString &key, const QString &value)
{
    if (key == QLatin1String("CustomJobName") || key == QLatin1String("CustomWatermarkStore")
        || key == QLatin1String("CustomWatermarkSet")) {
        QString escaped = value;
        return escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    }
    return value;
}

// Whether the PPD names a default for the key decides how the text is read. Without one, the whole
// text is the value, any ";" included, and doubled backslashes are halved. With one, the first ";"
// separates value and marker: under the default "A4", "Letter;A4" reads as "Letter", while
// "Letter;A3" reads as "A4".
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

// A key with a non-empty default gets it as marker: "Letter" under the default "A4" is written as
// "Letter;A4". Other keys get none, which decodeStoredValue relies on.
bool writeValuesFile(const QString &path, const ValueHash &values, QString *problem)
{
    QString text;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        text += it.key() + QLatin1Char('=') + escapeStoredValue(it.key(), it.value());
        const QString marker = loadedDefault(it.key());
        if (!marker.isEmpty())
            text += QLatin1Char(';') + marker;
        text += QLatin1Char('\n');
    }
    return writeValuesText(path, text, problem);
}

bool writeProfileFile(const QString &path, const ValueHash &values, const QString &description, QString *problem)
{
    // One arg call fills in both texts, so a "%1" or "%2" inside the description stays as typed.
    QString text = QStringLiteral("[Profile]\n[%1]\nProfileDescription=%2\n")
                       .arg(currentCatalog ? currentCatalog->modelName() : QString(), description);
    // No default markers here, unlike in writeValuesFile.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        text += it.key() + QLatin1Char('=') + escapeStoredValue(it.key(), it.value()) + QLatin1Char('\n');
    return writeValuesText(path, text, problem);
}

// Reads the file anew on each call and takes the first line with the key. A null text can mean no
// file, no such key or an empty value.
QString readValue(const QString &key)
{
    QStringList lines;
    if (!readLines(g_activeValuesFile, &lines))
        return QString();
    for (const QString &line : qAsConst(lines)) {
        if (keyOf(line) == key)
            return decodeStoredValue(key, storedTextOf(line));
    }
    return QString();
}

ValueHash readAllValues(const QString &path)
{
    ValueHash values;
    QStringList lines;
    if (!readLines(path, &lines))
        return values;
    // In file order, so repeated keys keep their order.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        // Lines come last to first, so the first line of a repeated key is inserted last. A line
        // without "=", such as "[Profile]", becomes a key with an empty value.
        const QString key = keyOf(*it);
        if (!key.isEmpty())
            values.insert(key, decodeStoredValue(key, storedTextOf(*it)));
    }
    return values;
}

// Gives the texts as stored, in file order: markers and doubled backslashes are still in them,
// unlike with readValue.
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

// Resets the values saved under another default than the loaded one: with "A4" loaded,
// "PageSize=Letter;A3" becomes "PageSize=A4;A4", while "PageSize=Letter;A4" stays.
void revertValuesFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // Read and written through one open folder. Lines that stay are copied
    // byte for byte, whatever their encoding or line end.
    const TrustedFolder folder = TrustedFolder::open(folderOf(path), false);
    QList<QByteArray> lines;
    // A missing or refused file ends here, before anything is written.
    if (!readRawLines(folder, nameOf(path), &lines))
        return;
    QByteArray content;
    for (const QByteArray &raw : qAsConst(lines)) {
        // The decoded text serves only the comparison; a line that stays is copied from `raw`.
        const QString line = lineText(raw);
        const QString key = keyOf(line);
        const QString loaded = loadedDefault(key);
        const int semicolon = line.indexOf(QLatin1Char(';'));
        const QString marker = semicolon < 0 ? QString() : line.mid(semicolon + 1);
        // Only keys with a loaded default ever get a marker; a ";" in any
        // other value (a watermark text, a job name) is content, not a marker.
        if (!loaded.isEmpty() && semicolon >= 0 && marker != loaded)
            content += (key + QLatin1Char('=') + loaded + QLatin1Char(';') + loaded).toUtf8();
        else
            content += raw;
        // Puts back the line feed that rawLines took off; a last line that had none gains one.
        content += '\n';
    }
    folder.write(nameOf(path), content);
}
