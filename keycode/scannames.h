// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The names of the Linux input codes (KEY_A) and of the X11 keysyms (a,
// Prior, XF86AudioMute), sorted by code; scannames.cpp is generated from the
// system's headers by gen_scannames.py.
#include <cstdint>
#include <span>

namespace keycode {

struct CodeName {
    std::uint32_t code;
    const char *name;
};

const std::span<const CodeName> evdevNames();
const std::span<const CodeName> keysymNames();

// The name of a code in a sorted table, or null.
const char *nameOf(std::span<const CodeName> names, std::uint32_t code);

} // namespace keycode
