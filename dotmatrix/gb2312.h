// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// GB2312 as the C library's converter knows it, read once at first use: the
// program carries no table of its own.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dotmatrix::gb2312 {

inline constexpr int Rows = 94; // 区 1..94, each of 94 位
// The slot of 区 `row`, 位 `cell` (both from 1) in a library: the 区位 order.
constexpr int slot(int row, int cell) { return (row - 1) * Rows + (cell - 1); }

// The character at a slot, nullopt for an empty one (or no converter).
std::optional<char32_t> at(int slot);
// The code as a GB2312 file holds it: 0xC4E3 for "你".
std::optional<std::uint16_t> code(char32_t c);
// Slots, and so the codes, in 区位 order: 7,445 of them.
std::span<const int> usedSlots();
// One past the last slot that holds a character: the length of a library.
int slotCount();

// Text in GB2312 (EUC-CN) to Unicode; a byte that starts no character
// becomes U+FFFD.
QString decode(const QByteArray &bytes);

} // namespace dotmatrix::gb2312
