/*
 * Keeps named profiles as .cfg files in the settings folder and lists, checks, saves, edits,
 * deletes and activates them. Files are read through TrustedFolder with a size limit, and listing
 * or editing accepts only content with a [Profile] line. Saving hands a path and the values to
 * writeProfileFile(), while editing changes the bytes of the existing file. kFactoryDefault is a
 * name without a file, so reading, deleting and building a path treat it apart. The naming rules
 * are in checkProfileName(), which no other function here calls.
 */
#include "profilefiles.h"

#include "app/applyoptions.h"
#include "app/trustedfolder.h"

#include <QDir>
#include <QFileInfo>

#include <cups/cups.h>

#include <algorithm>

const char *const kFactoryDefault = "Factory Default";

namespace {

const QString kSuffix = QStringLiteral(".cfg");
const QByteArray kHeader = QByteArrayLiteral("[Profile]");
const QByteArray kDescriptionKey = QByteArrayLiteral("ProfileDescription=");

// "Factory Default" and its five translations: none may name a profile.
const char *const kReservedNames[] = { "Factory Default", "Paramètres du fabricant", "Werkseinstellung",
                                       "Impostazioni fabbrica", "Valor predeterminado de fábrica",
                                       "Padrão de fábrica" };

TrustedFolder openSettings()
{
    return TrustedFolder::open(settingsDir(), false);
}

// split() leaves an empty piece after a final newline. Just one such piece is dropped, so blank
// lines before it survive when the lines are joined again.
QList<QByteArray> linesOf(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The file holds the description on one line, so each line break is stored as a backslash and an
// n; profileDescription() turns them back.
QByteArray encodedDescription(const QString &description)
{
    QString text = description;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text.toUtf8();
}

// The factory default, a missing file and a failed read all give empty content, so callers cannot
// tell them apart.
QByteArray readProfile(const QString &name)
{
    if (name == QLatin1String(kFactoryDefault))
        return QByteArray();
    const TrustedFolder::ReadResult result =
        openSettings().read(name + kSuffix, TrustedFolder::kValuesFileLimit);
    return result.status == TrustedFolder::ReadStatus::Ok ? result.content : QByteArray();
}

} // namespace

// The header must fill a whole line, with at most one carriage return after it, but it may be any
// line of the file.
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
        // A file named just .cfg would give a profile with an empty name.
        if (!file.endsWith(kSuffix) || file.size() == kSuffix.size())
            continue;
        const TrustedFolder::ReadResult result = folder.read(file, TrustedFolder::kValuesFileLimit);
        // Only the ending names the file type: "a.cfg.cfg" is profile "a.cfg".
        if (result.status == TrustedFolder::ReadStatus::Ok && isProfileFile(result.content))
            names << file.chopped(kSuffix.size());
    }
    // Case decides only between names that are otherwise equal, which keeps the order fixed:
    // Draft, draft, Edit.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

// Looser than listProfiles(): a readable file counts whatever its ending and wherever the header
// bytes stand in it, so the count can exceed the length of the list.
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

// The parts are joined without a separator, so settingsDir() has to end in a slash. The factory
// default gives the folder itself.
QString profilePath(const QString &name)
{
    if (name == QLatin1String(kFactoryDefault))
        return settingsDir();
    return settingsDir() + name + kSuffix;
}

QStringList systemQueueNames()
{
    QStringList names;
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i)
        names << QString::fromUtf8(dests[i].name);
    cupsFreeDests(count, dests);
    // PPD files still give names when the server reports no queues. Only the last ending is
    // dropped, so a.b.ppd stands for queue a.b.
    const QDir ppds(QStringLiteral("/etc/cups/ppd"));
    for (const QFileInfo &file : ppds.entryInfoList({ QStringLiteral("*.ppd") }, QDir::Files))
        names << file.completeBaseName();
    names.removeDuplicates();
    return names;
}

// The first problem found is returned, so the order of the tests decides which one is reported.
// The first two tests ignore case and extra spaces: "  factory   default " is Reserved. The queue
// comparison takes the name as given.
ProfileNameProblem checkProfileName(const QString &name, const QStringList &queueNames)
{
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
    // The limit holds for UTF-8 bytes as well as characters: é is one character but two bytes.
    if (name.size() > kMaxProfileNameLength || name.toUtf8().size() > kMaxProfileNameLength)
        return ProfileNameProblem::TooLong;
    return ProfileNameProblem::None;
}

bool saveProfile(const QString &name, const QString &description, const QList<Tab *> &tabs, QString *problem)
{
    return saveProfile(name, description, collectAllValues(tabs), problem);
}

bool saveProfile(const QString &name, const QString &description, const ValueHash &values, QString *problem)
{
    // This failure leaves `problem` untouched.
    if (!TrustedFolder::isStorableName(name + kSuffix))
        return false;
    return writeProfileFile(profilePath(name), values, QString::fromUtf8(encodedDescription(description)), problem);
}

bool editProfile(const QString &oldName, const QString &newName, const QString &description, QString *problem)
{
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
    const auto existing = std::find_if(lines.begin(), lines.end(),
                                       [](const QByteArray &l) { return l.startsWith(kDescriptionKey); });
    // Only the first description line is replaced. Without one, the new line goes to index 2 if a
    // bracketed line stands at index 1, because profileModelName() reads the model there;
    // otherwise it goes right after the first line.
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
    // On a rename the old file goes only after the new one is written, so a failed write leaves it
    // in place.
    if (newName != oldName)
        folder.remove(oldName + kSuffix);
    return true;
}

bool deleteProfile(const QString &name)
{
    // There is no file to delete, and the refusal comes before the active values file is changed.
    if (name == QLatin1String(kFactoryDefault))
        return false;
    setActiveValuesFile(profilePath(name));
    return openSettings().remove(name + kSuffix);
}

// Only passes the path on; whether the file exists is not checked here.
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

// The model is the bracketed second line. "[Model 7]\r" is trimmed to 9 characters, and the 7
// after the first bracket give "Model 7". Any other shape gives an empty string.
QString profileModelName(const QString &name)
{
    const QList<QByteArray> lines = linesOf(readProfile(name));
    if (lines.size() < 2 || !lines.at(1).startsWith('[') || !lines.at(1).trimmed().endsWith(']'))
        return QString();
    const QByteArray model = lines.at(1).trimmed();
    return QString::fromUtf8(model.mid(1, model.size() - 2));
}
