#include "core/desktopsettings.h"

#include "core/helperthreads.h"
#include "core/pagesetup.h"
#include "core/trustedfolder.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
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
// Each level of the walk keeps a descriptor or a few open.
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

// A folder's descriptor, closed when its listing is done and the last
// folder found in it has been opened.
struct OpenFolder {
    explicit OpenFolder(int fd)
        : fd(fd)
    {
    }
    ~OpenFolder() { ::close(fd); }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;
    const int fd;
};

// What every thread of one walk shares: the facts it started from, and
// the folders found but not yet walked.
struct Walk {
    dev_t device = 0;
    QByteArray trash; // deleted files are the user's to restore, not ours to clean
    QByteArray pageSetup;
    std::atomic<bool> openat2Works { true }; // until the kernel or a sandbox says otherwise

    struct Pending {
        std::shared_ptr<const OpenFolder> parent;
        QByteArray name;
        QByteArray path;
        int depth;
    };
    std::mutex mutex;
    std::condition_variable changed;
    // Taken from the back, so that the walk goes deep first and few
    // folders are held open at once.
    std::vector<Pending> pending;
    int threads = 1;
    int idle = 0;
    bool finished = false;
    std::atomic<int> listed { 0 }; // entries of folders listed to the end, by every thread
};

// One thread's part of a walk.
struct Walker {
    explicit Walker(Walk &walk, std::function<void()> keepAlive = {})
        : walk(walk)
        , keepAlive(std::move(keepAlive))
    {
    }
    Walk &walk;
    const std::function<void()> keepAlive; // the calling thread's only
    int entries = 0;       // of the folder being listed
    int aliveAt = 0;       // what the whole walk had listed at the last keepAlive
    std::vector<char> buffer = std::vector<char>(32 * 1024); // one folder's entries at a time
    QStringList removed;
    QStringList rewritten;
};

// Opens the folder `name` in `dirFd`, neither through a link nor onto
// another file system (a network share, a removable disk, a bind mount);
// -1 when it is either, or unreadable. openat2 refuses both in one call;
// without it, the folder is opened and its device compared.
int openSubfolder(int dirFd, const char *name, Walk &walk)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    if (walk.openat2Works) {
        open_how how {};
        how.flags = flags;
        how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, dirFd, name, &how, sizeof how);
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM))
            return int(fd);
        walk.openat2Works = false; // an old kernel, or a seccomp filter that does not know the call
    }
    const int fd = ::openat(dirFd, name, flags);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_dev != walk.device) {
        ::close(fd);
        return -1;
    }
    return fd;
}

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

void act(int dirFd, const QString &folder, const Found &file, Walker &walker)
{
    if (file.target == QLatin1String("gedit-page-setup")) {
        const QByteArray text = walker.walk.pageSetup;
        if (replaceAt(dirFd, folder, file.name, [&text](const QByteArray &) { return text; }))
            walker.rewritten << file.path;
    } else if (file.target == QLatin1String("/user/registrymodifications.xcu")) {
        if (replaceAt(dirFd, folder, file.name, switchOffCollationText))
            walker.rewritten << file.path;
    } else if (::unlinkat(dirFd, file.name.constData(), 0) == 0) {
        walker.removed << file.path;
    }
}

// The calling thread keeps its window alive every 256 entries that the walk
// as a whole lists.
void keepAliveEvery256(Walker &walker)
{
    const int listed = walker.walk.listed.load(std::memory_order_relaxed) + walker.entries;
    if (listed - walker.aliveAt >= 256) {
        walker.aliveAt = listed;
        walker.keepAlive();
    }
}

