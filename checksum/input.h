// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The bytes to check, as the user gives them: hex in any of the forms the
// toolbox's table reader takes (bare pairs need no prefix), text in an
// encoding with C-style escapes, or a file read in chunks.
#include "crc.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace checksum {

// A fault in both languages of the program.
struct InputFault {
    QString zh;
    QString en;
    bool isEmpty() const { return zh.isEmpty(); }
};

struct Parsed {
    std::vector<std::uint8_t> bytes;
    InputFault fault; // empty when read
};

// "01 03 0A", "01,03,0a", "01030A", "0x01, 0x03", "01H 03H", a C array.
Parsed parseHex(const QString &text);

// A parameter as the user writes it: decimal, or hex after "0x"; nullopt
// when it is no number or does not fit `width` bits.
std::optional<std::uint64_t> parseNumber(QStringView text, int width);

enum class TextEncoding { Utf8, Gb2312, Ascii };
// Escapes: \r \n \t \0 \\ \" \' and \xHH (one or two hex digits).
Parsed parseText(const QString &text, TextEncoding encoding);

// Skips the first `skip` bytes and stops before the last `stopBefore`.
struct Range {
    std::uint64_t skip = 0;
    std::uint64_t stopBefore = 0;
};
Parsed applyRange(std::vector<std::uint8_t> bytes, Range range);

// Feeds the range of the file to `sink` in chunks; `progress` (may be empty)
// hears the bytes done and the total and may return false to stop. The fault
// names the file and the reason.
InputFault readFileChunks(const QString &path, Range range,
                          const std::function<void(ByteSpan)> &sink,
                          const std::function<bool(std::uint64_t, std::uint64_t)> &progress = {});

} // namespace checksum
