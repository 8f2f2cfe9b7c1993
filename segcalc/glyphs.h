// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The ready-made patterns of the calculator: ten digits and fourteen letters.
// A pattern is a mask of segments a..g (bit 0 is a); it never holds the
// decimal point.
#include <QString>
#include <array>
#include <cstdint>

namespace segcalc {

class SegmentModel;

struct Letter {
    const char16_t *listText;
    const char16_t *title; // without the point mark
    std::uint8_t mask;
};

namespace seg {
inline constexpr std::uint8_t a = 1, b = 2, c = 4, d = 8, e = 16, f = 32, g = 64;
}

inline constexpr std::array<std::uint8_t, 10> DigitMasks = {
    seg::a | seg::b | seg::c | seg::d | seg::e | seg::f,          // 0
    seg::b | seg::c,                                              // 1
    seg::a | seg::b | seg::d | seg::e | seg::g,                   // 2
    seg::a | seg::b | seg::c | seg::d | seg::g,                   // 3
    seg::b | seg::c | seg::f | seg::g,                            // 4
    seg::a | seg::c | seg::d | seg::f | seg::g,                   // 5
    seg::a | seg::c | seg::d | seg::e | seg::f | seg::g,          // 6
    seg::a | seg::b | seg::c,                                     // 7
    seg::a | seg::b | seg::c | seg::d | seg::e | seg::f | seg::g, // 8
    seg::a | seg::b | seg::c | seg::d | seg::f | seg::g,          // 9
};

inline constexpr std::array<Letter, 14> Letters = {{
    {u"字母:大写 A", u"字母:A", seg::a | seg::b | seg::c | seg::e | seg::f | seg::g},
    {u"字母:大写 C", u"字母:C", seg::a | seg::d | seg::e | seg::f},
    {u"字母:大写 E", u"字母:E", seg::a | seg::d | seg::e | seg::f | seg::g},
    {u"字母:大写 F", u"字母:F", seg::a | seg::e | seg::f | seg::g},
    {u"字母:大写 H", u"字母:H", seg::b | seg::c | seg::e | seg::f | seg::g},
    {u"字母:大写 L", u"字母:L", seg::d | seg::e | seg::f},
    {u"字母:小写 b", u"字母:b", seg::c | seg::d | seg::e | seg::f | seg::g},
    {u"字母:小写 c", u"字母:c", seg::d | seg::e | seg::g},
    {u"字母:小写 d", u"字母:d", seg::b | seg::c | seg::d | seg::e | seg::g},
    {u"字母:小写 e", u"字母:e", seg::a | seg::b | seg::d | seg::e | seg::f | seg::g},
    {u"字母:小写 h", u"字母:h", seg::c | seg::e | seg::f | seg::g},
    {u"字母:小写 n", u"字母:n", seg::c | seg::e | seg::g},
    {u"字母:小写 p", u"字母:p", seg::a | seg::b | seg::e | seg::f | seg::g},
    {u"字母:小写 q", u"字母:q", seg::a | seg::b | seg::c | seg::f | seg::g},
}};

// Lights digit i (0..9) on segments a..g; other values change nothing.
void SuJu(SegmentModel &model, int i);
// Lights letter i (0..13) and names it in the code title, with the point
// form when the decimal point is lit; other values change nothing.
void ZiMu(SegmentModel &model, int i);

// The entries of the digit list, "数字:0" to "数字:9".
QString digitListText(int i);

// The two C declarations of the digit table for the model's polarity, wiring
// and decimal point. Leaves the model showing digit 9.
QString autoTable(SegmentModel &model);

} // namespace segcalc
