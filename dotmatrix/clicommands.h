// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The run functions of the subcommands.
#include "subcommand.h"

namespace dotmatrix::cli {

void glyph(platform::cli::Args &args, platform::cli::Streams &io);
void image(platform::cli::Args &args, platform::cli::Streams &io);

} // namespace dotmatrix::cli
