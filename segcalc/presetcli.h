// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The command line's driver presets, multi-digit modules and strings: what
// segcode, segdecode and segmap do once --preset, --segments or --text is
// given.
#include "segdrivers.h"
#include "subcommand.h"
#include "wiring.h"

#include <optional>

namespace segcalc::presetcli {

// The digit as the options describe it: a preset, or the calculator's
// wiring turned into one.
struct Digit {
    DriverPreset preset;
    bool anode = false;
};

// Reads --preset, --segments, --wiring and --anode (or the --from-/--to-
// forms with prefix "from-"/"to-"); none when neither --preset nor
// --segments is given and `always` is false.
std::optional<Digit> digit(platform::cli::Args &args, const QString &prefix, bool always);

void segcode(platform::cli::Args &args, platform::cli::Streams &io, const Digit &digit);
void segdecode(platform::cli::Args &args, platform::cli::Streams &io, const Digit &digit);
void segmap(platform::cli::Args &args, platform::cli::Streams &io, const Digit &from, const Digit &to);

} // namespace segcalc::presetcli
