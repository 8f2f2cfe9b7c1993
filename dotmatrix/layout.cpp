// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "layout.h"

#include <QStringList>

namespace dotmatrix {

namespace {

int bands(int pixels) { return (pixels + 7) / 8; }

// One pixel a byte and the bit it occupies, in the order of the bytes. The
// walk of every scan runs on the picture as seen from its first corner, so
// bottom-to-top and right-to-left are the same walk on a turned picture.
template <typename Visit>
void walk(const Layout &l, int w, int h, Visit visit)
{
    std::size_t index = 0;
    auto byte = [&](auto pixel) {
        for (int i = 0; i < 8; ++i) {
            const auto [x, y] = pixel(i);
            const int bit = l.bits == BitOrder::MsbFirst ? 7 - i : i;
            if (x < w && y < h)
                visit(index, bit, l.rightToLeft ? w - 1 - x : x, l.bottomUp ? h - 1 - y : y);
        }
        ++index;
    };
    struct P {
        int x;
        int y;
    };
    switch (l.scan) {
    case Scan::Row:
        for (int y = 0; y < h; ++y)
            for (int b = 0; b < bands(w); ++b)
                byte([&](int i) { return P{b * 8 + i, y}; });
        break;
    case Scan::Column:
        for (int x = 0; x < w; ++x)
            for (int b = 0; b < bands(h); ++b)
                byte([&](int i) { return P{x, b * 8 + i}; });
        break;
    case Scan::Page:
        for (int b = 0; b < bands(h); ++b)
            for (int x = 0; x < w; ++x)
                byte([&](int i) { return P{x, b * 8 + i}; });
        break;
    case Scan::RowBand:
        for (int b = 0; b < bands(w); ++b)
            for (int y = 0; y < h; ++y)
                byte([&](int i) { return P{b * 8 + i, y}; });
        break;
    }
}

} // namespace

QString caption(Scan scan) { return captionOf(ScanNames, scan); }

QString describe(const Layout &l)
{
    QStringList words{caption(l.scan), l.bits == BitOrder::MsbFirst ? QStringLiteral("顺向") : QStringLiteral("逆向")};
    if (l.bottomUp)
        words << QStringLiteral("从下到上");
    if (l.rightToLeft)
        words << QStringLiteral("从右到左");
    words << (l.polarity == Polarity::LitIsOne ? QStringLiteral("阴码") : QStringLiteral("阳码"));
    return words.join(u' ');
}

std::size_t bytesPerGlyph(const Layout &l, int width, int height)
{
    const bool horizontal = l.scan == Scan::Row || l.scan == Scan::RowBand;
    const std::size_t w = std::size_t(std::max(0, width));
    const std::size_t h = std::size_t(std::max(0, height));
    return horizontal ? std::size_t(bands(int(w))) * h : w * std::size_t(bands(int(h)));
}

void encodeInto(const Bitmap &bitmap, const Layout &l, std::vector<std::uint8_t> &out)
{
    const std::size_t start = out.size();
    const std::uint8_t fill = l.polarity == Polarity::LitIsOne ? 0x00 : 0xFF;
    out.resize(start + bytesPerGlyph(l, bitmap.width(), bitmap.height()), fill);
    walk(l, bitmap.width(), bitmap.height(), [&](std::size_t i, int bit, int x, int y) {
        if (bitmap.at(x, y))
            out[start + i] ^= std::uint8_t(1u << bit);
    });
}

std::vector<std::uint8_t> encode(const Bitmap &bitmap, const Layout &layout)
{
    std::vector<std::uint8_t> out;
    encodeInto(bitmap, layout, out);
    return out;
}

Bitmap decode(Bytes bytes, int width, int height, const Layout &l)
{
    Bitmap out(width, height);
    const bool litIsOne = l.polarity == Polarity::LitIsOne;
    walk(l, out.width(), out.height(), [&](std::size_t i, int bit, int x, int y) {
        if (i < bytes.size())
            out.set(x, y, (((bytes[i] >> bit) & 1) != 0) == litIsOne);
    });
    return out;
}

std::vector<Bitmap> decodeGlyphs(Bytes bytes, int width, int height, const Layout &layout)
{
    std::vector<Bitmap> out;
    const std::size_t per = bytesPerGlyph(layout, width, height);
    if (per == 0)
        return out;
    for (std::size_t at = 0; at < bytes.size(); at += per)
        out.push_back(decode(bytes.subspan(at, std::min(per, bytes.size() - at)), width, height, layout));
    return out;
}

} // namespace dotmatrix
