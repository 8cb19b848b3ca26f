/*
 * Keeps named sets of printer settings as ".cfg" files in the settings folder and lists, checks,
 * saves, renames, deletes, activates, summarises, exports and imports them. Stored profiles are
 * read as bytes and split into lines, and a "[Profile]" line decides whether a file counts as one.
 * No profile is cached here: functions go back to the folder on each call, and loading or deleting
 * also sets the active values file. Summaries translate stored values through the model PPD that
 * the profile's own model line leads to. Export and import both pass the content through the same
 * filter for stored secrets.
 */
#include "core/profilefiles.h"

#include "core/lpoptions.h"
#include "core/secretcodec.h"
#include "core/trustedfolder.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>

#include <cups/cups.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Shown translated (context "ProfileDialog"); never a file name.
const char *const kFactoryDefault = QT_TRANSLATE_NOOP("ProfileDialog", "Factory Default");

namespace {

const QString kSuffix = QStringLiteral(".cfg");
const QByteArray kHeader = QByteArrayLiteral("[Profile]");
// The "=" belongs to the constant, so a prefix match cannot hit a longer key that merely begins
// the same way.
const QByteArray kDescriptionKey = QByteArrayLiteral("ProfileDescription=");

// "Factory Default" and its five translations: none may name a profile.
const char *const kReservedNames[] = { "Factory Default", "Paramètres du fabricant", "Werkseinstellung",
                                       "Impostazioni fabbrica", "Valor predeterminado de fábrica",
                                       "Padrão de fábrica" };

TrustedFolder openSettings()
{
    return TrustedFolder::open(settingsDir(), false);
}

// Splits without keeping the newlines. "a\nb\n" splits into "a", "b" and an empty piece, and that
// last piece is dropped, so writing each line back with a newline does not add a blank one. Empty
// content gives an empty list; a "\r" stays at the end of its line.
QList<QByteArray> linesOf(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The file format is line based, so a description has to fit on one line. CRLF is reduced first;
// otherwise a "\r" would stay in front of each written "\n". profileDescription reverses the
// second replacement.
QByteArray encodedDescription(const QString &description)
{
    QString text = description;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text.toUtf8();
}

// The profile without the lines of stored secrets: what may leave the
// user's private folder, or come into it from a file of unknown origin.
QByteArray withoutSecrets(const QByteArray &content)
{
    QByteArray kept;
    kept.reserve(content.size());
    for (const QByteArray &line : linesOf(content)) {
        // Lines without a key, such as "[Profile]" or one starting with "=", skip the secret test
        // and are kept.
        const int equals = line.indexOf('=');
        if (equals > 0 && isStoredSecretKey(QString::fromUtf8(line.left(equals))))
            continue;
        kept += line + '\n';
    }
    return kept;
}

// Returns empty content for "Factory Default" and for a failed read alike, so callers built on it
// show nothing rather than an error.
QByteArray readProfile(const QString &name)
{
    if (name == QLatin1String(kFactoryDefault))
        return QByteArray();
    const TrustedFolder::ReadResult result =
        openSettings().read(name + kSuffix, TrustedFolder::kValuesFileLimit);
    return result.status == TrustedFolder::ReadStatus::Ok ? result.content : QByteArray();
}

} // namespace

// The header may stand on any line but must fill it; a trailing "\r" is tolerated so that files
// with CRLF line ends are recognised.
bool isProfileFile(const QByteArray &content)
{
    for (const QByteArray &line : linesOf(content)) {
        if (line == kHeader || line == kHeader + '\r')
            return true;
    }
    return false;
}

QStringList listProfiles()
{
    const TrustedFolder folder = openSettings();
    QStringList names;
    for (const QString &file : folder.fileNames()) {
        // A file called just ".cfg" would give a profile with an empty name.
        if (!file.endsWith(kSuffix) || file.size() == kSuffix.size())
            continue;
        const TrustedFolder::ReadResult result = folder.read(file, TrustedFolder::kValuesFileLimit);
        // Only the ending names the file type: "a.cfg.cfg" is profile "a.cfg".
        if (result.status == TrustedFolder::ReadStatus::Ok && isProfileFile(result.content))
            names << file.chopped(kSuffix.size());
    }
    // Names that differ only in case compare equal when folded, so the exact comparison breaks the
    // tie and the order stays the same on each call: "Office" comes before "office".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

// Looser than listProfiles: neither the ending nor a whole header line is required, so the count
// can be higher than the number of names listed. The import limit uses this count.
int countProfiles()
{
    const TrustedFolder folder = openSettings();
    int count = 0;
    for (const QString &file : folder.fileNames()) {
        const TrustedFolder::ReadResult result = folder.read(file, TrustedFolder::kValuesFileLimit);
        if (result.status == TrustedFolder::ReadStatus::Ok && result.content.contains(kHeader))
            ++count;
    }
    return count;
}

QString profilePath(const QString &name)
{
    if (name == QLatin1String(kFactoryDefault))
        return settingsDir();
    // Plain concatenation: it relies on settingsDir() ending with a slash.
    return settingsDir() + name + kSuffix;
}

QStringList systemQueueNames()
{
    QStringList names;
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i)
        names << QString::fromUtf8(dests[i].name);
    // The names were copied into QStrings above, so the CUPS array can be released here.
    cupsFreeDests(count, dests);
    const QDir ppds(QStringLiteral("/etc/cups/ppd"));
    for (const QFileInfo &file : ppds.entryInfoList({ QStringLiteral("*.ppd") }, QDir::Files))
        names << file.completeBaseName();
    // A queue known to CUPS that also has a PPD in the folder is found twice, as are several
    // instances of one destination.
    names.removeDuplicates();
    return names;
}

ProfileNameProblem checkProfileName(const QString &name, const QStringList &queueNames)
{
    // Blank and reserved names are judged with whitespace collapsed, so "  factory   default " is
    // still refused. The later tests look at the name exactly as given.
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return ProfileNameProblem::Empty;
    for (const char *reserved : kReservedNames) {
        if (QString::compare(simplified, QString::fromUtf8(reserved), Qt::CaseInsensitive) == 0)
            return ProfileNameProblem::Reserved;
    }
    for (const QString &queue : queueNames) {
        if (QString::compare(name, queue, Qt::CaseInsensitive) == 0)
            return ProfileNameProblem::QueueName;
    }
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('"'))
        || name.contains(QLatin1Char('`')) || name.contains(QLatin1Char(';')) || name.contains(QChar(0))
        || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return ProfileNameProblem::BadCharacter;
    // Bytes are counted as well as characters: 200 letters "é" pass the first test but take 400
    // bytes in UTF-8. With the four bytes of ".cfg", a 251-byte name makes a 255-byte file name.
    if (name.size() > kMaxProfileNameLength || name.toUtf8().size() > kMaxProfileNameLength)
        return ProfileNameProblem::TooLong;
    return ProfileNameProblem::None;
}


