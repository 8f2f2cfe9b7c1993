// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segdrivers.h"

#include "segfonts.h"
#include "wiring.h"

#include <QStringList>

#include <algorithm>

namespace segcalc {

namespace {

using Bits = std::array<std::int8_t, 17>;

// a = bit 0 … g = bit 6, the point in bit 7.
constexpr Bits Ascending{0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// MAX7219 without decoding: the point in bit 7, a in bit 6 … g in bit 0.
constexpr Bits Max7219{6, 5, 4, 3, 2, 1, 0, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// HT16K33 14-segment backpacks: a … m in bits 0 … 13, the point in bit 14.
constexpr Bits Ht16k33Alpha{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1, -1};
// A decoding chip: only the point is a bit of its own.
constexpr Bits PointInBit7{-1, -1, -1, -1, -1, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// MAX7219 Code B: 0-9, -, E, H, L, P, blank.
constexpr std::array<Mask, 16> CodeB{
    seven("a b c d e f"), seven("b c"), seven("a b d e g"), seven("a b c d g"), seven("b c f g"),
    seven("a c d f g"), seven("a c d e f g"), seven("a b c"), seven("a b c d e f g"), seven("a b c d f g"),
    seven("g"), seven("a d e f g"), seven("b c e f g"), seven("d e f"), seven("a b e f g"), 0,
};
// CD4511: 6 and 9 without their tails; 10 to 15 blank.
constexpr std::array<Mask, 16> Cd4511{
    seven("a b c d e f"), seven("b c"), seven("a b d e g"), seven("a b c d g"), seven("b c f g"),
    seven("a c d f g"), seven("c d e f g"), seven("a b c"), seven("a b c d e f g"), seven("a b c f g"),
    0, 0, 0, 0, 0, 0,
};
// 74LS47: 6 and 9 without their tails; 10 to 14 the chip's own marks, 15 blank.
constexpr std::array<Mask, 16> Ls47{
    seven("a b c d e f"), seven("b c"), seven("a b d e g"), seven("a b c d g"), seven("b c f g"),
    seven("a c d f g"), seven("c d e f g"), seven("a b c"), seven("a b c d e f g"), seven("a b c f g"),
    seven("d e g"), seven("c d g"), seven("b f g"), seven("a d f g"), seven("d e f g"), 0,
};

const auto Presets = std::to_array<DriverPreset>({
    {u"tm1637", u"TM1637", DigitKind::Seven, Encoding::Segments, Ascending, 8, true, {}, {},
     u"a = 位 0 … g = 位 6，点或冒号 = 位 7"},
    {u"tm1650", u"TM1650", DigitKind::Seven, Encoding::Segments, Ascending, 8, true, {}, {},
     u"a = 位 0 … g = 位 6，点 = 位 7"},
    {u"tm1638", u"TM1638", DigitKind::Seven, Encoding::Segments, Ascending, 8, true, {}, {},
     u"每位一个寄存器：a = 位 0 … g = 位 6，点 = 位 7"},
    {u"tm1638-ca", u"TM1638 共阳板", DigitKind::Seven, Encoding::Transposed, Ascending, 8, true, {}, {},
     u"每段一个寄存器（a 到点），每位数字一位：第 1 位数字 = 位 0"},
    {u"max7219", u"MAX7219 不译码", DigitKind::Seven, Encoding::Segments, Max7219, 8, true, {}, {},
     u"点 = 位 7，a = 位 6 … g = 位 0"},
    {u"max7219-codeb", u"MAX7219 Code B 译码", DigitKind::Seven, Encoding::Decoded, PointInBit7, 8, true, CodeB, u"0123456789-EHLP ",
     u"0-9、-、E、H、L、P、空白为 0-15，点 = 位 7"},
    {u"ht16k33", u"HT16K33 7 段背板", DigitKind::Seven, Encoding::Segments, Ascending, 8, true, {}, {},
     u"a = 位 0 … g = 位 6，点 = 位 7；4 位背板的冒号在第 3 个位置的位 1"},
    {u"ht16k33", u"HT16K33 14 段背板", DigitKind::Fourteen, Encoding::Segments, Ht16k33Alpha, 16, true, {}, {},
     u"a … m = 位 0 … 13，点 = 位 14；16 位的字，先发低字节"},
    {u"74hc595", u"74HC595", DigitKind::Seven, Encoding::Segments, Ascending, 8, true, {}, {},
     u"QA = a … QG = g，QH = 点；级联时最后移入的字节在第一片"},
    {u"cd4511", u"CD4511 BCD 译码", DigitKind::Seven, Encoding::Decoded, PointInBit7, 8, true, Cd4511, u"0123456789",
     u"BCD 输入 0-9；6、9 无尾，10-15 全灭；点另接（这里记为位 7）"},
    {u"74ls47", u"74LS47 BCD 译码", DigitKind::Seven, Encoding::Decoded, PointInBit7, 8, true, Ls47, u"0123456789",
     u"BCD 输入 0-9；6、9 无尾，10-14 为芯片自带的符号，15 全灭；共阳；点另接（位 7）"},
});

// The number that shows the glyph: its own pattern in the chip's font, or
// the character it stands for in the text set (a 6 with its tail is still
// the 6 of a decoder that draws it without).
std::optional<std::uint32_t> decodedValue(const DriverPreset &preset, Mask body)
{
    for (std::size_t v = 0; v < preset.font.size(); ++v) {
        const bool sameChar = v < preset.fontChars.size() && textSet(preset.kind).find(preset.fontChars[v]) == body;
        if (preset.font[v] == body || sameChar)
            return std::uint32_t(v);
    }
    return std::nullopt;
}

} // namespace

std::span<const DriverPreset> driverPresets() { return Presets; }

// The calculator's wiring as a preset: segment k on port line lines[k].
DriverPreset wiredPreset(const Wiring &w)
{
    DriverPreset p{u"wiring", u"", DigitKind::Seven, Encoding::Segments, {}, 8, true, {}, {}, {}};
    p.bitOf.fill(-1);
    for (int k = 0; k < SegmentCount; ++k)
        p.bitOf[std::size_t(k)] = std::int8_t(w.lines[std::size_t(k)]);
    return p;
}

// 14 or 16 segments with no chip named: the segments in their own order.
DriverPreset plainPreset(DigitKind kind)
{
    DriverPreset p{u"plain", u"", kind, Encoding::Segments, {}, kind == DigitKind::Sixteen ? 32 : 16, true, {}, {}, {}};
    p.bitOf.fill(-1);
    for (int k = 0; k <= shape(kind).segments(); ++k)
        p.bitOf[std::size_t(k)] = std::int8_t(k);
    return p;
}


const DriverPreset *driverPreset(std::u16string_view key, std::optional<DigitKind> kind)
{
    const auto it = std::find_if(Presets.begin(), Presets.end(), [&](const DriverPreset &p) {
        return p.key == key && (!kind || p.kind == *kind);
    });
    return it == Presets.end() ? nullptr : &*it;
}

std::optional<std::uint32_t> encodeWord(const DriverPreset &preset, Mask glyph, bool anode)
{
    const DigitShape &s = shape(preset.kind);
    const std::uint32_t all = preset.wordBits >= 32 ? ~0u : (1u << preset.wordBits) - 1;
    std::uint32_t word = 0;
    if (preset.encoding == Encoding::Decoded) {
        const std::optional<std::uint32_t> value = decodedValue(preset, glyph & ~s.point());
        if (!value)
            return std::nullopt;
        word = *value;
        if ((glyph & s.point()) && preset.bitOf[s.segments()] >= 0)
            word |= 1u << preset.bitOf[s.segments()];
        return word;
    }
    for (int k = 0; k <= s.segments(); ++k)
        if ((glyph >> k) & 1 && preset.bitOf[k] >= 0)
            word |= 1u << preset.bitOf[k];
    return anode ? ~word & all : word;
}

Mask decodeWord(const DriverPreset &preset, std::uint32_t word, bool anode)
{
    const DigitShape &s = shape(preset.kind);
    if (preset.encoding == Encoding::Decoded) {
        const int pointBit = preset.bitOf[s.segments()];
        const bool point = pointBit >= 0 && (word >> pointBit) & 1;
        const std::uint32_t value = word & 0x0F;
        return preset.font[value] | (point ? s.point() : 0);
    }
    if (anode)
        word = ~word;
    Mask glyph = 0;
    for (int k = 0; k <= s.segments(); ++k)
        if (preset.bitOf[k] >= 0 && (word >> preset.bitOf[k]) & 1)
            glyph |= Mask(1) << k;
    return glyph;
}

QString describeGlyph(DigitKind kind, Mask glyph)
{
    const DigitShape &s = shape(kind);
    const GlyphSet &set = textSet(kind);
    const Mask body = glyph & ~s.point();
    const QString point = glyph & s.point() ? QStringLiteral(".") : QString();
    for (const FontGlyph &g : set.glyphs)
        if (g.mask == body && !g.sameAs && g.ch != U' ' && g.ch != U'.')
            return QString::fromUcs4(&g.ch, 1) + point;
    return segmentList(kind, glyph);
}

QString segmentList(DigitKind kind, Mask glyph)
{
    const DigitShape &s = shape(kind);
    if (glyph == 0)
        return QStringLiteral("blank");
    QStringList lit;
    for (int k = 0; k < s.segments(); ++k)
        if ((glyph >> k) & 1)
            lit << QString::fromLatin1(s.names[std::size_t(k)].data(), qsizetype(s.names[std::size_t(k)].size()));
    if (glyph & s.point())
        lit << QStringLiteral("dp");
    return lit.join(u' ');
}

} // namespace segcalc

namespace segcalc {

QString describeWord(const DriverPreset &preset, std::uint32_t word, bool anode)
{
    const Mask glyph = decodeWord(preset, word, anode);
    const std::size_t value = word & 0x0F;
    if (preset.encoding != Encoding::Decoded || value >= preset.fontChars.size() || preset.fontChars[value] == u' ')
        return describeGlyph(preset.kind, glyph);
    const Mask point = glyph & shape(preset.kind).point();
    return describeGlyph(preset.kind, textSet(preset.kind).find(preset.fontChars[value]).value_or(0) | point);
}

} // namespace segcalc
