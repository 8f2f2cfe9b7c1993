// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The command line's crc and sum: a check of bytes, text or a file, a frame
// with its check appended or verified, which CRC made some frames, the
// catalogue, and C code for the target. Qt Core only.
#include "subcommand.h"

#include <span>

namespace checksum {

std::span<const platform::cli::Subcommand> subcommands();

} // namespace checksum
