// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A digit's wiring to its port and the bytes it gives: segments a..g and the
// decimal point (segment bits 0..7 of a mask) each on one port line, lit on a
// 1 (common cathode) or on a 0 (common anode). Shared by the calculator's
// copies, the re-map dialog and the command line.
#include "segments.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace segcalc {

// lines[k] is the port line of segment k; always a permutation of 0..7.
struct Wiring {
    std::array<int, SegmentCount> lines{0, 1, 2, 3, 4, 5, 6, 7};
    Polarity polarity = Polarity::CommonCathode;
    bool operator==(const Wiring &) const = default;
};

// The wiring the editor holds.
Wiring wiringOf(const SegmentModel &model);

// Eight digits, the lines of a, b, c, d, e, f, g and dp in that order
// ("01234567" is the design wiring); none unless they form a permutation.
std::optional<std::array<int, SegmentCount>> parseLines(const QString &text);
QString linesText(const std::array<int, SegmentCount> &lines);

std::uint8_t encode(std::uint8_t mask, const Wiring &w);
std::uint8_t decode(std::uint8_t byte, const Wiring &w);
// The byte that shows on `to` what `byte` shows on `from`.
std::uint8_t remap(std::uint8_t byte, const Wiring &from, const Wiring &to);

// The 24 glyphs: the ten digits, then the fourteen letters.
struct Glyph {
    char32_t name;
    std::uint8_t mask;
};
const std::array<Glyph, 24> &glyphs();
std::optional<std::uint8_t> glyphMask(char32_t name);

// What a mask shows: its glyph ("0", "A", "b."), else its lit segments
// ("a b g dp"), else "blank".
QString describe(std::uint8_t mask);

// A glyph string ("0123", "A.b") as masks, each glyph optionally followed by
// "." for the point; none, with `fault` set, at an unknown character.
std::optional<std::vector<std::uint8_t>> parseGlyphs(const QString &text, QString *fault);

// The masks of the digits 0..9 with the point lit or not.
std::vector<std::uint8_t> digitMasks(bool point);

} // namespace segcalc
