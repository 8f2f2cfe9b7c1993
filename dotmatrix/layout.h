// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// How a 1-bit picture becomes bytes: the order in which the bytes walk the
// picture, the order of the pixels in a byte, the direction of the walk, and
// whether a lit pixel is 1 or 0.
#include "bitmap.h"
#include "names.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dotmatrix {

using Bytes = std::span<const std::uint8_t>;

enum class Scan {
    Row,     // 逐行式: 8 pixels of a row a byte, rows top to bottom, each row padded
    Column,  // 逐列式: 8 pixels of a column a byte, down each column, then the next
    Page,    // 列行式: 8 pixels of a column a byte, across each 8-row band, then the next
    RowBand, // 行列式: 8 pixels of a row a byte, down each 8-column band, then the next
};
enum class BitOrder { MsbFirst, LsbFirst };  // 顺向: the first pixel in bit 7; 逆向: in bit 0
enum class Polarity { LitIsOne, LitIsZero }; // 阴码, 阳码

struct Layout {
    Scan scan = Scan::Row;
    BitOrder bits = BitOrder::MsbFirst;
    bool bottomUp = false;    // rows walked from the bottom, and bytes of columns begin there
    bool rightToLeft = false; // columns walked from the right, and bytes of rows begin there
    Polarity polarity = Polarity::LitIsOne;
    friend bool operator==(const Layout &, const Layout &) = default;
};

using ScanName = Named<Scan>; // keys: the command line's --layout
inline constexpr std::array<ScanName, 4> ScanNames{{
    {Scan::Row, "row", u"逐行式"},
    {Scan::Column, "column", u"逐列式"},
    {Scan::Page, "page", u"列行式"},
    {Scan::RowBand, "rowband", u"行列式"},
}};
QString caption(Scan scan);
// "列行式 逆向 阴码" and the direction words where they apply.
QString describe(const Layout &layout);

// Bytes of one width × height picture: padding pixels make whole bytes.
std::size_t bytesPerGlyph(const Layout &layout, int width, int height);

// Padding pixels are dark pixels.
std::vector<std::uint8_t> encode(const Bitmap &bitmap, const Layout &layout);
// Appends the picture's bytes to out, as encode() gives them.
void encodeInto(const Bitmap &bitmap, const Layout &layout, std::vector<std::uint8_t> &out);
// The picture that encode() made these bytes from. Missing bytes read as
// dark pixels, extra bytes are ignored.
Bitmap decode(Bytes bytes, int width, int height, const Layout &layout);
// Every glyph of a table of glyphs one after another; a short last glyph
// is filled with dark pixels.
std::vector<Bitmap> decodeGlyphs(Bytes bytes, int width, int height, const Layout &layout);

} // namespace dotmatrix
