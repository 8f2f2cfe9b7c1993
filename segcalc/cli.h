// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The calculator's functions for build scripts, with no window: segcode
// prints a glyph table, segdecode tells what bytes show, segmap re-maps a
// table to other wiring. Qt Core only, so it runs with no display.
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace segcalc::cli {

// Whether the word names one of the subcommands.
bool isCommand(const QString &word);

// Runs the subcommand that args begin with (no program name); segmap with no
// bytes reads its table from `in`. Returns 0 on success, 2 on bad input, with
// one line naming the fault on `err`.
int run(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err);

// A few lines listing the subcommands, for --help.
QString usage();

} // namespace segcalc::cli
