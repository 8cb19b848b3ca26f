#include "core/desktopsettings.h"

#include "core/pagesetup.h"
#include "core/trustedfolder.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// A file is a target only under its exact name, and for the two generic
// names only in the folder its application keeps it in.
struct Target {
    const char *name;   // the file's name
    const char *folder; // the name of the folder it must be in, or null
    const char *key;    // how the refresh calls it
};
const Target kTargets[] = {
    { "gedit-print-settings", nullptr, "gedit-print-settings" },
    { "gedit-page-setup", nullptr, "gedit-page-setup" },
    { "print-settings", "evince", "evince/print-settings" },
    { "eog-print-settings.ini", nullptr, "eog-print-settings.ini" },
    { "registrymodifications.xcu", "user", "/user/registrymodifications.xcu" },
};
// Registries of a few MiB are normal; anything far beyond is not one.
const qint64 kRewriteLimit = 64 * 1024 * 1024;
// Each level of the walk holds one descriptor open.
const int kMaxDepth = 256;

// Replaces `name` in the folder `dirFd` with rewrite(old content), through
// a new file beside it that keeps the old permission bits, so a crash
// leaves either the old or the new file, never half of one. Only a regular
// file of this account that its owner may write is rewritten.
bool replaceAt(int dirFd, const QString &folder, const QByteArray &name,
               const std::function<QByteArray(const QByteArray &)> &rewrite)
{
    unsigned mode = 0;
    const TrustedFolder::ReadResult old = TrustedFolder::readAt(dirFd, name, kRewriteLimit, &mode);
    if (old.status != TrustedFolder::ReadStatus::Ok || !(mode & S_IWUSR))
        return false;
    return TrustedFolder::replaceAt(dirFd, folder, name, rewrite(old.content), mode);
}

// The folder of a path given whole, and the name in it.
bool replacePath(const QString &path, const std::function<QByteArray(const QByteArray &)> &rewrite)
{
    const QFileInfo info(path);
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool replaced = replaceAt(dir, info.absolutePath(), QFile::encodeName(info.fileName()), rewrite);
    ::close(dir);
    return replaced;
}

struct Walk {
    dev_t device = 0;
    QByteArray trash; // deleted files are the user's to restore, not ours to clean
    QByteArray pageSetup;
    std::function<void()> keepAlive;
    int entries = 0;
    std::vector<char> buffer = std::vector<char>(32 * 1024); // one folder's entries at a time
    DesktopRefresh result;
};

// A cheap test of a file name before its whole path is built.
bool mayBeTarget(const char *name)
{
    for (const Target &target : kTargets) {
        if (std::strcmp(name, target.name) == 0)
            return true;
    }
    return false;
}

struct Found {
    QByteArray name;
    QString path;
    QString target;
};

void act(int dirFd, const QString &folder, const Found &file, Walk &walk)
{
    if (file.target == QLatin1String("gedit-page-setup")) {
        const QByteArray text = walk.pageSetup;
        if (replaceAt(dirFd, folder, file.name, [&text](const QByteArray &) { return text; }))
            walk.result.rewritten << file.path;
    } else if (file.target == QLatin1String("/user/registrymodifications.xcu")) {
        if (replaceAt(dirFd, folder, file.name, switchOffCollationText))
            walk.result.rewritten << file.path;
    } else if (::unlinkat(dirFd, file.name.constData(), 0) == 0) {
        walk.result.removed << file.path;
    }
}

