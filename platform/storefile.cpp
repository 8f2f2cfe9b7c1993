// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "storefile.h"

#include "storeposix.h"
#include "storetarget.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using store::Fd;
using store::native;
using store::stepRuns;
using store::StoreTarget;
using store::writeProblem;

namespace {

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        if (!stepRuns(StoreStep::Write))
            return false;
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Staging files are named ".NAME.tmp." and six letters or digits, hidden
// beside the file NAME they replace.
constexpr int RandomLetters = 6;

QByteArray stagingPrefix(const QByteArray &name) { return '.' + name + ".tmp."; }

QByteArray stagingName(const QByteArray &name)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray staging = stagingPrefix(name);
    for (int i = 0; i < RandomLetters; ++i)
        staging += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return staging;
}

// Removes what writers killed between naming their staging file and the
// rename left in the folder. Precondition: the store's lock is held, so no
// other write is under way (a probe's file may go too: it is dropped
// unread).
void removeStaleStaging(const StoreTarget &target)
{
    DIR *dir = ::fdopendir(::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return;
    const QByteArray prefix = stagingPrefix(target.name);
    while (const dirent *entry = ::readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length == std::size_t(prefix.size() + RandomLetters) && std::strncmp(entry->d_name, prefix, std::size_t(prefix.size())) == 0)
            ::unlinkat(target.folder.get(), entry->d_name, 0);
    }
    ::closedir(dir);
}

// An unnamed file needs /proc to be given a name by linkat.
bool unnamedFilesLinkable()
{
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

// A file being written beside the target; an unnamed one (O_TMPFILE) has no
// name until it is complete, so a writer killed before that leaves nothing.
struct Staging {
    Fd fd;
    QByteArray name; // empty while unnamed
};

Staging createStaging(const StoreTarget &target)
{
    if (unnamedFilesLinkable()) {
        const int fd = stepRuns(StoreStep::CreateUnnamed)
            ? ::openat(target.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
        if (fd >= 0)
            return {Fd(fd), {}};
        // Only a file system without unnamed files falls back to named ones.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return {};
    }
    if (!stepRuns(StoreStep::Create))
        return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = stagingName(target.name);
        const int fd = ::openat(target.folder.get(), name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return {Fd(fd), std::move(name)};
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Gives a complete unnamed file its staging name.
bool nameStaging(const StoreTarget &target, Staging &staging)
{
    if (!staging.name.isEmpty())
        return true;
    if (!stepRuns(StoreStep::Link))
        return false;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(staging.fd.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = stagingName(target.name);
        if (::linkat(AT_FDCWD, self.constData(), target.folder.get(), name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            staging.name = std::move(name);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file gets the old one's mode and owner, or the mode a new file
// would get.
bool copyAccess(int fd, const StoreTarget &target)
{
    struct stat old {};
    if (::fstatat(target.folder.get(), target.name.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return ::fchmod(fd, newFileMode()) == 0;
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool synced(int fd) { return stepRuns(StoreStep::Sync) && ::fsync(fd) == 0; }

} // namespace

StoreBytes readStoreFile(const QString &path)
{
    const QByteArray name = native(path);
    struct stat st {};
    // A link that leads to no file, or to itself, stands for no file.
    if (::stat(name.constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? StoreProblem::None : StoreProblem::Unreadable,
                {}};
    // A FIFO or a device would block or never end; only a plain file is read.
    if (!S_ISREG(st.st_mode))
        return {StoreProblem::Unreadable, {}};
    if (st.st_size > MaxStoreBytes)
        return {StoreProblem::TooLarge, {}};
    if (!stepRuns(StoreStep::Read))
        return {StoreProblem::Unreadable, {}};
    const Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return {errno == ENOENT ? StoreProblem::None : StoreProblem::Unreadable, {}};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return {StoreProblem::Unreadable, {}};
    if (st.st_size > MaxStoreBytes)
        return {StoreProblem::TooLarge, {}};
    // Room for the size it has now and one byte more, to see it grow; it
    // may grow up to the limit and one byte past it.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < MaxStoreBytes + 1) {
        if (size == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, MaxStoreBytes + 1));
        const ssize_t n = ::read(fd.get(), bytes.data() + size, std::size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {StoreProblem::Unreadable, {}};
        if (n == 0)
            break;
        size += n;
    }
    if (size > MaxStoreBytes)
        return {StoreProblem::TooLarge, {}};
    bytes.truncate(size);
    bytes.squeeze();
    return {StoreProblem::None, bytes};
}

StoreProblem replaceBlocked(const QString &path) { return store::openTarget(path).problem; }

StoreProblem replaceStoreFile(const QString &path, const QByteArray &bytes)
{
    const StoreTarget target = store::openTarget(path);
    if (target.problem != StoreProblem::None)
        return target.problem;
    removeStaleStaging(target);
    Staging staging = createStaging(target);
    if (staging.fd.get() < 0)
        return writeProblem(errno);
    bool done = copyAccess(staging.fd.get(), target) && writeAll(staging.fd.get(), bytes)
        && synced(staging.fd.get()) && nameStaging(target, staging);
    int error = errno;
    if (done) {
        done = ::close(staging.fd.release()) == 0 && stepRuns(StoreStep::Rename)
            && ::renameat(target.folder.get(), staging.name.constData(), target.folder.get(), target.name.constData()) == 0;
        error = errno;
    }
    if (!done) {
        if (!staging.name.isEmpty())
            ::unlinkat(target.folder.get(), staging.name.constData(), 0);
        return writeProblem(error);
    }
    ::fsync(target.folder.get());
    return StoreProblem::None;
}

StoreProblem probeStoreSpace(const QString &path, qsizetype bytes)
{
    const StoreTarget target = store::openTarget(path);
    if (target.problem != StoreProblem::None)
        return target.problem;
    const Staging staging = createStaging(target);
    if (staging.fd.get() < 0)
        return writeProblem(errno);
    const bool done = writeAll(staging.fd.get(), QByteArray(bytes, ' ')) && synced(staging.fd.get());
    const int error = errno;
    if (!staging.name.isEmpty())
        ::unlinkat(target.folder.get(), staging.name.constData(), 0);
    return done ? StoreProblem::None : writeProblem(error);
}

} // namespace platform
