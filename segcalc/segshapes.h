// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The three kinds of LED digit and their segments. A glyph is a mask of
// segments in the kind's own order (below), with the point in the bit after
// the last segment; drivers move the bits to their own places.
//   7:  a b c d e f g
//   14: a b c d e f g1 g2 h i j k l m
//   16: a1 a2 b c d1 d2 e f g1 g2 h i j k l m
// a is the top bar (a1 its left half), b and c the right side from the top,
// d the bottom bar (d1 its left half), e and f the left side from the bottom,
// g1 and g2 the left and right middle bars, h the upper-left diagonal, i the
// upper centre bar, j the upper-right diagonal, k the lower-left diagonal,
// l the lower centre bar and m the lower-right diagonal.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace segcalc {

enum class DigitKind { Seven, Fourteen, Sixteen };

using Mask = std::uint32_t;

struct DigitShape {
    DigitKind kind;
    std::span<const std::string_view> names; // the segments, point excluded
    int segments() const { return int(names.size()); }
    Mask point() const { return Mask(1) << names.size(); }
    Mask all() const { return (point() << 1) - 1; }
};

const DigitShape &shape(DigitKind kind);
// 7, 14 or 16; none for another count.
std::optional<DigitKind> kindOfSegments(int count);

namespace detail {
inline constexpr std::array<std::string_view, 7> SevenNames{"a", "b", "c", "d", "e", "f", "g"};
inline constexpr std::array<std::string_view, 14> FourteenNames{"a", "b", "c", "d", "e", "f", "g1",
                                                                "g2", "h", "i", "j", "k", "l", "m"};
inline constexpr std::array<std::string_view, 16> SixteenNames{"a1", "a2", "b", "c", "d1", "d2", "e", "f",
                                                               "g1", "g2", "h", "i", "j", "k", "l", "m"};

template <std::size_t N>
constexpr Mask parse(std::string_view text, const std::array<std::string_view, N> &names)
{
    Mask mask = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        bool known = word.empty();
        if (word == "dp") {
            mask |= Mask(1) << N;
            known = true;
        }
        for (std::size_t i = 0; i < N && !known; ++i)
            if (names[i] == word) {
                mask |= Mask(1) << i;
                known = true;
            }
        if (!known)
            throw "unknown segment name"; // a compile-time error in a constant table
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return mask;
}
} // namespace detail

// A mask from segment names parted by spaces ("a b g1 dp"), for constant tables.
constexpr Mask seven(std::string_view names) { return detail::parse(names, detail::SevenNames); }
constexpr Mask fourteen(std::string_view names) { return detail::parse(names, detail::FourteenNames); }
constexpr Mask sixteen(std::string_view names) { return detail::parse(names, detail::SixteenNames); }

} // namespace segcalc
