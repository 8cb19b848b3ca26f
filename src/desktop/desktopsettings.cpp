/*
 * Resets the print settings that desktop programs keep under a home folder: some files are
 * deleted, gedit-page-setup is replaced by a template, and registrymodifications.xcu gets
 * collation switched off. A refresh opens the home, then walkFolder() goes down folder by folder,
 * picks files through mayBeTarget() and classifyPath(), and hands them to act(). One Walk carries
 * the device, the template text, the entry count and the result through the recursion. The
 * rewrites, whether from the walk or for a single path, all end in replaceAt().
 */
#include "desktopsettings.h"

#include "pagesetup.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// In table order: the first that a path ends in wins.
const char *const kTargets[] = {
    "gedit-print-settings", "gedit-page-setup", "evince/print-settings", "eog-print-settings.ini",
    "/user/registrymodifications.xcu",
};
// The last path component of each target, for a cheap test of a name.
const char *const kLeaves[] = {
    "gedit-print-settings", "gedit-page-setup", "print-settings", "eog-print-settings.ini",
    "registrymodifications.xcu",
};
// Registries of a few MiB are normal; anything far beyond is not one.
const qint64 kRewriteLimit = 64 * 1024 * 1024;
// Each level of the walk holds one descriptor open.
const int kMaxDepth = 256;

// Owns one descriptor and closes it on every way out of a scope; -1 means it holds none. Copying
// is off because two owners would close the same number twice.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// The limit is tested after each chunk: content of exactly `limit` bytes passes, one byte more
// fails. On failure `content` keeps what was read so far.
bool readAll(int fd, qint64 limit, QByteArray *content)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        content->append(buffer, int(got));
        if (content->size() > limit)
            return false;
    }
}

