// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dotmatrixcli.h"

#include "clicommands.h"

#include <array>

namespace dotmatrix {

namespace {

using platform::cli::Subcommand;
using platform::cli::Text;

// The layout and output options, shared by both helps.
constexpr char16_t LayoutZh[] =
    u"  --preset P         显示屏预设: ssd1306 ks0108 pcd8544 st7920 st7735 xbm adafruit\n"
    u"  --layout L         row（逐行式）column（逐列式）page（列行式）rowband（行列式）\n"
    u"  --bits B           msb（顺向，首个像素在最高位）或 lsb（逆向）\n"
    u"  --bottom-up        从下到上    --right-to-left  从右到左\n"
    u"  --lit 1|0          点亮的像素为 1（阴码，默认）或 0（阳码）\n"
    u"  --format F         c keil sdcc avr asm bin    --name ID  数组名\n"
    u"  -o FILE            写入文件（默认标准输出）\n";
constexpr char16_t LayoutEn[] =
    u"  --preset P         display preset: ssd1306 ks0108 pcd8544 st7920 st7735 xbm adafruit\n"
    u"  --layout L         row, column, page (SSD1306 pages) or rowband\n"
    u"  --bits B           msb (first pixel in bit 7) or lsb (in bit 0)\n"
    u"  --bottom-up        rows from the bottom    --right-to-left  columns from the right\n"
    u"  --lit 1|0          a lit pixel is 1 (default) or 0\n"
    u"  --format F         c keil sdcc avr asm bin    --name ID  the array's name\n"
    u"  -o FILE            write to FILE (default: standard output)\n";

// a + b as one constant text.
template <std::size_t A, std::size_t B>
constexpr std::array<char16_t, A + B - 1> join(const char16_t (&a)[A], const char16_t (&b)[B])
{
    std::array<char16_t, A + B - 1> out{};
    for (std::size_t i = 0; i + 1 < A; ++i)
        out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A - 1 + i] = b[i];
    return out;
}
template <std::size_t N>
constexpr std::u16string_view view(const std::array<char16_t, N> &text) { return {text.data(), N - 1}; }

constexpr char16_t GlyphZh[] =
    u"用法: tovu-toolbox glyph [选项] 文字\n"
    u"      tovu-toolbox glyph --charset ascii|gb2312 [选项]\n"
    u"      tovu-toolbox glyph --list 字表文件 [--encoding auto|utf-8|gb2312] [选项]\n"
    u"      tovu-toolbox glyph --from-sources [--encoding auto|utf-8|gb2312] 文件...\n"
    u"每个字一个字模；GB2312 字库按区位排列，字在 ((区-1)*94+(位-1))*每字字节数 处，空位为 0。\n"
    u"--list 取字表文件里的每个字各一次（换行不算）；--from-sources 取源文件里用到的\n"
    u"每个非 ASCII 字符各一次，都按首次出现的顺序。\n"
    u"  --font FAMILY      字体（已安装的字体族）  --size PX  像素大小（默认为字模高度）\n"
    u"  --cell WxH         字模宽 x 高（默认 16x16）  --bold  粗体\n"
    u"  --dx N  --dy N     向右、向下移动  --antialias  平滑后按 --threshold 取点\n"
    u"  --index K          none chars gb2312 unicode: 字符索引\n";
constexpr char16_t GlyphEn[] =
    u"usage: tovu-toolbox glyph [options] TEXT\n"
    u"       tovu-toolbox glyph --charset ascii|gb2312 [options]\n"
    u"       tovu-toolbox glyph --list FILE [--encoding auto|utf-8|gb2312] [options]\n"
    u"       tovu-toolbox glyph --from-sources [--encoding auto|utf-8|gb2312] FILE...\n"
    u"One glyph a character; a GB2312 library is in 区位 order, a character at\n"
    u"((row-1)*94+(cell-1)) * bytes per glyph, empty slots 0.\n"
    u"--list takes every character of FILE but line breaks, --from-sources every non-ASCII\n"
    u"character the files use; each once, in order of first use.\n"
    u"  --font FAMILY      an installed font family  --size PX  pixel size (default: cell height)\n"
    u"  --cell WxH         glyph width x height (default 16x16)  --bold\n"
    u"  --dx N  --dy N     move right, down  --antialias  draw smooth, cut at --threshold\n"
    u"  --index K          none chars gb2312 unicode: an index of the characters\n";
constexpr auto GlyphHelpZh = join(GlyphZh, LayoutZh);
constexpr auto GlyphHelpEn = join(GlyphEn, LayoutEn);

constexpr char16_t ImageZh[] =
    u"用法: tovu-toolbox image [选项] 图片\n"
    u"      tovu-toolbox image --decode --cell WxH [--binary] [选项] [文件] -o out.png\n"
    u"  --cell WxH         缩放到 宽 x 高  --resize smooth|nearest|keep\n"
    u"  --threshold N      暗于 N 的像素点亮（默认 128）  --dither  Floyd–Steinberg 抖动  --invert  反色\n"
    u"  --colour C         mono rgb565 rgb565le rgb332 rgb888 grey4\n"
    u"  --decode           读数组（标准输入或文件），写 PNG；--zoom N 放大，--columns N 每行字数\n";
constexpr char16_t ImageEn[] =
    u"usage: tovu-toolbox image [options] PICTURE\n"
    u"       tovu-toolbox image --decode --cell WxH [--binary] [options] [FILE] -o out.png\n"
    u"  --cell WxH         resize to WIDTH x HEIGHT  --resize smooth|nearest|keep\n"
    u"  --threshold N      pixels darker than N are lit (default 128)  --dither  --invert\n"
    u"  --colour C         mono rgb565 rgb565le rgb332 rgb888 grey4\n"
    u"  --decode           read an array (standard input or FILE), write PNG; --zoom N, --columns N\n";
constexpr auto ImageHelpZh = join(ImageZh, LayoutZh);
constexpr auto ImageHelpEn = join(ImageEn, LayoutEn);

constexpr std::array<Subcommand, 2> Rows{{
    {u"glyph", cli::glyph,
     {u"把文字或整个字库取模为字节数组", u"glyphs of a text or a whole character set as byte arrays"},
     {view(GlyphHelpZh), view(GlyphHelpEn)}, true},
    {u"image", cli::image,
     {u"把图片取模为字节数组，或把数组还原为 PNG", u"a picture as a byte array, or an array back to PNG"},
     {view(ImageHelpZh), view(ImageHelpEn)}},
}};

} // namespace

std::span<const Subcommand> subcommands() { return Rows; }

} // namespace dotmatrix
