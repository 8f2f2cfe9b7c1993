// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

StoreFaults *faults = nullptr;

// False with errno set when the step is made to fail.
bool stepRuns(StoreStep step)
{
    if (faults)
        if (const int e = faults->fault(step)) {
            errno = e;
            return false;
        }
    return true;
}

QByteArray native(const QString &path) { return QFile::encodeName(path); }

StoreProblem writeProblem(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return StoreProblem::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return StoreProblem::ReadOnly;
    default:
        return StoreProblem::Unwritable;
    }
}

// The file a write replaces: the final target of a symbolic link, so the
// link stays and its target gets the new text.
QString target(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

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

// A new file beside the target, named target.XXXXXX, opened for writing.
int createStaging(const QString &path, QByteArray &name)
{
    if (!stepRuns(StoreStep::Create))
        return -1;
    name = native(path) + ".XXXXXX";
    return ::mkostemp(name.data(), O_CLOEXEC);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file gets the old one's mode and owner, or the mode a new file
// would get.
bool copyAccess(int fd, const QString &path)
{
    struct stat old {};
    if (::stat(native(path).constData(), &old) != 0)
        return ::fchmod(fd, newFileMode()) == 0;
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void syncFolder(const QString &path)
{
    const Fd dir(::open(native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

} // namespace

void setStoreFaults(StoreFaults *f) { faults = f; }

StoreBytes readStoreFile(const QString &path)
{
    const QByteArray name = native(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? StoreProblem::None : StoreProblem::Unreadable, {}};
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

// Waits this long for another program that is writing the same store; a
// write takes milliseconds, so a longer hold means something is wrong.
constexpr auto LockWait = std::chrono::milliseconds(500);

namespace {

// A blocking flock, so the kernel hands the lock over as soon as it is
// free (polling would starve behind a program that saves often), bounded
// by running it on a thread of its own. A wait given up on releases the
// lock as soon as the thread gets it.
struct LockWaiter {
    std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    bool abandoned = false;
    int error = 0;
};

bool waitForLock(int fd)
{
    auto waiter = std::make_shared<LockWaiter>();
    std::thread([waiter, fd] {
        int error = 0;
        while (::flock(fd, LOCK_EX) != 0 && (error = errno) == EINTR) {
        }
        const std::lock_guard lock(waiter->mutex);
        if (waiter->abandoned) {
            ::close(fd);
            return;
        }
        waiter->done = true;
        waiter->error = error;
        waiter->woken.notify_one();
    }).detach();
    std::unique_lock lock(waiter->mutex);
    if (!waiter->woken.wait_for(lock, LockWait, [&] { return waiter->done; })) {
        waiter->abandoned = true; // the thread owns the descriptor now
        return false;
    }
    return waiter->error == 0;
}

} // namespace

StoreLock::StoreLock(const QString &storePath)
{
    if (!stepRuns(StoreStep::Lock)) {
        problem_ = errno == EWOULDBLOCK ? StoreProblem::Locked : writeProblem(errno);
        return;
    }
    // The lock is on the store's folder, which exists for as long as the
    // store does: no lock file to leave behind, none that a crash can strand.
    const QByteArray folder = native(QFileInfo(storePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem_ = StoreProblem::Unwritable;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return;
    }
    if (errno != EWOULDBLOCK) {
        ::close(fd);
        problem_ = StoreProblem::Unwritable;
        return;
    }
    if (!waitForLock(fd)) {
        problem_ = StoreProblem::Locked;
        return;
    }
    fd_ = fd;
}

StoreLock::~StoreLock()
{
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

StoreProblem replaceBlocked(const QString &path)
{
    const QString file = target(path);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return StoreProblem::Unwritable;
    struct stat st {};
    if (::stat(native(file).constData(), &st) != 0)
        return errno == ENOENT ? StoreProblem::None : StoreProblem::Unwritable;
    // Root may write anything; a file without write bits still says "leave me".
    if ((st.st_mode & 0222) == 0 || ::access(native(file).constData(), W_OK) != 0)
        return StoreProblem::ReadOnly;
    return StoreProblem::None;
}

StoreProblem replaceStoreFile(const QString &path, const QByteArray &bytes)
{
    if (const StoreProblem p = replaceBlocked(path); p != StoreProblem::None)
        return p;
    const QString file = target(path);
    QByteArray staging;
    Fd fd(createStaging(file, staging));
    if (fd.get() < 0)
        return writeProblem(errno);
    bool done = copyAccess(fd.get(), file) && writeAll(fd.get(), bytes)
        && stepRuns(StoreStep::Sync) && ::fsync(fd.get()) == 0;
    int error = errno;
    if (done) {
        done = ::close(fd.release()) == 0 && stepRuns(StoreStep::Rename)
            && std::rename(staging.constData(), native(file).constData()) == 0;
        error = errno;
    }
    if (!done) {
        ::unlink(staging.constData());
        return writeProblem(error);
    }
    syncFolder(file);
    return StoreProblem::None;
}

StoreProblem probeStoreSpace(const QString &path, qsizetype bytes)
{
    if (const StoreProblem p = replaceBlocked(path); p != StoreProblem::None)
        return p;
    QByteArray staging;
    Fd fd(createStaging(target(path), staging));
    if (fd.get() < 0)
        return writeProblem(errno);
    const bool done = writeAll(fd.get(), QByteArray(bytes, ' ')) && stepRuns(StoreStep::Sync) && ::fsync(fd.get()) == 0;
    const int error = errno;
    ::unlink(staging.constData());
    return done ? StoreProblem::None : writeProblem(error);
}

} // namespace platform