// `dirFd` is owned here. The folder is listed whole first and acted on
// afterwards, so no entry changes under the listing. Each folder costs an
// open, an fstat, its reads and a close: the walk is bound by those calls,
// so it reads the entries into one shared buffer itself instead of paying
// for a DIR stream and a second descriptor per folder.
void walkFolder(int dirFd, const QByteArray &path, int depth, Walk &walk)
{
    QList<Found> found;
    QByteArrayList folders;
    for (;;) {
        const ssize_t read = ::getdents64(dirFd, walk.buffer.data(), walk.buffer.size());
        if (read <= 0)
            break; // the end, or a folder that cannot be read: what was listed still counts
        for (ssize_t at = 0; at < read;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(walk.buffer.data() + at);
            at += entry->d_reclen;
            if ((++walk.entries & 255) == 0 && walk.keepAlive)
                walk.keepAlive();
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            unsigned char type = entry->d_type;
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
            }
            // Applications keep their settings in the home's hidden folders
            // (.config, .local, .var, .gnome2 ...); the user's own files, in
            // the home itself or any folder that is not hidden, are never
            // looked at.
            if (depth == 0) {
                if (type == DT_DIR && name[0] == '.')
                    folders << QByteArray(name);
                continue;
            }
            if (type == DT_DIR) {
                folders << QByteArray(name);
            } else if (type == DT_REG && mayBeTarget(name)) {
                const QString full = QFile::decodeName(path + '/' + name);
                const QString target = classifyPath(full);
                if (!target.isEmpty())
                    found.append({ QByteArray(name), full, target });
            }
        }
    }
    for (const QByteArray &folder : qAsConst(folders)) {
        if (depth >= kMaxDepth)
            break;
        if (path + '/' + folder == walk.trash)
            continue;
        const int sub = ::openat(dirFd, folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (sub < 0)
            continue; // unreadable, or swapped for a link meanwhile
        struct stat st;
        if (::fstat(sub, &st) != 0 || st.st_dev != walk.device) {
            ::close(sub);
            continue;
        }
        walkFolder(sub, path + '/' + folder, depth + 1, walk);
    }
    const QString folder = QFile::decodeName(path);
    for (const Found &file : qAsConst(found))
        act(dirFd, folder, file, walk);
    ::close(dirFd);
}

QString homeDirectory()
{
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return QString::fromUtf8(home);
    if (const passwd *entry = ::getpwuid(::getuid())) {
        if (entry->pw_dir && *entry->pw_dir)
            return QFile::decodeName(entry->pw_dir);
    }
    return QString();
}

} // namespace

QString classifyPath(const QString &path)
{
    if (path.contains(QLatin1String(".tmp")))
        return QString();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const int parent = slash > 0 ? path.lastIndexOf(QLatin1Char('/'), slash - 1) : -1;
    const QString folder = slash > 0 ? path.mid(parent + 1, slash - parent - 1) : QString();
    for (const Target &target : kTargets) {
        if (name == QLatin1String(target.name) && (!target.folder || folder == QLatin1String(target.folder)))
            return QLatin1String(target.key);
    }
    return QString();
}

QByteArray switchOffCollationText(const QByteArray &registry)
{
    QByteArrayList lines = registry.split('\n');
    if (registry.endsWith('\n') || registry.isEmpty())
        lines.removeLast();
    QByteArray text;
    text.reserve(registry.size() + 16);
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains("name=\"Collate\""))
            line.replace("true", "false");
        text += line + '\n';
    }
    return text;
}

bool writePageSetup(const QString &path, const QString &pageSize)
{
    const QByteArray text = pageSetupTemplates().value(pageSize);
    return replacePath(path, [&text](const QByteArray &) { return text; });
}

bool switchOffCollation(const QString &path)
{
    return replacePath(path, switchOffCollationText);
}

DesktopRefresh refreshDesktopPrintSettingsIn(const QString &home, const QString &pageSize,
                                             const std::function<void()> &keepAlive)
{
    Walk walk;
    if (home.isEmpty())
        return walk.result;
    // The home itself may be reached through a link (/home -> /srv/home);
    // nothing below it is.
    const QByteArray root = QFile::encodeName(home);
    const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return walk.result;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return walk.result;
    }
    walk.result.homeFound = true;
    walk.device = st.st_dev;
    walk.pageSetup = pageSetupTemplates().value(pageSize);
    walk.keepAlive = keepAlive;
    QByteArray path = root;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path == "/")
        path.clear();
    walk.trash = path + "/.local/share/Trash";
    walkFolder(fd, path, 0, walk);
    walk.result.removed.sort();
    walk.result.rewritten.sort();
    return walk.result;
}

DesktopRefresh refreshDesktopPrintSettings(const QString &pageSize, const std::function<void()> &keepAlive)
{
    return refreshDesktopPrintSettingsIn(homeDirectory(), pageSize, keepAlive);
}
