// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Number and text rules of the program: integers are 16-bit where the game
// state keeps them, reals stored into integers round halves to even, and the
// value of a text is its leading number.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace platform {

// Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);

// A real stored into a 16-bit integer: rounded half to even, saturated to the
// 16-bit range so that an out-of-range value never wraps.
int16_t toInt16(double v);

// The number that the leading characters of the text spell (after leading
// blanks, an optional sign, digits, an optional fraction and exponent);
// 0 when the text begins with no number.
double leadingValue(QStringView text);

// Whether the whole text is a number: optional blanks, an optional sign,
// digits with an optional fraction, an optional exponent, optional blanks.
// The empty text and blanks alone are not numbers.
bool isNumeric(QStringView text);

// Whether the text is a non-empty run of hexadecimal digits.
bool isHexNumber(QStringView text);

// Upper-case hexadecimal without leading zeros ("0" for zero).
QString hexUpper(unsigned value);

// Decimal text without leading zeros, spaces or sign for non-negative values.
QString decimal(long long value);

} // namespace platform
