// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The command line's glyph and image subcommands.
#include "subcommand.h"

#include <span>

namespace dotmatrix {

std::span<const platform::cli::Subcommand> subcommands();

} // namespace dotmatrix