// Checks only that the file name can be stored. The rules of checkProfileName are not applied
// here, so a caller must have run it before. When the name is not storable, `problem` is left
// untouched.
bool saveProfile(const QString &name, const QString &description, const ValueHash &values, QString *problem)
{
    if (!TrustedFolder::isStorableName(name + kSuffix))
        return false;
    return writeProfileFile(profilePath(name), values, QString::fromUtf8(encodedDescription(description)), problem);
}

bool editProfile(const QString &oldName, const QString &newName, const QString &description, QString *problem)
{
    // One opened folder serves the read, the write and the removal, so all three act on the same
    // place.
    const TrustedFolder folder = openSettings();
    const TrustedFolder::ReadResult old = folder.read(oldName + kSuffix, TrustedFolder::kValuesFileLimit);
    if (old.status != TrustedFolder::ReadStatus::Ok || !isProfileFile(old.content)) {
        if (problem)
            *problem = old.problem;
        return false;
    }
    // Bytes in, bytes out: only the description line changes, so every
    // other line keeps its exact encoding whatever the locale.
    QByteArray content;
    const QByteArray line = kDescriptionKey + encodedDescription(description);
    QList<QByteArray> lines = linesOf(old.content);
    // Only the first description line is replaced, the same one profileDescription reads.
    const auto existing = std::find_if(lines.begin(), lines.end(),
                                       [](const QByteArray &l) { return l.startsWith(kDescriptionKey); });
    if (existing != lines.end())
        *existing = line;
    else if (lines.size() > 1 && lines.at(1).startsWith('[')) // lost in a hand edit: after the header
        lines.insert(2, line);
    else
        lines.insert(std::min<int>(1, lines.size()), line);
    for (const QByteArray &l : qAsConst(lines))
        content += l + '\n';
    if (!folder.write(newName + kSuffix, content, problem))
        return false;
    // With an unchanged name the write above already replaced the file, and removing the old name
    // would delete the profile just saved.
    if (newName != oldName)
        folder.remove(oldName + kSuffix);
    return true;
}

