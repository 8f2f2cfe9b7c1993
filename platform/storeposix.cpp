// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "storeposix.h"

#include <cerrno>

namespace platform {

namespace {
StoreFaults *faults = nullptr;
} // namespace

void setStoreFaults(StoreFaults *f) { faults = f; }

namespace store {

bool stepRuns(StoreStep step)
{
    if (faults)
        if (const int e = faults->fault(step)) {
            errno = e;
            return false;
        }
    return true;
}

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

} // namespace store
} // namespace platform
