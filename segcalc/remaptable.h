// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A code table carried over to new wiring, as the re-map dialog asks for it:
// the table in any dialect, the old and the new wiring, the dialect to write.
#include "wiring.h"

#include <QString>
#include <QStringList>

#include <limits>

namespace segcalc {

struct RemapRequest {
    QString table;
    QString fromLines = QStringLiteral("01234567");
    Polarity fromPolarity = Polarity::CommonCathode;
    QString toLines = QStringLiteral("01234567");
    Polarity toPolarity = Polarity::CommonCathode;
    QString dialect = QStringLiteral("c");
    // The most bytes `shows` tells of; past them it ends with the line "…".
    qsizetype showLimit = std::numeric_limits<qsizetype>::max();
};

struct RemapResult {
    QString text;      // the new table in the dialect
    QStringList shows; // per byte: old, new and what it shows ("0x3F → 0xC0  0")
    QString fault;     // empty when the request was sound; then nothing else is set
};

RemapResult remapTable(const RemapRequest &request);

// The codes a text of the calculator's code box shows: the one byte of the
// code text, or the values of the automatic table.
std::vector<std::uint8_t> shownCodes(const QString &text1);

} // namespace segcalc
