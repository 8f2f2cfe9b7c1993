// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The display font studio's string encoder and its table reader with a
// driver preset, fed any text: a string on any module goes to words that
// read back to its glyphs, and any table reads back to glyphs that encode
// to the same words.
#include "fuzzcheck.h"

#include "dialects.h"
#include "segdrivers.h"
#include "segtext.h"

#include <QString>

#include <numeric>

using namespace segcalc;
using fuzz::require;

namespace {

std::vector<int> orderOf(std::uint8_t draw, int count)
{
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (count > 1)
        std::rotate(order.begin(), order.begin() + draw % count, order.end());
    if (draw & 0x80)
        std::reverse(order.begin(), order.end());
    return order;
}

void checkString(const DriverPreset &p, bool anode, const QString &text, int count, const std::vector<int> &order,
                 Align align)
{
    const TextLayout t = layoutText(text, textSet(p.kind), count, align);
    require(count == 0 || t.digits.size() == std::size_t(count), "the layout fills the module");
    for (qsizetype u : t.unknown)
        require(u >= 0 && u < text.size(), "unknown characters lie in the text");
    const WireWords w = wireWords(p, t.digits, order, anode);
    if (w.missing || w.tooManyDigits || p.encoding != Encoding::Segments)
        return;
    require(w.words.size() == t.digits.size(), "one word a digit");
    for (std::size_t i = 0; i < w.words.size(); ++i)
        require(decodeWord(p, w.words[i], anode) == t.digits[order.empty() ? i : std::size_t(order[i])],
                "each word shows its digit");
    const std::vector<std::uint8_t> bytes = wireBytes(p, w.words);
    require(bytes.size() == w.words.size() * std::size_t(std::max(1, p.wordBits / 8)), "whole words on the wire");
}

void checkTable(const DriverPreset &p, bool anode, const QString &text)
{
    const TableRead t = readTable(text);
    if (!t.fault.isEmpty() || p.wordBits != 8)
        return;
    for (std::uint8_t b : t.bytes) {
        const Mask m = decodeWord(p, b, anode);
        require(!describeWord(p, b, anode).isEmpty(), "every byte is described");
        const std::optional<std::uint32_t> again = encodeWord(p, m, anode);
        if (p.encoding == Encoding::Segments)
            require(again && decodeWord(p, *again, anode) == m, "a decoded byte encodes to the same glyph");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto presets = driverPresets();
    const DriverPreset &p = presets[data[0] % presets.size()];
    const bool anode = data[1] & 1;
    const int count = (data[1] >> 1) % 17;
    const Align align = (data[1] & 0x40) ? Align::Right : Align::Left;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));
    checkString(p, anode, text, count, count ? orderOf(data[2], count) : std::vector<int>{}, align);
    checkTable(p, anode, text);
    return 0;
}