bool deleteProfile(const QString &name)
{
    if (name == QLatin1String(kFactoryDefault))
        return false;
    // Done before the removal and whatever was active before, so deleting a profile always changes
    // the active values file, even when the removal then fails.
    setActiveValuesFile(profilePath(name));
    return openSettings().remove(name + kSuffix);
}

void loadProfile(const QString &name)
{
    setActiveValuesFile(profilePath(name));
}

QString profileDescription(const QString &name)
{
    for (const QByteArray &line : linesOf(readProfile(name))) {
        if (line.startsWith(kDescriptionKey)) {
            QString text = QString::fromUtf8(line.mid(kDescriptionKey.size()));
            return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        }
    }
    return QString();
}

// Looks only at the second line. "[Velmora C4500]" is 15 bytes long, so the middle 13 give
// "Velmora C4500"; trimming first drops a "\r" that would otherwise hide the closing bracket.
QString profileModelName(const QString &name)
{
    const QList<QByteArray> lines = linesOf(readProfile(name));
    if (lines.size() < 2 || !lines.at(1).startsWith('[') || !lines.at(1).trimmed().endsWith(']'))
        return QString();
    const QByteArray model = lines.at(1).trimmed();
    return QString::fromUtf8(model.mid(1, model.size() - 2));
}

QString modelPpdDir()
{
    const QString dir = qEnvironmentVariable("OPTIDESK_MODEL_PPD_DIR");
    if (dir.isEmpty())
        return QStringLiteral(OPTIDESK_MODEL_PPD_DIR_DEFAULT);
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

// The order matters: spaces become underscores first, because the suffixes are removed together
// with theirs, and the two known names with a slash are rewritten before the slash test would
// reject them. "[Ostra/Brixo C300 VPSL]" becomes "Ostra/Brixo_C300_VPSL", then "Ostra_C300_VPSL",
// then "Ostra_C300.ppd".
QString modelPpdFileName(const QString &modelLine)
{
    QString name = modelLine;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (name.contains(QLatin1String("VPDL")))
        name.remove(QLatin1String("_VPDL"));
    name.replace(QLatin1String("B/W"), QLatin1String("Monochrome"));
    name.replace(QLatin1String("Ostra/Brixo"), QLatin1String("Ostra"));
    if (name.contains(QLatin1String("VPSL")))
        name.remove(QLatin1String("_VPSL"));
    // A line edited by hand must not lead out of the model folder.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0)))
        return QString();
    return name + QStringLiteral(".ppd");
}

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ProfileDialog", text);
}

QString onOff(bool on)
{
    return on ? translated(QT_TRANSLATE_NOOP("ProfileDialog", "On")) : translated(QT_TRANSLATE_NOOP("ProfileDialog", "Off"));
}

