// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A check's value and bytes as the window and the command line write them.
#include "catalogue.h"
#include "check.h"
#include "identify.h"

#include <QString>
#include <QStringList>

namespace checksum {

// 0x4B37, with `digits` hex digits.
QString hexValue(std::uint64_t value, int digits);
QString binaryValue(std::uint64_t value, int width);
// "01 03 E4 09"
QString hexBytes(ByteSpan bytes);
QString orderName(ByteOrder order, bool chinese);

// The algorithm's name, the value in hex, decimal and binary, and its bytes
// in both orders, the one the algorithm's protocol sends marked.
QStringList valueLines(const Algorithm &a, std::uint64_t value, bool chinese);
// One catalogue row: name, parameters, check, residue, aliases.
QString modelLine(const CrcModel &m);
// A match of identification: the model or the parameters, and the order.
QString matchLine(const Match &m, bool chinese);

} // namespace checksum
