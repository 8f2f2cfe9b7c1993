// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segfonts.h"

#include "wiring.h"

#include <algorithm>
#include <array>
#include <vector>

namespace segcalc {

namespace {

using G = FontGlyph;

// What text needs besides the calculator's 24 glyphs, which come first.
constexpr auto SevenExtra = std::to_array<G>({
    {U'o', seven("c d e g")}, {U'r', seven("e g")}, {U't', seven("d e f g")}, {U'u', seven("c d e")},
    {U'U', seven("b c d e f")}, {U'y', seven("b c d f g")}, {U'I', seven("e f")}, {U'J', seven("b c d e")},
    {U'G', seven("a c d e f")}, {U'i', seven("c")}, {U'-', seven("g")}, {U'_', seven("d")}, {U' ', 0},
    {U'=', seven("d g")}, {U'?', seven("a b e g")}, {U'°', seven("a b f g")},
    {U'O', seven("a b c d e f"), U'0'}, {U'S', seven("a c d f g"), U'5'}, {U'P', seven("a b e f g"), U'p'},
    {U'Y', seven("b c d f g"), U'y'}, {U'g', seven("a b c d f g"), U'9'}, {U'Z', seven("a b d e g"), U'2'},
});

const std::vector<G> &sevenText()
{
    static const std::vector<G> text = [] {
        std::vector<G> out;
        for (const Glyph &g : glyphs())
            out.push_back({g.name, g.mask});
        out.insert(out.end(), SevenExtra.begin(), SevenExtra.end());
        return out;
    }();
    return text;
}

constexpr auto SevenVariants = std::to_array<GlyphVariant>({
    {U'6', seven("c d e f g"), u"6 无上横（与 b 同形）"},
    {U'7', seven("a b c f"), u"7 带左上竖"},
    {U'9', seven("a b c f g"), u"9 无下横（与 q 同形）"},
});

// Printable ASCII on 14 segments.
constexpr auto FourteenAscii = std::to_array<G>({
    {U' ', 0}, {U'!', fourteen("b c dp")}, {U'"', fourteen("f i")}, {U'#', fourteen("b c d g1 g2 i l")},
    {U'$', fourteen("a c d f g1 g2 i l")}, {U'%', fourteen("c f j k")}, {U'&', fourteen("a c d e g1 h j m")},
    {U'\'', fourteen("j")}, {U'(', fourteen("j m")}, {U')', fourteen("h k")}, {U'*', fourteen("g1 g2 h i j k l m")},
    {U'+', fourteen("g1 g2 i l")}, {U',', fourteen("k")}, {U'-', fourteen("g1 g2")}, {U'.', fourteen("dp")},
    {U'/', fourteen("j k")},
    {U'0', fourteen("a b c d e f j k")}, {U'1', fourteen("b c")}, {U'2', fourteen("a b d e g1 g2")},
    {U'3', fourteen("a b c d g2")}, {U'4', fourteen("b c f g1 g2")}, {U'5', fourteen("a c d f g1 g2")},
    {U'6', fourteen("a c d e f g1 g2")}, {U'7', fourteen("a b c")}, {U'8', fourteen("a b c d e f g1 g2")},
    {U'9', fourteen("a b c d f g1 g2")},
    {U':', fourteen("i l")}, {U';', fourteen("i k")}, {U'<', fourteen("g1 j m")}, {U'=', fourteen("d g1 g2")},
    {U'>', fourteen("g2 h k")}, {U'?', fourteen("a b g2 l")}, {U'@', fourteen("a b d e f g2 i")},
    {U'A', fourteen("a b c e f g1 g2")}, {U'B', fourteen("a b c d g2 i l")}, {U'C', fourteen("a d e f")},
    {U'D', fourteen("a b c d i l")}, {U'E', fourteen("a d e f g1")}, {U'F', fourteen("a e f g1")},
    {U'G', fourteen("a c d e f g2")}, {U'H', fourteen("b c e f g1 g2")}, {U'I', fourteen("a d i l")},
    {U'J', fourteen("b c d e")}, {U'K', fourteen("e f g1 j m")}, {U'L', fourteen("d e f")},
    {U'M', fourteen("b c e f h j")}, {U'N', fourteen("b c e f h m")}, {U'O', fourteen("a b c d e f")},
    {U'P', fourteen("a b e f g1 g2")}, {U'Q', fourteen("a b c d e f m")}, {U'R', fourteen("a b e f g1 g2 m")},
    {U'S', fourteen("a c d g2 h")}, {U'T', fourteen("a i l")}, {U'U', fourteen("b c d e f")},
    {U'V', fourteen("e f j k")}, {U'W', fourteen("b c e f k m")}, {U'X', fourteen("h j k m")},
    {U'Y', fourteen("h j l")}, {U'Z', fourteen("a d j k")},
    {U'[', fourteen("a d e f"), U'C'}, {U'\\', fourteen("h m")}, {U']', fourteen("a b c d")}, {U'^', fourteen("k m")},
    {U'_', fourteen("d")}, {U'`', fourteen("h")},
    {U'a', fourteen("d e g1 l")}, {U'b', fourteen("d e f g1 l")}, {U'c', fourteen("d e g1 g2")},
    {U'd', fourteen("b c d g2 l")}, {U'e', fourteen("d e g1 k")}, {U'f', fourteen("g1 g2 j l")},
    {U'g', fourteen("a b c d f g1 g2"), U'9'}, {U'h', fourteen("e f g1 l")}, {U'i', fourteen("l")},
    {U'j', fourteen("b c d")}, {U'k', fourteen("i j l m")}, {U'l', fourteen("e f")}, {U'm', fourteen("c e g1 g2 l")},
    {U'n', fourteen("e g1 l")}, {U'o', fourteen("c d e g1 g2")}, {U'p', fourteen("a b e f g1 g2"), U'P'},
    {U'q', fourteen("a b c f g1 g2")}, {U'r', fourteen("e g1")}, {U's', fourteen("d g2 m")},
    {U't', fourteen("d e f g1")}, {U'u', fourteen("c d e")}, {U'v', fourteen("e k")}, {U'w', fourteen("c e k m")},
    {U'x', fourteen("g1 g2 k m")}, {U'y', fourteen("b c d g2 i")}, {U'z', fourteen("d g1 k")},
    {U'{', fourteen("a d g1 h k")}, {U'|', fourteen("e f"), U'l'}, {U'}', fourteen("a d g2 j m")},
    {U'~', fourteen("g1 j")},
});

constexpr auto FourteenVariants = std::to_array<GlyphVariant>({
    {U'0', fourteen("a b c d e f"), u"0 无斜线（与 O 同形）"},
    {U'1', fourteen("b c j"), u"1 带左上斜"},
    {U'6', fourteen("c d e f g1 g2"), u"6 无上横"},
    {U'7', fourteen("a b c f"), u"7 带左上竖"},
    {U'7', fourteen("a j l"), u"7 斜笔"},
    {U'9', fourteen("a b c f g1 g2"), u"9 无下横（与 q 同形）"},
});

// 16 segments: the 14-segment forms with the top and bottom bars split.
constexpr Mask split(Mask m)
{
    // 14: a b c d e f g1 g2 h i j k l m dp -> 16: a1 a2 b c d1 d2 e f g1 g2 h i j k l m dp
    Mask out = 0;
    if (m & 1)
        out |= 0x3;                // a -> a1 a2
    out |= (m & 0x6) << 1;         // b c
    if (m & 0x8)
        out |= 0x30;               // d -> d1 d2
    out |= (m & 0x7FF0) << 2;      // e .. m and the point
    return out;
}

constexpr std::array<G, FourteenAscii.size()> makeSixteen()
{
    std::array<G, FourteenAscii.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {FourteenAscii[i].ch, split(FourteenAscii[i].mask), FourteenAscii[i].sameAs};
    return out;
}
constexpr auto SixteenAscii = makeSixteen();
static_assert(split(fourteen("a d dp")) == sixteen("a1 a2 d1 d2 dp"));
static_assert(split(fourteen("b c e m")) == sixteen("b c e m"));

constexpr std::array<GlyphVariant, FourteenVariants.size()> makeSixteenVariants()
{
    std::array<GlyphVariant, FourteenVariants.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {FourteenVariants[i].ch, split(FourteenVariants[i].mask), FourteenVariants[i].name};
    return out;
}
constexpr auto SixteenVariants = makeSixteenVariants();

// Digits and the hex letters A b C d E F, in value order.
std::vector<G> sevenHex()
{
    std::vector<G> out(sevenText().begin(), sevenText().begin() + 10);
    for (const char32_t c : {U'A', U'b', U'C', U'd', U'E', U'F'})
        out.push_back(*std::find_if(sevenText().begin(), sevenText().end(), [c](const G &g) { return g.ch == c; }));
    return out;
}

const std::vector<GlyphSet> &sets()
{
    static const std::vector<G> hex = sevenHex();
    static const std::vector<GlyphSet> all{
        {u"digits", u"数字 0-9", DigitKind::Seven, std::span(sevenText()).first(10), SevenVariants},
        {u"hex", u"十六进制 0-F", DigitKind::Seven, hex, SevenVariants},
        {u"calculator", u"计算器的 24 个字形", DigitKind::Seven, std::span(sevenText()).first(24), SevenVariants},
        {u"text7", u"7 段文字", DigitKind::Seven, sevenText(), SevenVariants},
        {u"ascii14", u"14 段 ASCII", DigitKind::Fourteen, FourteenAscii, FourteenVariants},
        {u"ascii16", u"16 段 ASCII", DigitKind::Sixteen, SixteenAscii, SixteenVariants},
    };
    return all;
}

char32_t otherCase(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 32;
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    return 0;
}

} // namespace

std::optional<Mask> GlyphSet::find(char32_t c) const
{
    for (const char32_t wanted : {c, otherCase(c)}) {
        const auto it = std::find_if(glyphs.begin(), glyphs.end(), [&](const FontGlyph &g) { return g.ch == wanted; });
        if (wanted && it != glyphs.end())
            return it->mask;
    }
    return std::nullopt;
}

std::span<const GlyphSet> glyphSets() { return sets(); }

const GlyphSet *glyphSet(std::u16string_view key)
{
    const auto it = std::find_if(sets().begin(), sets().end(), [&](const GlyphSet &s) { return s.key == key; });
    return it == sets().end() ? nullptr : &*it;
}

const GlyphSet &textSet(DigitKind kind)
{
    switch (kind) {
    case DigitKind::Fourteen: return sets()[4];
    case DigitKind::Sixteen: return sets()[5];
    default: return sets()[3];
    }
}

} // namespace segcalc
