/*
 * Opens a folder once, checks it through its descriptor, and then reads, writes, lists, removes
 * and renames relative to that descriptor. Everything starts with open(), and the later calls test
 * isTrusted() and any name they are given before they touch the file system, so an unusable folder
 * yields an empty or false result. read and write pass on to the static readAt and replaceAt,
 * which make neither test: whoever calls those directly answers for the descriptor and the name.
 * The object owns its descriptor; a move hands it over and the destructor closes it.
 */
#include "core/trustedfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A function-local static, built on first use and returned by reference, so that setOpenedHook and
// open share one hook for the whole process. Setting an empty function switches it off.
std::function<void()> &openedHook()
{
    static std::function<void()> hook;
    return hook;
}

// O_NOFOLLOW looks at the last path component only, and "link/" would be resolved to its target,
// so the slashes must go: "/usr/share/velmora/u1//" becomes "/usr/share/velmora/u1". A lone "/"
// stays.
QByteArray withoutTrailingSlashes(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return QFile::encodeName(p);
}

} // namespace

void TrustedFolder::setOpenedHook(std::function<void()> hook)
{
    openedHook() = std::move(hook);
}

bool TrustedFolder::isStorableName(const QString &name)
{
    // A NUL has to be refused because the system calls take C strings: "a", NUL, "b" would
    // silently mean "a". Names that merely begin with dots, such as "..x", are fine.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

TrustedFolder TrustedFolder::open(const QString &dir, bool create)
{
    TrustedFolder folder;
    folder.m_path = dir;
    const QByteArray path = withoutTrailingSlashes(dir);
    if (path.isEmpty())
        return folder;
    // EEXIST is no failure here, since whatever already has the name is judged below. Any other
    // error returns with the default state, Missing.
    if (create && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return folder;
    // O_NOFOLLOW: a link in the folder's place is refused, not followed.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link or a plain file in the folder's place fails with an error other than ENOENT and
        // so counts as Untrusted, as does a folder that may not be opened.
        folder.m_state = errno == ENOENT ? State::Missing : State::Untrusted;
        return folder;
    }
    struct stat st;
    // Asks the open descriptor, not the path, so the answer holds for the very directory used from
    // here on.
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        folder.m_state = State::Untrusted;
        return folder;
    }
    // Ours but open to others (an older installation made it so): private
    // again. Files that others may have put in meanwhile are refused one
    // by one, as they are not ours.
    if ((st.st_mode & 077) && ::fchmod(fd, 0700) != 0) {
        ::close(fd);
        folder.m_state = State::Untrusted;
        return folder;
    }
    folder.m_fd = fd;
    folder.m_state = State::Trusted;
    if (openedHook())
        openedHook()();
    return folder;
}

TrustedFolder::TrustedFolder(TrustedFolder &&other) noexcept
    : m_fd(other.m_fd)
    , m_state(other.m_state)
    , m_path(std::move(other.m_path))
{
    // Without this both objects would close the same number, and the second close could hit a
    // descriptor opened in between.
    other.m_fd = -1;
    other.m_state = State::Missing;
}

TrustedFolder &TrustedFolder::operator=(TrustedFolder &&other) noexcept
{
    // Assigning to itself would otherwise close the descriptor that is to be kept.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_state = other.m_state;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
        other.m_state = State::Missing;
    }
    return *this;
}

TrustedFolder::~TrustedFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString TrustedFolder::problem() const
{
    switch (m_state) {
    case State::Trusted:
        return QString();
    case State::Missing:
        return QCoreApplication::translate("VelDialog", "The folder %1 does not exist and cannot be created.").arg(m_path);
    case State::Untrusted:
        break;
    }
    return QCoreApplication::translate("VelDialog", "The folder %1 belongs to another account or is not a real folder.").arg(m_path);
}

TrustedFolder::ReadResult TrustedFolder::read(const QString &name, qint64 limit) const
{
    // Gives status Missing with no problem text, so a caller that wants the reason asks problem()
    // on the folder.
    if (!isTrusted() || !isStorableName(name))
        return ReadResult();
    return readAt(m_fd, QFile::encodeName(name), limit);
}

