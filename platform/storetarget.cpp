// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "storetarget.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform::store {

namespace {

struct Resolved {
    StoreProblem problem = StoreProblem::None;
    QString file;
};

// The end of the link at `path`, if the rule lets a write follow it.
Resolved followLink(const QString &path)
{
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? StoreProblem::DanglingLink
                                                                        : StoreProblem::Unwritable, {}};
    if (!S_ISREG(st.st_mode))
        return {StoreProblem::Unreadable, {}};
    if (st.st_uid != ::geteuid())
        return {StoreProblem::ForeignLink, {}};
    const QString file = QFileInfo(path).canonicalFilePath();
    return {file.isEmpty() ? StoreProblem::DanglingLink : StoreProblem::None, file};
}

Resolved resolve(const QString &path)
{
    struct stat st {};
    if (::lstat(native(path).constData(), &st) == 0)
        return S_ISLNK(st.st_mode) ? followLink(path) : Resolved{StoreProblem::None, path};
    if (errno != ENOENT && errno != ENOTDIR)
        return {StoreProblem::Unwritable, {}};
    // The store's own folder; a link's folders are never made.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {StoreProblem::Unwritable, {}};
    return {StoreProblem::None, path};
}

// Whether the user may replace the file at name in the folder.
StoreProblem replaceable(int folder, const QByteArray &name)
{
    struct stat st {};
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? StoreProblem::None : StoreProblem::Unwritable;
    if (S_ISLNK(st.st_mode)) // put there since it was resolved
        return StoreProblem::Unwritable;
    if (!S_ISREG(st.st_mode))
        return StoreProblem::Unreadable;
    // Root may write anything; a file without write bits still says "leave me".
    if ((st.st_mode & 0222) == 0 || ::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0)
        return StoreProblem::ReadOnly;
    // A replace gives the new file the old one's owner, which only root can.
    if (st.st_uid != ::geteuid() && ::geteuid() != 0)
        return StoreProblem::ForeignOwner;
    return StoreProblem::None;
}

} // namespace

StoreTarget openTarget(const QString &path)
{
    StoreTarget target;
    if (path.isEmpty()) {
        target.problem = StoreProblem::Unwritable;
        return target;
    }
    const Resolved resolved = resolve(path);
    if (resolved.problem != StoreProblem::None) {
        target.problem = resolved.problem;
        return target;
    }
    const QFileInfo info(resolved.file);
    target.folder = Fd(::open(native(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    target.name = native(info.fileName());
    target.problem = target.folder.get() < 0 ? StoreProblem::Unwritable : replaceable(target.folder.get(), target.name);
    return target;
}

} // namespace platform::store
