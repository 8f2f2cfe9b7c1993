// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segtext.h"

#include <QList>

#include <algorithm>

namespace segcalc {

TextLayout layoutText(QStringView text, const GlyphSet &set, int count, Align align)
{
    TextLayout out;
    const Mask point = shape(set.kind).point();
    bool pointTaken = true; // a point at the start takes a digit of its own
    const QList<uint> chars = text.toUcs4();
    qsizetype position = 0;
    for (const uint c : chars) {
        if (c == U'.' && !pointTaken && !out.digits.empty()) {
            out.digits.back() |= point;
            pointTaken = true;
        } else if (c == U'.') {
            out.digits.push_back(point);
        } else {
            const std::optional<Mask> m = set.find(char32_t(c));
            if (!m)
                out.unknown.push_back(position);
            out.digits.push_back(m.value_or(0));
            pointTaken = false;
        }
        position += c > 0xFFFF ? 2 : 1;
    }
    if (count <= 0)
        return out;
    const std::size_t n = std::size_t(count);
    if (out.digits.size() > n) {
        out.tooLong = true;
        out.digits.resize(n);
    }
    const std::size_t pad = n - out.digits.size();
    out.digits.insert(align == Align::Right ? out.digits.begin() : out.digits.end(), pad, 0);
    return out;
}

std::optional<std::vector<int>> parseOrder(const QString &text, int count)
{
    if (text.size() != count || count > 36)
        return std::nullopt;
    std::vector<int> order;
    std::vector<bool> seen(std::size_t(count), false);
    for (const QChar c : text) {
        const int d = c.isDigit() ? c.digitValue() : c.isLetter() ? c.toLower().unicode() - u'a' + 10 : -1;
        if (d < 0 || d >= count || seen[std::size_t(d)])
            return std::nullopt;
        seen[std::size_t(d)] = true;
        order.push_back(d);
    }
    return order;
}

WireWords wireWords(const DriverPreset &preset, const std::vector<Mask> &digits, const std::vector<int> &order,
                    bool anode)
{
    WireWords out;
    std::vector<Mask> onWire;
    for (std::size_t i = 0; i < digits.size(); ++i)
        onWire.push_back(digits[i < order.size() ? std::size_t(order[i]) : i]);
    if (preset.encoding != Encoding::Transposed) {
        for (std::size_t i = 0; i < onWire.size(); ++i) {
            const std::optional<std::uint32_t> w = encodeWord(preset, onWire[i], anode);
            if (!w) {
                out.missing = i < order.size() ? order[i] : int(i);
                return out;
            }
            out.words.push_back(*w);
        }
        return out;
    }
    if (onWire.size() > std::size_t(preset.wordBits)) {
        out.tooManyDigits = true;
        return out;
    }
    const DigitShape &s = shape(preset.kind);
    for (int k = 0; k <= s.segments(); ++k) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < onWire.size(); ++i)
            if ((onWire[i] >> k) & 1)
                word |= 1u << i;
        out.words.push_back(word);
    }
    return out;
}

std::vector<std::uint8_t> wireBytes(const DriverPreset &preset, const std::vector<std::uint32_t> &words,
                                    std::optional<bool> lowByteFirst)
{
    const int bytes = std::max(1, preset.wordBits / 8);
    const bool low = lowByteFirst.value_or(preset.lowByteFirst);
    std::vector<std::uint8_t> out;
    for (const std::uint32_t w : words)
        for (int b = 0; b < bytes; ++b)
            out.push_back(std::uint8_t(w >> (8 * (low ? b : bytes - 1 - b))));
    return out;
}

std::vector<std::vector<Mask>> scrollFrames(const std::vector<Mask> &text, int count)
{
    const std::size_t n = std::size_t(std::max(count, 1));
    std::vector<Mask> strip(n, 0);
    strip.insert(strip.end(), text.begin(), text.end());
    strip.insert(strip.end(), n, 0);
    std::vector<std::vector<Mask>> frames;
    for (std::size_t start = 1; start + n < strip.size(); ++start)
        frames.emplace_back(strip.begin() + std::ptrdiff_t(start), strip.begin() + std::ptrdiff_t(start + n));
    return frames;
}

std::vector<std::vector<Mask>> blinkFrames(const std::vector<Mask> &text)
{
    return {text, std::vector<Mask>(text.size(), 0)};
}

} // namespace segcalc
