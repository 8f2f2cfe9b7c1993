// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "wiring.h"

#include "glyphs.h"

#include <QStringList>

namespace segcalc {

namespace {

constexpr std::uint8_t PointBit = 1u << DecimalPoint;

constexpr std::array<Glyph, 24> makeGlyphs()
{
    std::array<Glyph, 24> out{};
    for (std::size_t i = 0; i < DigitMasks.size(); ++i)
        out[i] = {char32_t(U'0' + i), DigitMasks[i]};
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        // The title ends in the letter itself ("字母:A").
        const char16_t *t = Letters[i].title;
        while (t[1])
            ++t;
        out[DigitMasks.size() + i] = {char32_t(*t), Letters[i].mask};
    }
    return out;
}

constexpr std::array<Glyph, 24> Glyphs = makeGlyphs();

constexpr bool glyphsDistinct()
{
    for (std::size_t i = 0; i < Glyphs.size(); ++i)
        for (std::size_t j = i + 1; j < Glyphs.size(); ++j)
            if (Glyphs[i].mask == Glyphs[j].mask || Glyphs[i].name == Glyphs[j].name)
                return false;
    return true;
}
// A byte names at most one glyph only while no two share a pattern.
static_assert(glyphsDistinct());

} // namespace

Wiring wiringOf(const SegmentModel &model)
{
    Wiring w;
    for (int k = 0; k < SegmentCount; ++k)
        w.lines[k] = model.line(k);
    w.polarity = model.polarity();
    return w;
}

std::optional<std::array<int, SegmentCount>> parseLines(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != SegmentCount)
        return std::nullopt;
    std::array<int, SegmentCount> lines{};
    unsigned seen = 0;
    for (int k = 0; k < SegmentCount; ++k) {
        const int n = t[k].unicode() - u'0';
        if (n < 0 || n >= SegmentCount || (seen >> n) & 1)
            return std::nullopt;
        seen |= 1u << n;
        lines[k] = n;
    }
    return lines;
}

QString linesText(const std::array<int, SegmentCount> &lines)
{
    QString out;
    for (int n : lines)
        out += QChar(u'0' + n);
    return out;
}

std::uint8_t encode(std::uint8_t mask, const Wiring &w)
{
    unsigned byte = 0;
    for (int k = 0; k < SegmentCount; ++k)
        if ((mask >> k) & 1)
            byte |= 1u << w.lines[k];
    return std::uint8_t(w.polarity == Polarity::CommonAnode ? ~byte : byte);
}

std::uint8_t decode(std::uint8_t byte, const Wiring &w)
{
    const unsigned lit = w.polarity == Polarity::CommonAnode ? std::uint8_t(~byte) : byte;
    unsigned mask = 0;
    for (int k = 0; k < SegmentCount; ++k)
        if ((lit >> w.lines[k]) & 1)
            mask |= 1u << k;
    return std::uint8_t(mask);
}

std::uint8_t remap(std::uint8_t byte, const Wiring &from, const Wiring &to)
{
    return encode(decode(byte, from), to);
}

const std::array<Glyph, 24> &glyphs() { return Glyphs; }

std::optional<std::uint8_t> glyphMask(char32_t name)
{
    for (const Glyph &g : Glyphs)
        if (g.name == name)
            return g.mask;
    return std::nullopt;
}

QString describe(std::uint8_t mask)
{
    const std::uint8_t bars = mask & ~PointBit;
    for (const Glyph &g : Glyphs) {
        if (g.mask == bars) {
            QString out = QString::fromUcs4(&g.name, 1);
            if (mask & PointBit)
                out += u'.';
            return out;
        }
    }
    if (mask == 0)
        return QStringLiteral("blank");
    static const std::array<const char *, SegmentCount> names = {"a", "b", "c", "d", "e", "f", "g", "dp"};
    QStringList lit;
    for (int k = 0; k < SegmentCount; ++k)
        if ((mask >> k) & 1)
            lit << QLatin1String(names[k]);
    return lit.join(u' ');
}

std::optional<std::vector<std::uint8_t>> parseGlyphs(const QString &text, QString *fault)
{
    std::vector<std::uint8_t> out;
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const std::optional<std::uint8_t> mask = glyphMask(chars[i]);
        if (!mask) {
            const char32_t c = chars[i];
            *fault = QStringLiteral("不认识的字形: ") + QString::fromUcs4(&c, 1);
            return std::nullopt;
        }
        std::uint8_t m = *mask;
        if (i + 1 < chars.size() && chars[i + 1] == U'.') {
            m |= PointBit;
            ++i;
        }
        out.push_back(m);
    }
    return out;
}

std::vector<std::uint8_t> digitMasks(bool point)
{
    std::vector<std::uint8_t> out;
    for (std::uint8_t m : DigitMasks)
        out.push_back(point ? std::uint8_t(m | PointBit) : m);
    return out;
}

} // namespace segcalc
