// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The glyph sets of the display font studio: what each character looks like
// on a 7-, 14- or 16-segment digit, with the forms that libraries disagree
// on as named variants.
#include "segshapes.h"

#include <optional>
#include <span>
#include <string_view>

namespace segcalc {

struct FontGlyph {
    char32_t ch;
    Mask mask;
    // A character this display cannot tell apart from `ch` (7-segment O
    // and 0), or 0. Only such pairs may share a mask.
    char32_t sameAs = 0;
};

// Another form of a glyph: the mask it takes instead of the set's own.
struct GlyphVariant {
    char32_t ch;
    Mask mask;
    std::u16string_view name;
};

struct GlyphSet {
    std::u16string_view key;      // the command line's --set word
    std::u16string_view caption;  // its name in the window
    DigitKind kind;
    std::span<const FontGlyph> glyphs;
    std::span<const GlyphVariant> variants;

    // The glyph of c, or of c in the other case where the set has only that.
    std::optional<Mask> find(char32_t c) const;
};

std::span<const GlyphSet> glyphSets();
const GlyphSet *glyphSet(std::u16string_view key);
// The set that text on a digit of this kind is written in.
const GlyphSet &textSet(DigitKind kind);

} // namespace segcalc
