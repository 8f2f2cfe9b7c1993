// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "storestaging.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform::store {

namespace {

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

// An unnamed file needs /proc to be given a name by linkat.
bool unnamedFilesLinkable()
{
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

} // namespace

void removeStaleStaging(const StoreTarget &target)
{
    DIR *dir = ::fdopendir(::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return;
    const QByteArray prefix = stagingPrefix(target.name);
    while (const dirent *entry = ::readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length == std::size_t(prefix.size() + RandomLetters)
            && std::strncmp(entry->d_name, prefix.constData(), std::size_t(prefix.size())) == 0)
            ::unlinkat(target.folder.get(), entry->d_name, 0);
    }
    ::closedir(dir);
}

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

} // namespace platform::store
