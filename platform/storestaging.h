// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The file a write fills beside the target before it takes the target's
// place. An unnamed one (O_TMPFILE) has no name until it is complete, so a
// writer killed before that leaves nothing; where the file system has no
// unnamed files, a named one is made. Names are ".NAME.tmp." and six
// letters or digits, hidden beside the file NAME they replace.
#include "storetarget.h"

#include <QByteArray>

namespace platform::store {

struct Staging {
    Fd fd; // below 0, with errno set, when none could be made
    QByteArray name; // empty while unnamed
};

Staging createStaging(const StoreTarget &target);

// Gives a complete unnamed file its name; false with errno set.
bool nameStaging(const StoreTarget &target, Staging &staging);

// Removes what writers killed between naming their staging file and the
// rename left beside the target. Precondition: the store's lock is held,
// so no other write is under way (a probe's file may go too: it is dropped
// unread).
void removeStaleStaging(const StoreTarget &target);

} // namespace platform::store
