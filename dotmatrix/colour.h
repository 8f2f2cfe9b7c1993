// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Pictures for colour TFTs and grey OLEDs: pixels in rows, top to bottom,
// each row left to right, in the panel's pixel format.
#include "names.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dotmatrix {

enum class Colour {
    Mono,      // 1 bit a pixel, in a Layout
    Rgb565Be,  // 2 bytes a pixel, high byte first (what SPI sends first)
    Rgb565Le,  // 2 bytes a pixel, low byte first (a uint16_t array on a little-endian MCU)
    Rgb332,    // 1 byte a pixel
    Rgb888,    // 3 bytes a pixel: red, green, blue
    Grey4,     // 2 pixels a byte, the left one in the high nibble; rows padded
};

using ColourName = Named<Colour>; // keys: the command line's --colour
inline constexpr std::array<ColourName, 6> ColourNames{{
    {Colour::Mono, "mono", u"单色 1 位"},
    {Colour::Rgb565Be, "rgb565", u"RGB565 高字节在前"},
    {Colour::Rgb565Le, "rgb565le", u"RGB565 低字节在前"},
    {Colour::Rgb332, "rgb332", u"RGB332"},
    {Colour::Rgb888, "rgb888", u"RGB888"},
    {Colour::Grey4, "grey4", u"4 位灰度"},
}};
QString caption(Colour colour);

// Pixels as 0xRRGGBB, rows top to bottom.
struct ColourPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    friend bool operator==(const ColourPicture &, const ColourPicture &) = default;
};

// Precondition: colour is not Mono and rgb holds width × height pixels.
std::size_t colourBytes(Colour colour, int width, int height);
std::vector<std::uint8_t> encode(const ColourPicture &picture, Colour colour);
// What the bytes show, each channel widened back to 8 bits (the low bits
// repeat the high ones, so full scale stays full). Missing bytes read as 0.
ColourPicture decode(std::span<const std::uint8_t> bytes, int width, int height, Colour colour);

} // namespace dotmatrix
