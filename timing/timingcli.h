// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The calculator for build scripts: timer, baud and delay print the figures
// as the window shows them (table), every figure with its unit (json) or
// the code in a dialect. Qt Core only, so it runs with no display.
#include <subcommand.h>

#include <span>

namespace timing {

std::span<const platform::cli::Subcommand> subcommands();

} // namespace timing