// Turns one stored value into display text. "ERROR 3" means there is no model to ask, "ERROR 1"
// that the model has the option but the value is not understood, and "ERROR 2" that neither the
// model nor the list of special keys below knows the key.
QString displayText(const QString &key, const QString &value, const vOptionCatalog *model)
{
    if (!model)
        return QStringLiteral("ERROR 3");
    if (const vOption *option = model->lookup(key)) {
        if (const vChoice *choice = option->findChoice(value))
            return choice->text();
        // From here on the option exists but the value is none of its choices, which is normal for
        // the free or extended values named below.
        if (key == QLatin1String("VQCollate1") && value == QLatin1String("Custom1"))
            return translated(QT_TRANSLATE_NOOP("ProfileDialog", "Private print"));
        if (key == QLatin1String("VQCollate1") && value == QLatin1String("Custom2"))
            return translated(QT_TRANSLATE_NOOP("ProfileDialog", "Custom box"));
        if (key == QLatin1String("VxManagment"))
            return value == QLatin1String("Default") ? QStringLiteral("ERROR 1") : onOff(true);
        if (key == QLatin1String("JobName"))
            return value == QLatin1String("off") ? QStringLiteral("ERROR 1") : onOff(true);
        if (key == QLatin1String("Wtxt"))
            return translated(QT_TRANSLATE_NOOP("ProfileDialog", "Custom watermark"));
        return QStringLiteral("ERROR 1");
    }
    // These keys are reached only when the model has no such option; a model that does have one
    // answers above with its own choice text.
    if (key == QLatin1String("VxCoverModeEnabled") || key == QLatin1String("VxPageInsertEnabled")
        || key == QLatin1String("VxIntLvEnabled") || key == QLatin1String("UserLogin"))
        return onOff(value == QLatin1String("True"));
    if (key == QLatin1String("ProfileDescription"))
        return value;
    if (key == QLatin1String("EMailNotification"))
        return value == QLatin1String("off") ? onOff(false) : value;
    if (key == QLatin1String("CustomJobName"))
        return onOff(true);
    if (key == QLatin1String("PGT_enabled"))
        return onOff(value == QLatin1String("ON"));
    if (key == QLatin1String("ColorModel"))
        return translated(QT_TRANSLATE_NOOP("ProfileDialog", "Black & white"));
    return QStringLiteral("ERROR 2");
}

} // namespace

QHash<QString, QString> profileSummary(const QString &name)
{
    QHash<QString, QString> summary;
    std::unique_ptr<vOptionCatalog> model;
    static const QRegularExpression modelLine(QStringLiteral("^\\[Velmora.*\\]$|^\\[Ostra.*\\]$|^\\[Dunmore.*\\]$"));
    for (const QByteArray &raw : linesOf(readProfile(name))) {
        const QString line = QString::fromUtf8(raw.endsWith('\r') ? raw.chopped(1) : raw);
        // The model has to be loaded before values can be resolved, so assignments standing above
        // this line in the file come out as "ERROR 3". The same happens to later ones when no file
        // name results or the PPD is not loaded.
        if (modelLine.match(line).hasMatch() && !line.contains(QLatin1String("Profile"))) {
            const QString file = modelPpdFileName(line);
            model = file.isEmpty() ? nullptr : loadTrustedPPDFile(modelPpdDir() + file);
            if (line.contains(QLatin1String("Generic")))
                summary.insert(QStringLiteral("Generic"), QStringLiteral("True"));
            if (line.contains(QLatin1String("VPSL")))
                summary.insert(QStringLiteral("VPSL"), QStringLiteral("True"));
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Skips lines with no "=", no key or no value. "PageSize=" has its "=" at index 8 of 9
        // characters and is left out; "PageSize=A4" gives the key "PageSize" and the value "A4". A
        // repeated key keeps its last value.
        if (equals <= 0 || equals == line.size() - 1)
            continue;
        const QString key = line.left(equals);
        summary.insert(key, displayText(key, line.mid(equals + 1), model.get()));
    }
    return summary;
}

QHash<QString, QString> factoryDefaultSummary(const vOptionCatalog *catalog)
{
    QHash<QString, QString> summary;
    if (!catalog)
        return summary;
    for (const vOption *option : catalog->allOptions()) {
        if (option->fromPPD() && option->defaultChoice())
            summary.insert(option->keyword(), option->defaultChoice()->text());
    }
    if (catalog->rasterFilter())
        summary.insert(QStringLiteral("Generic"), QStringLiteral("True"));
    if (catalog->vpslFilter())
        summary.insert(QStringLiteral("VPSL"), QStringLiteral("True"));
    // These switches do not come from the PPD, so they are added by hand as off, under the keys
    // displayText uses for a saved profile.
    for (const char *key : { "VxCoverModeEnabled", "VxPageInsertEnabled", "VxIntLvEnabled", "UserLogin" })
        summary.insert(QLatin1String(key), onOff(false));
    return summary;
}

bool exportProfile(const QString &name, const QString &target, QString *problem)
{
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return false;
    };
    const TrustedFolder::ReadResult result =
        openSettings().read(name + kSuffix, TrustedFolder::kValuesFileLimit);
    if (result.status != TrustedFolder::ReadStatus::Ok || !isProfileFile(result.content))
        return fail(result.problem);
    // The target folder may be shared (/tmp, a group share): the file is
    // written beside the target and renamed onto its name in the opened
    // folder, so a link planted there is replaced, never followed, and a
    // file of another account is never replaced.
    const QFileInfo info(target);
    const QByteArray fileName = QFile::encodeName(info.fileName());
    // Holding the folder open ties the check and the replacement below to the same directory, even
    // if its path is renamed meanwhile.
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A target ending in a slash has no file name and is refused; the folder may be open by then
    // and must be closed.
    if (dir < 0 || fileName.isEmpty()) {
        if (dir >= 0)
            ::close(dir);
        return fail(QCoreApplication::translate("VelDialog", "%1 is a link or cannot be opened.").arg(target));
    }
    unsigned mode = 0600;
    struct stat st;
    bool usable = true;
    QString why;
    // Looks at the entry itself rather than at what a link points to. A link, anything but a
    // regular file, or a file of another account stops the export with its own message; if nothing
    // is there, the mode stays 0600.
    if (::fstatat(dir, fileName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) {
            usable = false;
            why = QCoreApplication::translate("VelDialog", "%1 is a link or cannot be opened.").arg(target);
        } else if (!S_ISREG(st.st_mode)) {
            usable = false;
            why = QCoreApplication::translate("VelDialog", "%1 is not a plain file.").arg(target);
        } else if (st.st_uid != ::geteuid()) {
            usable = false;
            why = QCoreApplication::translate("VelDialog", "%1 belongs to another account.").arg(target);
        } else {
            mode = st.st_mode & 0777; // the user's own file keeps the access the user gave it
        }
    }
    // Nothing is written unless the checks passed. `why` holds either their message or the one
    // from replaceAt, and reaches the caller through fail().
    const bool written =
        usable && TrustedFolder::replaceAt(dir, info.absolutePath(), fileName, withoutSecrets(result.content), mode, &why);
    ::close(dir);
    return written || fail(why);
}

