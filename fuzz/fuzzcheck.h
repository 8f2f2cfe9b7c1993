// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A broken invariant ends the run with its name, which libFuzzer reports as
// a crash together with the input that caused it.
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char *invariant)
{
    std::fprintf(stderr, "broken invariant: %s\n", invariant);
    std::abort();
}

inline void require(bool holds, const char *invariant)
{
    if (!holds)
        fail(invariant);
}

} // namespace fuzz
