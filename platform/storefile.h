// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The file under a settings store: reading it with limits, the lock that
// programs sharing it take, and the atomic replace that keeps its mode,
// owner and links and leaves no file behind when its writer is killed.
// Failures come back as a StoreProblem, never as an exception or a wait of
// seconds.
#include <QByteArray>
#include <QString>

namespace platform {

enum class StoreProblem {
    None,
    ReadOnly,     // the user made the file read-only, or may not write it
    DiskFull,     // no space (or quota) for the new file
    Unreadable,   // cannot be opened, is no regular file, or holds no text it can parse
    TooLarge,     // over MaxStoreBytes
    Locked,       // another program kept the store's lock
    Unwritable,   // no folder for it, or another reason to refuse the write
    DanglingLink, // a link (or a chain or loop of links) that leads to no file
    ForeignLink,  // a link to a file that another user owns
    ForeignOwner, // another user's file: a replace could not keep its owner
};

// The largest store it reads; a larger one is left alone.
constexpr qsizetype MaxStoreBytes = 1 << 20;

struct StoreStatus {
    StoreProblem problem = StoreProblem::None;
    QString file;
    bool ok() const { return problem == StoreProblem::None; }
};

struct StoreBytes {
    StoreProblem problem = StoreProblem::None; // None, Unreadable or TooLarge
    QByteArray bytes; // empty for an absent file
};

// The steps at which a test or fuzzer can make the file system fail.
// CreateUnnamed failing with EOPNOTSUPP stands for a file system without
// unnamed files (O_TMPFILE).
enum class StoreStep { Read, Lock, Create, Write, Sync, Rename, CreateUnnamed, Link };

class StoreFaults {
public:
    virtual ~StoreFaults() = default;
    // The errno that the step fails with, or 0 to let it run.
    virtual int fault(StoreStep step) = 0;
};
// Installs the faults (not owned); nullptr for none.
void setStoreFaults(StoreFaults *faults);

// The store's bytes. Opens only a regular file, without blocking.
StoreBytes readStoreFile(const QString &path);

// The lock of the store's folder, held for the object's lifetime. The
// kernel releases it when its holder dies, so no lock outlives a crash.
// Waiting for it takes no thread and leaves no descriptor open.
class StoreLock {
public:
    explicit StoreLock(const QString &storePath);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    StoreProblem problem() const { return problem_; }

private:
    int fd_ = -1;
    StoreProblem problem_ = StoreProblem::None;
};

// Why the file at path may not be replaced now: a link that is not
// followed (one is followed only to a regular file of the effective
// user's own), read-only, another user's, or no folder for it.
StoreProblem replaceBlocked(const QString &path);

// Writes the bytes into an unnamed file beside the target (a named, hidden
// one where the file system has no unnamed files), names it and moves it
// over the target in one step, with the old file's mode and owner. A
// failure leaves the old file. Precondition: the store's lock is held; the
// staging files that killed writers left beside the target are removed.
StoreProblem replaceStoreFile(const QString &path, const QByteArray &bytes);

// Writes and drops a file of `bytes` beside the store, to learn before
// asking the user whether a write of that size has room.
StoreProblem probeStoreSpace(const QString &path, qsizetype bytes);

} // namespace platform