ProfileImport importProfile(const QString &source, QString *name)
{
    const QFileInfo info(source);
    QString base = info.fileName();
    // "Office A4.cfg" gives "Office A4" and "office.v2.txt" gives "office.v2". A name such as
    // ".profile" has an empty base and is kept whole, to be refused later for its leading dot.
    if (base.endsWith(kSuffix))
        base.chop(kSuffix.size());
    else if (info.suffix().size() > 0 && !info.completeBaseName().isEmpty())
        base = info.completeBaseName();
    // Set before any check, so the caller can show the name whatever the result.
    if (name)
        *name = base;
    // A profile is a few kilobytes; anything else is no profile to read
    // whole. O_NONBLOCK: a FIFO in a shared folder must not hang the panel.
    QByteArray content;
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ProfileImport::Unreadable;
    struct stat st;
    QFile file;
    // Tests the opened descriptor, not the path, so the file checked is the file read. Once
    // file.open succeeds, QFile owns the descriptor and closes it; in the other cases it is closed
    // below.
    const bool readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= TrustedFolder::kValuesFileLimit
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // One byte more than allowed is requested, so a file that grew after fstat is noticed and
    // refused instead of being cut off.
    if (readable)
        content = file.read(TrustedFolder::kValuesFileLimit + 1);
    else
        ::close(fd);
    if (!readable || content.size() > TrustedFolder::kValuesFileLimit)
        return ProfileImport::Unreadable;
    if (!isProfileFile(content))
        return ProfileImport::NotAProfile;
    // The content is checked first, so CUPS is asked for queue names only when the file really is
    // a profile.
    if (checkProfileName(base, systemQueueNames()) != ProfileNameProblem::None
        || !TrustedFolder::isStorableName(base + kSuffix))
        return ProfileImport::BadName;
    // Unlike saving, importing does not replace a profile, and "office" also blocks "Office".
    if (listProfiles().contains(base, Qt::CaseInsensitive))
        return ProfileImport::Exists;
    // With 24 counted files the import adds the 25th; with 25 it is refused.
    if (countProfiles() >= kMaxProfiles)
        return ProfileImport::LimitReached;
    return openSettings().write(base + kSuffix, withoutSecrets(content)) ? ProfileImport::Done
                                                                          : ProfileImport::NotWritten;
}
