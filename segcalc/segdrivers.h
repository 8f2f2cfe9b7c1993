// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Display driver chips and the words they take for a digit: which bit each
// segment sits on, how wide a word is and in which order its bytes go, and
// the chips that take a number and light their own font (BCD decoders,
// MAX7219's Code B).
#include "segshapes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace segcalc {

enum class Encoding {
    Segments,   // one word a digit, one bit a segment
    Transposed, // one word a segment, one bit a digit (common-anode TM1638 boards)
    Decoded,    // one number a digit, the chip's font lights it; the point in its own bit
};

struct DriverPreset {
    std::u16string_view key;
    std::u16string_view caption;
    DigitKind kind;
    Encoding encoding;
    // The bit of each segment in the kind's order, then of the point; -1
    // where the chip has none. For Decoded chips, only the point's counts.
    std::array<std::int8_t, 17> bitOf;
    int wordBits = 8;
    bool lowByteFirst = true;    // the order of a wide word's bytes on the wire
    std::span<const Mask> font;  // Decoded: what each number shows
    std::u16string_view fontChars; // Decoded: the character each number stands for
    std::u16string_view note;
};

std::span<const DriverPreset> driverPresets();
// The preset called key for this kind of digit, or for any kind when none
// is given.
const DriverPreset *driverPreset(std::u16string_view key, std::optional<DigitKind> kind = std::nullopt);

// The calculator's wiring as a preset: segment k on port line lines[k].
struct Wiring;
DriverPreset wiredPreset(const Wiring &wiring);
// 14 or 16 segments with no chip named: the segments in their own order.
DriverPreset plainPreset(DigitKind kind);

// The word that shows the glyph; none when a Decoded chip's font lacks it.
// A common-anode digit lights on a 0 bit.
std::optional<std::uint32_t> encodeWord(const DriverPreset &preset, Mask glyph, bool anode = false);
Mask decodeWord(const DriverPreset &preset, std::uint32_t word, bool anode = false);

// What a glyph is on a digit of the kind: the character of its text set,
// else its lit segments ("a b g1 dp"), else "blank".
QString describeGlyph(DigitKind kind, Mask glyph);
// The lit segments of a glyph by name ("a b g1 dp"), or "blank".
QString segmentList(DigitKind kind, Mask glyph);
// What a word shows on the preset's digit: for a decoding chip the
// character its number stands for, where it stands for one.
QString describeWord(const DriverPreset &preset, std::uint32_t word, bool anode = false);

} // namespace segcalc