// Lists one folder whole, leaves the folders in it to whichever thread is
// free, and then acts on the targets in it, so no entry changes under the
// listing. Each folder costs an open, its reads and a close: the walk is
// bound by those calls, so it reads the entries into one buffer of its
// thread instead of paying for a DIR stream and a second descriptor.
void walkFolder(const std::shared_ptr<const OpenFolder> &folder, const QByteArray &path, int depth,
                Walker &walker)
{
    Walk &walk = walker.walk;
    const int dirFd = folder->fd;
    QList<Found> found;
    QByteArrayList folders;
    for (;;) {
        const ssize_t read = ::getdents64(dirFd, walker.buffer.data(), walker.buffer.size());
        if (read <= 0)
            break; // the end, or a folder that cannot be read: what was listed still counts
        for (ssize_t at = 0; at < read;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(walker.buffer.data() + at);
            at += entry->d_reclen;
            ++walker.entries;
            if (walker.keepAlive)
                keepAliveEvery256(walker);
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
    const int listed = walk.listed.fetch_add(walker.entries, std::memory_order_relaxed) + walker.entries;
    // A calling thread that waits is woken for its window at every 256.
    const bool crossed = !walker.keepAlive && listed / 256 != (listed - walker.entries) / 256;
    walker.entries = 0;
    const bool share = depth < kMaxDepth && !folders.isEmpty();
    bool someoneIdle = false;
    if (share || crossed) {
        const std::lock_guard<std::mutex> lock(walk.mutex);
        for (const QByteArray &name : qAsConst(folders)) {
            QByteArray sub = path + '/' + name;
            if (share && sub != walk.trash)
                walk.pending.push_back({ folder, name, std::move(sub), depth + 1 });
        }
        someoneIdle = walk.idle > 0;
    }
    if (someoneIdle)
        walk.changed.notify_all();
    const QString decoded = QFile::decodeName(path);
    for (const Found &file : qAsConst(found))
        act(dirFd, decoded, file, walker);
}

// Walks pending folders until every thread is idle and none is left. The
// calling thread keeps its window alive while it waits.
void walkPending(Walker &walker)
{
    Walk &walk = walker.walk;
    std::unique_lock<std::mutex> lock(walk.mutex);
    while (!walk.finished) {
        if (!walk.pending.empty()) {
            Walk::Pending next = std::move(walk.pending.back());
            walk.pending.pop_back();
            lock.unlock();
            const int fd = openSubfolder(next.parent->fd, next.name.constData(), walk);
            next.parent.reset();
            // -1: unreadable, another file system, or swapped for a link meanwhile
            if (fd >= 0)
                walkFolder(std::make_shared<const OpenFolder>(fd), next.path, next.depth, walker);
            lock.lock();
            continue;
        }
        if (++walk.idle == walk.threads) {
            walk.finished = true;
            walk.changed.notify_all();
            break;
        }
        if (walker.keepAlive) {
            const bool quiet = walk.changed.wait_for(lock, std::chrono::milliseconds(20)) == std::cv_status::timeout;
            lock.unlock();
            if (quiet)
                walker.keepAlive(); // a slow disk: the window's time counts too
            else
                keepAliveEvery256(walker);
            lock.lock();
        } else {
            walk.changed.wait(lock);
        }
        --walk.idle;
    }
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
    DesktopRefresh result;
    if (home.isEmpty())
        return result;
    // The home itself may be reached through a link (/home -> /srv/home);
    // nothing below it is.
    const QByteArray root = QFile::encodeName(home);
    const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return result;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return result;
    }
    result.homeFound = true;
    Walk walk;
    walk.device = st.st_dev;
    walk.pageSetup = pageSetupTemplates().value(pageSize);
    QByteArray path = root;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path == "/")
        path.clear();
    walk.trash = path + "/.local/share/Trash";

    std::vector<std::unique_ptr<Walker>> walkers;
    walkers.push_back(std::make_unique<Walker>(walk, keepAlive));
    walkFolder(std::make_shared<const OpenFolder>(fd), path, 0, *walkers.front());
    // The walk is bound by the kernel's work on each folder, which more
    // cores share; the calling thread walks too.
    const int helpers = walk.pending.empty() ? 0 : HelperThreads::worthStarting(3);
    for (int i = 0; i < helpers; ++i)
        walkers.push_back(std::make_unique<Walker>(walk));
    {
        // Counted before they start, so that none can find itself the last
        // one idle before the calling thread has begun.
        const std::lock_guard<std::mutex> lock(walk.mutex);
        walk.threads = 1 + helpers;
    }
    {
        const HelperThreads threads(helpers, [&walkers](int i) { walkPending(*walkers[size_t(i) + 1]); });
        if (threads.started() < helpers) {
            const std::lock_guard<std::mutex> lock(walk.mutex);
            walk.threads = 1 + threads.started();
        }
        walkPending(*walkers.front());
    } // joined here, before the results are read
    for (const auto &walker : walkers) {
        result.removed += walker->removed;
        result.rewritten += walker->rewritten;
    }
    result.removed.sort();
    result.rewritten.sort();
    return result;
}

DesktopRefresh refreshDesktopPrintSettings(const QString &pageSize, const std::function<void()> &keepAlive)
{
    return refreshDesktopPrintSettingsIn(homeDirectory(), pageSize, keepAlive);
}
