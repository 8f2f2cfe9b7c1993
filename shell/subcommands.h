// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The program's subcommands: every subsystem's rows in one list, run with
// no window and no display.
#include "subcommand.h"

#include <QStringList>

#include <optional>

// The exit status of the subcommand that args (no program name) begin
// with, or nothing when the first word names none.
std::optional<int> runSubcommand(int argc, char *argv[], const QStringList &args);

// The lines that --help gives the subcommands, in the language in force.
QString subcommandSummary();
