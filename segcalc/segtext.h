// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A string on a multi-digit module: its glyphs in display order (points
// merged into the digit before them), then the words in the order the wire
// carries them, for one frame or for a scrolling or blinking text.
#include "segdrivers.h"
#include "segfonts.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace segcalc {

enum class Align { Left, Right };

struct TextLayout {
    std::vector<Mask> digits;          // display order, leftmost first
    std::vector<qsizetype> unknown;    // positions in the text the set cannot show
    bool tooLong = false;              // more glyphs than digits: the rest cut off
};

// The glyphs of text on `count` digits (0: as many as the text needs). A
// "." lights the point of the glyph before it, or takes a digit of its own
// after another point or at the start. Unknown characters show blank.
TextLayout layoutText(QStringView text, const GlyphSet &set, int count, Align align);

// Which display digit (0 = leftmost) each position on the wire drives, e.g.
// "210543"; none unless it is a permutation of 0 … count-1.
std::optional<std::vector<int>> parseOrder(const QString &text, int count);

// The words to send for digits in display order: one a wire position, or for
// a transposed chip one a segment (the point last) with the digit of wire
// position i in bit i. None when a decoding chip cannot show a glyph; then
// `missing` holds that digit.
struct WireWords {
    std::vector<std::uint32_t> words;
    std::optional<int> missing;
    // A transposed chip holds one digit a bit of its word: more digits than
    // that fit nowhere, and then there are no words.
    bool tooManyDigits = false;
};
WireWords wireWords(const DriverPreset &preset, const std::vector<Mask> &digits, const std::vector<int> &order,
                    bool anode = false);

// Words as bytes: each word in preset.wordBits / 8 bytes in the preset's order.
std::vector<std::uint8_t> wireBytes(const DriverPreset &preset, const std::vector<std::uint32_t> &words,
                                    std::optional<bool> lowByteFirst = std::nullopt);

// The frames of a text that scrolls in from the right and out to the left
// one digit a frame, or that blinks (the text, then all blank).
std::vector<std::vector<Mask>> scrollFrames(const std::vector<Mask> &text, int count);
std::vector<std::vector<Mask>> blinkFrames(const std::vector<Mask> &text);

} // namespace segcalc
