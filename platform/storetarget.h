// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The file that a write of the store replaces, found and checked. Its
// folder is held open, so the checks, the staging file and the replace all
// act in the same folder even if a folder on the way is moved meanwhile.
#include "storeposix.h"

#include <QByteArray>
#include <QString>

namespace platform::store {

struct StoreTarget {
    StoreProblem problem = StoreProblem::None;
    Fd folder;
    QByteArray name; // the file's name in the folder
};

// A link at `path` is followed only to a regular file that the effective
// user owns, as the kernel's protected-symlinks rule does in shared
// folders, and never to a file that does not exist. Where `path` is no
// link, its folder is made. The problem says why the file may not be
// replaced now: a link not followed, a read-only file, another user's file,
// a file that is no regular one, or no folder for it.
StoreTarget openTarget(const QString &path);

} // namespace platform::store