// A write may take only part of the data, so the loop goes on from `done`. A write of zero bytes
// counts as failure, or the loop could spin forever.
bool writeAll(int fd, const QByteArray &content)
{
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// Replaces `name` in the folder `dirFd` with rewrite(old content): a new
// file beside it, with the old permission bits, renamed over the old one,
// so a crash leaves either the old or the new file, never half of one.
bool replaceAt(int dirFd, const QByteArray &name, const std::function<QByteArray(const QByteArray &)> &rewrite)
{
    // O_NOFOLLOW refuses a link in place of the file, and O_NONBLOCK keeps the open from hanging
    // on a FIFO, which the S_ISREG test then turns away.
    Fd file(::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return false;
    struct stat st;
    // A rename needs write access to the folder only, so without the S_IWUSR test a read-only file
    // would be replaced too.
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || !(st.st_mode & S_IWUSR))
        return false;
    QByteArray old;
    if (!readAll(file.get(), kRewriteLimit, &old))
        return false;
    const QByteArray content = rewrite(old);
    // Holds ".tmp", so a walk never takes it for one of the targets.
    const QByteArray temporary = '.' + name + ".optidesk-" + QByteArray::number(::getpid()) + ".tmp";
    // For gedit-page-setup and process 42 the name is .gedit-page-setup.optidesk-42.tmp. O_EXCL
    // fails if it already exists, and mode 0600 holds until fchmod() sets the old bits.
    Fd out(::openat(dirFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0)
        return false;
    // fsync() comes before the rename, so the old name does not point to data that has yet to
    // reach the disk.
    const bool written = writeAll(out.get(), content) && ::fchmod(out.get(), st.st_mode & 07777) == 0
                         && ::fsync(out.get()) == 0;
    // release() keeps the destructor from closing the number again. The rename runs only if
    // everything before it succeeded; otherwise the temporary file is removed.
    if (::close(out.release()) != 0 || !written
        || ::renameat(dirFd, temporary.constData(), dirFd, name.constData()) != 0) {
        ::unlinkat(dirFd, temporary.constData(), 0);
        return false;
    }
    return true;
}

// The folder of a path given whole, and the name in it.
bool replacePath(const QString &path, const std::function<QByteArray(const QByteArray &)> &rewrite)
{
    // A relative path is resolved against the current folder. The file must exist already, since
    // replaceAt() opens it without O_CREAT.
    const QFileInfo info(path);
    Fd dir(::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return false;
    return replaceAt(dir.get(), QFile::encodeName(info.fileName()), rewrite);
}

// State shared by all levels of one walk. `device` must be set before walkFolder() starts, since
// subfolders on any other device are skipped.
struct Walk {
    dev_t device = 0;
    QByteArray pageSetup;
    std::function<void()> keepAlive;
    int entries = 0;
    DesktopRefresh result;
};

// A suffix test on the bare name, done before a path is built. It lets too much through:
// my-print-settings passes here, and classifyPath() then rejects it.
bool mayBeTarget(const char *name)
{
    const QByteArray leaf = QByteArray::fromRawData(name, int(qstrlen(name)));
    for (const char *candidate : kLeaves) {
        if (leaf.endsWith(candidate))
            return true;
    }
    return false;
}

// Targets without a rewrite rule fall to the last branch and are deleted. Only successes are
// reported, and a file counts as rewritten even if its new text equals the old.
void act(int dirFd, const QByteArray &name, const QString &path, const QString &target, Walk &walk)
{
    if (target == QLatin1String("gedit-page-setup")) {
        const QByteArray text = walk.pageSetup;
        if (replaceAt(dirFd, name, [&text](const QByteArray &) { return text; }))
            walk.result.rewritten << path;
    } else if (target == QLatin1String("/user/registrymodifications.xcu")) {
        if (replaceAt(dirFd, name, switchOffCollationText))
            walk.result.rewritten << path;
    } else if (::unlinkat(dirFd, name.constData(), 0) == 0) {
        walk.result.removed << path;
    }
}

// `dirFd` is owned here. The folder is listed first and acted on
// afterwards, so no entry changes under the listing.
void walkFolder(int dirFd, const QByteArray &path, int depth, Walk &walk)
{
    // fdopendir() takes dirFd over and closedir() closes it, so a duplicate is kept for acting
    // after the listing. If duplicating fails, subfolders are still walked but the files here are
    // left alone.
    const int actFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        if (actFd >= 0)
            ::close(actFd);
        return;
    }
    QList<QPair<QByteArray, QString>> found;
    QByteArrayList folders;
    while (const dirent *entry = ::readdir(dir)) {
        // Runs once per 256 entries, counted over the whole walk and not per folder.
        if ((++walk.entries & 255) == 0 && walk.keepAlive)
            walk.keepAlive();
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        unsigned char type = entry->d_type;
        // Some file systems report no type. Whatever is neither folder nor regular file becomes
        // DT_LNK here, which both branches below ignore.
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
        }
        if (type == DT_DIR) {
            folders << QByteArray(name);
        } else if (type == DT_REG && mayBeTarget(name)) {
            const QString full = QFile::decodeName(path + '/' + name);
            const QString target = classifyPath(full);
            if (!target.isEmpty())
                found.append({ QByteArray(name), full });
        }
    }
    for (const QByteArray &folder : qAsConst(folders)) {
        if (depth >= kMaxDepth)
            break;
        const int sub = ::openat(::dirfd(dir), folder.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (sub < 0)
            continue; // unreadable, or swapped for a link meanwhile
        // The device number differs where another file system is mounted, so the walk stays on the
        // one that holds the home.
        struct stat st;
        if (::fstat(sub, &st) != 0 || st.st_dev != walk.device) {
            ::close(sub);
            continue;
        }
        walkFolder(sub, path + '/' + folder, depth + 1, walk);
    }
    ::closedir(dir);
    if (actFd < 0)
        return;
    for (const auto &file : qAsConst(found))
        act(actFd, file.first, file.second, classifyPath(file.second), walk);
    ::close(actFd);
}

// HOME wins over the password database. If neither names a folder, the empty result makes the
// refresh return before it opens anything.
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

// /home/u/.config/evince/print-settings gives evince/print-settings, while
// /home/u/notes/print-settings gives an empty string. The .tmp test covers the whole path, folder
// names included.
QString classifyPath(const QString &path)
{
    if (path.contains(QLatin1String(".tmp")))
        return QString();
    for (const char *target : kTargets) {
        if (path.endsWith(QLatin1String(target)))
            return QLatin1String(target);
    }
    return QString();
}

QByteArray switchOffCollationText(const QByteArray &registry)
{
    QByteArrayList lines = registry.split('\n');
    // split() leaves an empty last piece after a final newline and for empty input; dropping it
    // avoids an extra line. The input "a\r\nb" comes out as "a\nb\n".
    if (registry.endsWith('\n') || registry.isEmpty())
        lines.removeLast();
    QByteArray text;
    text.reserve(registry.size() + 16);
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Every "true" on the line is changed, and a value on a different line from the name is
        // not touched.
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
    // The root "/" is passed as an empty path, so joined names start with one slash, not two.
    // walkFolder() closes fd.
    walkFolder(fd, path == "/" ? QByteArray() : path, 0, walk);
    // readdir() promises no order, so sorting makes the result repeatable.
    walk.result.removed.sort();
    walk.result.rewritten.sort();
    return walk.result;
}

DesktopRefresh refreshDesktopPrintSettings(const QString &pageSize, const std::function<void()> &keepAlive)
{
    return refreshDesktopPrintSettingsIn(homeDirectory(), pageSize, keepAlive);
}
