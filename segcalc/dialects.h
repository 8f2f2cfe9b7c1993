// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Code tables as firmware sources hold them: one writer per dialect, in one
// table, and a reader that takes back what any of them wrote (or bare bytes
// in hexadecimal, decimal or binary).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace segcalc {

using Bytes = std::span<const std::uint8_t>;

// How a table is written beyond its bytes. The defaults are what "复制为"
// copies: an array named led of the dialect's own byte type.
struct TableStyle {
    QString name = QStringLiteral("led");
    QString type;             // the element type; empty for the dialect's own
    QStringList comments;     // one per byte, written beside it; none for none
    std::uint8_t blank = 0;   // what a Verilog case's default shows
};

struct Dialect {
    const char *key;           // the command line's --format name
    const char16_t *caption;   // the "复制为" entry; null for no entry
    QString (*writer)(Bytes bytes, const TableStyle &style);

    QString write(Bytes bytes, const TableStyle &style = {}) const { return writer(bytes, style); }
};

// "table" first: the calculator's own two lines. A new dialect is one row.
const std::span<const Dialect> dialects();
const Dialect *dialect(const QString &key);

// The calculator's automatic table for these bytes: its decimal line and its
// hexadecimal line, joined by `lineEnd`.
QString tableLines(Bytes bytes, const QString &lineEnd);

// A byte as the C dialects write it: 0x3F.
QString cHex(std::uint8_t b);

// A byte as the command line takes it: 0x3F, 63, 0b00111111 or 3FH.
enum class ReadFault { None, NotANumber, Over255, NoNumbers };

struct ByteRead {
    std::optional<std::uint8_t> value;
    QString fault;      // in the windows' words, e.g. "大于 255: 0x1FF"
    ReadFault kind = ReadFault::None;
    QString token;      // the token at fault
};
ByteRead readByte(const QString &token);
// A 16-bit word in the same forms (0x0C3F, 3135, 0C3FH); none past 0xFFFF.
std::optional<std::uint16_t> readWord(const QString &token);

struct TableRead {
    std::vector<std::uint8_t> bytes;
    QString fault; // empty when the table was read
    ReadFault kind = ReadFault::None;
    QString token;
    QString name;  // the array's own name, where the text declares one
};
// The values of a table in any dialect. Bare two-digit tokens parted by blanks
// alone ("3F 06 5B", "10 20") are a hex dump; other bare tokens without a
// prefix or suffix are decimal ("63, 6, 91", "10, 20").
TableRead readTable(const QString &text);
// The array's name where the text declares one ("… name[] = {"), else empty.
QString tableName(const QString &text);

} // namespace segcalc
