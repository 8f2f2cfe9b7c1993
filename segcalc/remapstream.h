// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The command line's re-map of a table on standard input, as a stream: the
// table is read in pieces and the new one written in pieces, so that a table
// of any length takes memory for its values only, one byte each.
#include "dialects.h"
#include "wiring.h"

#include <QTextStream>

namespace segcalc {

// Reads a table from `in`, carries its bytes from one wiring to the other
// and writes them to `out` in the dialect, with a line end. Gives the fault
// of a bad table (and writes nothing then), empty when the table was sound.
// A table of up to `wholeLimit` characters is read whole.
QString remapStream(QTextStream &in, QTextStream &out, const Wiring &from, const Wiring &to, const Dialect &dialect,
                    qsizetype wholeLimit = 1 << 20);

} // namespace segcalc
