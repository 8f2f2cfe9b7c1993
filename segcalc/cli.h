// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The calculator's functions for build scripts, with no window: segcode
// prints a glyph table, segdecode tells what bytes show, segmap re-maps a
// table to other wiring. Qt Core only, so it runs with no display.
#include "subcommand.h"

#include <span>

namespace segcalc {

std::span<const platform::cli::Subcommand> subcommands();

} // namespace segcalc
