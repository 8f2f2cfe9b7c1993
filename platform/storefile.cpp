// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "storefile.h"

#include "storeposix.h"
#include "storestaging.h"
#include "storetarget.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using store::Fd;
using store::native;
using store::stepRuns;
using store::Staging;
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
    store::removeStaleStaging(target);
    Staging staging = store::createStaging(target);
    if (staging.fd.get() < 0)
        return writeProblem(errno);
    bool done = copyAccess(staging.fd.get(), target) && writeAll(staging.fd.get(), bytes)
        && synced(staging.fd.get()) && store::nameStaging(target, staging);
    int error = errno;
    if (done) {
        const int folder = target.folder.get();
        done = ::close(staging.fd.release()) == 0 && stepRuns(StoreStep::Rename)
            && ::renameat(folder, staging.name.constData(), folder, target.name.constData()) == 0;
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
    const Staging staging = store::createStaging(target);
    if (staging.fd.get() < 0)
        return writeProblem(errno);
    const bool done = writeAll(staging.fd.get(), QByteArray(bytes, ' ')) && synced(staging.fd.get());
    const int error = errno;
    if (!staging.name.isEmpty())
        ::unlinkat(target.folder.get(), staging.name.constData(), 0);
    return done ? StoreProblem::None : writeProblem(error);
}

} // namespace platform
