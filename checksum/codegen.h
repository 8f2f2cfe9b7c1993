// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A CRC as C source for the target: bitwise (smallest) or with a 256-entry
// table (fastest), the table in code memory where the compiler has a way to
// put it there.
#include "crcmodel.h"

#include <QString>

#include <optional>
#include <span>

namespace checksum {

enum class CodeDialect { C99, Keil, Sdcc, Avr };
enum class CodeStyle { Bitwise, Table };

struct CodeDialectInfo {
    CodeDialect dialect;
    const char *key;          // the command line's --code name
    const char16_t *caption;
};
std::span<const CodeDialectInfo> codeDialects();
std::optional<CodeDialect> codeDialect(QStringView key);

// A function `crc_calc(const unsigned char *data, unsigned int len)` and,
// for the table style, its table. `name` goes into the comment.
QString generateCode(const CrcParams &params, const QString &name, CodeDialect dialect, CodeStyle style);

} // namespace checksum
