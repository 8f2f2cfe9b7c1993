// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// A whole 16 × 16 GB2312 library (7,445 glyphs in 8,178 slots) and a
// 240 × 320 picture for an RGB565 panel, each from its source to the bytes
// or the text of the file.
#include "library.h"
#include "sources.h"

#include <QFontDatabase>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace dotmatrix;

namespace {

TextStyle style16()
{
    TextStyle s;
    // GNU Unifont where it is installed (a pixel font at its own size),
    // otherwise the system's CJK face.
    s.family = QFontDatabase::families().contains(QStringLiteral("Unifont")) ? QStringLiteral("Unifont") : QString();
    return s;
}

void gb2312Library(benchmark::State &state, Format format)
{
    const std::u32string chars = gb2312Slots();
    const TextStyle style = style16();
    for (auto _ : state) {
        const std::optional<Sheet> sheet = renderSheet(chars, style, Layout{Scan::Row, BitOrder::MsbFirst});
        benchmark::DoNotOptimize(write(*sheet, {format, IndexKind::None, QStringLiteral("hzk16")}));
    }
    state.counters["glyphs"] = double(chars.size());
}
BENCHMARK_CAPTURE(gb2312Library, binary, Format::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gb2312Library, c_text, Format::C)->Unit(benchmark::kMillisecond);

QImage photo()
{
    QImage image(240, 320, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 240, 320);
    g.setColorAt(0, Qt::red);
    g.setColorAt(0.5, Qt::green);
    g.setColorAt(1, Qt::blue);
    p.fillRect(image.rect(), g);
    p.setBrush(Qt::yellow);
    p.drawEllipse(40, 60, 160, 200);
    return image;
}

void rgb565Picture(benchmark::State &state, Format format)
{
    const QImage image = photo();
    const PictureStyle style{240, 320, Resize::Smooth};
    for (auto _ : state) {
        const ColourPicture pic = toColour(image, style);
        Sheet sheet{pic.width, pic.height, caption(Colour::Rgb565Be), 0, {}, encode(pic, Colour::Rgb565Be)};
        sheet.perGlyph = sheet.bytes.size();
        benchmark::DoNotOptimize(write(sheet, {format, IndexKind::None, QStringLiteral("picture")}));
    }
}
BENCHMARK_CAPTURE(rgb565Picture, binary, Format::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rgb565Picture, c_text, Format::C)->Unit(benchmark::kMillisecond);

// The same picture scaled down to a 128 × 160 panel and dithered to 1 bit.
void ditheredPicture(benchmark::State &state)
{
    const QImage image = photo();
    PictureStyle style{128, 160, Resize::Smooth};
    style.dither = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(encode(toBitmap(image, style), Layout{Scan::Page, BitOrder::LsbFirst}));
}
BENCHMARK(ditheredPicture)->Unit(benchmark::kMillisecond);

} // namespace
