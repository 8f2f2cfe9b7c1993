// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The command line's re-map of a table on standard input, as a stream: the
// table is read in pieces and the new one written in pieces, so that a table
// of any length takes memory for its values only, one byte each.
#include "dialects.h"
#include "wiring.h"

#include <QTextStream>

#include <functional>

namespace segcalc {

// How the new table is written, chosen once it is read: `read` holds the
// new bytes and the name the table declared.
using StyleFor = std::function<TableStyle(const TableRead &read)>;

// Reads a table from `in`, carries its bytes from one wiring to the other
// and writes them to `out` in the dialect, with a line end. Gives the read:
// its fault for a bad table (and nothing is written then). A table of up to
// `wholeLimit` characters is read whole.
TableRead remapStream(QTextStream &in, QTextStream &out, const Wiring &from, const Wiring &to, const Dialect &dialect,
                      const StyleFor &style = {}, qsizetype wholeLimit = 1 << 20);

} // namespace segcalc
