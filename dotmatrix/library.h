// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A font library: every character of a set rendered in one style and
// encoded in one layout, one glyph after another.
#include "layout.h"
#include "render.h"
#include "writer.h"

#include <functional>
#include <optional>
#include <string>

namespace dotmatrix {

// Told how far the work is; returns false to cancel it.
using Progress = std::function<bool(std::size_t done, std::size_t total)>;

// The glyphs of `characters` (0: an empty slot, dark) in the layout;
// nullopt when progress cancelled the work. Progress hears of every
// 256th glyph and of the last.
std::optional<Sheet> renderSheet(const std::u32string &characters, const TextStyle &style, const Layout &layout,
                                 const Progress &progress = {});

} // namespace dotmatrix