TrustedFolder::ReadResult TrustedFolder::readAt(int dirFd, const QByteArray &file, qint64 limit, unsigned *mode)
{
    ReadResult result;
    const QString name = QFile::decodeName(file);
    // O_NONBLOCK: a FIFO put in the file's place must not hang the panel.
    const int fd = ::openat(dirFd, file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            result.status = ReadStatus::Refused;
            result.problem = QCoreApplication::translate("VelDialog", "%1 is a link or cannot be opened.").arg(name);
        }
        return result;
    }
    struct stat st;
    // Refused is assumed until the content has been read within the limit; `mode` is written only
    // then.
    result.status = ReadStatus::Refused;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.problem = QCoreApplication::translate("VelDialog", "%1 is not a plain file.").arg(name);
    } else if (st.st_uid != ::geteuid()) {
        result.problem = QCoreApplication::translate("VelDialog", "%1 belongs to another account.").arg(name);
    } else if (st.st_size > limit) {
        result.problem = QCoreApplication::translate("VelDialog", "%1 is larger than %2 KiB.").arg(name).arg(limit / 1024);
    } else {
        // Read at most one byte past the limit: a file that grows while it
        // is read is refused, not swallowed.
        qint64 capacity = qMin<qint64>(st.st_size, limit) + 1;
        // The spare byte shows growth. For a file of 100 bytes the buffer has 101: reading 100 and
        // then 0 ends the loop, while a full buffer means the file grew and more room is needed.
        QByteArray content(int(capacity), Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            const ssize_t got = ::read(fd, content.data() + total, size_t(capacity - total));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            total += got;
            if (total == capacity) {
                // Capacity exceeds the limit only as limit + 1, so a full buffer then proves the
                // file too large.
                if (capacity > limit)
                    break;
                // Doubling is capped at limit + 1, which bounds the memory used. The resize may
                // move the buffer, which is why the loop asks for data() afresh each time.
                capacity = qMin<qint64>(capacity * 2, limit + 1);
                content.resize(int(capacity));
            }
        }
        if (total > limit) {
            result.problem = QCoreApplication::translate("VelDialog", "%1 is larger than %2 KiB.").arg(name).arg(limit / 1024);
        } else {
            content.truncate(int(total));
            result.content = content;
            result.status = ReadStatus::Ok;
            result.problem.clear();
            if (mode)
                *mode = st.st_mode & 07777;
        }
    }
    ::close(fd);
    return result;
}

bool TrustedFolder::exists(const QString &name) const
{
    if (!isTrusted() || !isStorableName(name))
        return false;
    struct stat st;
    // Does not follow links, so a link, even a dangling one, or a directory also counts as
    // existing although read would refuse it.
    return ::fstatat(m_fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool TrustedFolder::write(const QString &name, const QByteArray &content, QString *problem) const
{
    auto fail = [&](const QString &why) {
        if (problem)
            *problem = why;
        return false;
    };
    if (!isTrusted())
        return fail(this->problem());
    if (!isStorableName(name))
        return fail(QCoreApplication::translate("VelDialog", "\"%1\" cannot be used as a file name.").arg(name));
    return replaceAt(m_fd, m_path, QFile::encodeName(name), content, 0600, problem);
}

// Writes a complete temporary file in the same folder, syncs it, and renames it over the target,
// so readers see the old content or the new, never a part. `why` is set on failure only.
bool TrustedFolder::replaceAt(int dirFd, const QString &folder, const QByteArray &target, const QByteArray &content,
                              unsigned mode, QString *why)
{
    const QString name = QFile::decodeName(target);
    auto fail = [&](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // Holds ".tmp": the desktop refresh never takes it for a target.
        temp = "." + target + "." + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        // O_EXCL refuses a name already taken, even by a link; only that case draws a new name.
        // Target "Settings" with the number 12345 gives ".Settings.9ix.tmp".
        fd = ::openat(dirFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(QCoreApplication::translate("VelDialog", "No file can be written in %1: %2")
                        .arg(folder, QString::fromLocal8Bit(::strerror(errno))));
    qint64 written = 0;
    // A write may take only part: if 4 of 10 bytes went out, the next round starts at offset 4.
    // Empty content skips the loop and gives an empty file.
    while (written < content.size()) {
        const ssize_t put = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        written += put;
    }
    const int savedErrno = errno;
    // The final mode is set after the content is in, so the file stays private while being filled,
    // and fchmod, unlike the mode given to openat, is not reduced by the umask.
    const bool complete = written == content.size() && ::fchmod(fd, mode_t(mode)) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    // The rename replaces the name itself: a link standing there is replaced, not written through.
    if (!complete || ::renameat(dirFd, temp.constData(), dirFd, target.constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(::strerror(complete ? errno : savedErrno));
        ::unlinkat(dirFd, temp.constData(), 0);
        return fail(QCoreApplication::translate("VelDialog", "%1 could not be written: %2").arg(name, reason));
    }
    ::fsync(dirFd);
    return true;
}

QStringList TrustedFolder::fileNames() const
{
    QStringList names;
    if (!isTrusted())
        return names;
    // A second descriptor of the same folder: closedir closes it, not ours.
    const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return names;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    // The duplicate shares its read position with m_fd, so without the rewind a second listing
    // would start where the first one ended.
    while (const dirent *entry = ::readdir(dir)) {
        struct stat st;
        // Also drops "." and "..", which are directories, and entries that vanished since they
        // were listed. Ownership is not checked here; read does that.
        if (::fstatat(m_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            names << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

bool TrustedFolder::remove(const QString &name) const
{
    // With flags 0 a directory is not removed, and a link is removed itself, not its target. A
    // file that is not there gives false.
    return isTrusted() && isStorableName(name) && ::unlinkat(m_fd, QFile::encodeName(name).constData(), 0) == 0;
}

bool TrustedFolder::rename(const QString &from, const QString &to) const
{
    // Both names are resolved in the same folder, and an existing file called `to` is replaced.
    return isTrusted() && isStorableName(from) && isStorableName(to)
        && ::renameat(m_fd, QFile::encodeName(from).constData(), m_fd, QFile::encodeName(to).constData()) == 0;
}
