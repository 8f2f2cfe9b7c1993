// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The rules of the key-code panel: modifier and function-key names, and what
// the decimal and hexadecimal boxes accept.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace keycode {

// 0..7 name the modifier state (1 Shift, 2 Ctrl, 4 Alt); 112..123 are F1..F12.
QString KeyName(int16_t n);

// The code a text of the decimal box stands for: a number that is whole and
// lies in 0..255.
std::optional<int> acceptAscii(QStringView text);

// The code a text of the hexadecimal box stands for: hexadecimal digits only,
// of value 0..255. The empty text is not a number.
std::optional<int> acceptHex(QStringView text);

} // namespace keycode
