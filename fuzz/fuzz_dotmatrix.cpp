// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The two ways outside bytes reach the dot-matrix code: an array pasted or
// piped in to be turned back into glyphs, and a picture file of any format
// Qt reads. The first byte chooses the path, the next ones a cell and a
// layout. Whatever is read must survive the layouts and the writers.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "dialects.h"
#include "layout.h"
#include "render.h"
#include "writer.h"

#include <QImage>

using namespace dotmatrix;
using fuzz::require;

namespace {

Layout layoutOf(fuzz::FuzzInput &in)
{
    const std::uint8_t b = in.byte();
    return Layout{ScanNames[b & 3].value, (b & 4) ? BitOrder::LsbFirst : BitOrder::MsbFirst, (b & 8) != 0, (b & 16) != 0,
                  (b & 32) ? Polarity::LitIsZero : Polarity::LitIsOne};
}

// Glyphs decoded from the bytes encode to bytes that decode to them again,
// and every writer's text reads back as those bytes.
void checkGlyphs(const std::vector<std::uint8_t> &bytes, int w, int h, const Layout &layout)
{
    const std::vector<Bitmap> glyphs = decodeGlyphs(bytes, w, h, layout);
    require(glyphs.size() == (bytes.size() + bytesPerGlyph(layout, w, h) - 1) / bytesPerGlyph(layout, w, h),
            "one glyph for every started glyph of bytes");
    Sheet sheet{w, h, describe(layout), bytesPerGlyph(layout, w, h), {}, {}};
    for (const Bitmap &g : glyphs) {
        const std::vector<std::uint8_t> again = encode(g, layout);
        require(decode(again, w, h, layout) == g, "a glyph survives its bytes");
        sheet.bytes.insert(sheet.bytes.end(), again.begin(), again.end());
        sheet.characters += char32_t(0x4E00 + sheet.characters.size());
    }
    for (const FormatName &f : FormatNames) {
        if (f.value == Format::Binary)
            continue;
        const segcalc::TableRead back = segcalc::readTable(QString::fromUtf8(write(sheet, {f.value, IndexKind::Characters})));
        require(back.fault.isEmpty() && back.bytes == sheet.bytes, "every writer's text reads back");
    }
}

void checkPicture(const PictureStyle &style, const std::uint8_t *data, std::size_t size, const Layout &layout)
{
    QImage image;
    if (!image.loadFromData(data, int(size)) || image.width() > 512 || image.height() > 512)
        return;
    const Bitmap b = toBitmap(image, style);
    require(b.width() == (style.width > 0 ? style.width : image.width()), "the picture has the cell's width");
    require(decode(encode(b, layout), b.width(), b.height(), layout) == b, "a picture survives its bytes");
    const ColourPicture c = toColour(image, style);
    for (const ColourName &n : ColourNames)
        if (n.value != Colour::Mono)
            require(encode(c, n.value).size() == colourBytes(n.value, c.width, c.height), "colour bytes as many as promised");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A head of 13 bytes: the path, a cell, a layout, and a picture's style.
    constexpr std::size_t Head = 13;
    if (size <= Head)
        return 0;
    fuzz::FuzzInput in(data, Head);
    const bool picture = in.flag();
    const int w = in.between(1, 40);
    const int h = in.between(1, 40);
    const Layout layout = layoutOf(in);
    const std::uint8_t options = in.byte();
    const PictureStyle style{in.between(0, 40), in.between(0, 40), Resize(options % 3), in.between(1, 255),
                             (options & 8) != 0, (options & 16) != 0};
    if (picture) {
        checkPicture(style, data + Head, size - Head, layout);
        return 0;
    }
    const segcalc::TableRead read = segcalc::readTable(QString::fromUtf8(reinterpret_cast<const char *>(data + Head), qsizetype(size - Head)));
    if (read.fault.isEmpty())
        checkGlyphs(read.bytes, w, h, layout);
    return 0;
}
