// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "colour.h"

namespace dotmatrix {

namespace {

std::uint32_t red(std::uint32_t p) { return (p >> 16) & 0xFF; }
std::uint32_t green(std::uint32_t p) { return (p >> 8) & 0xFF; }
std::uint32_t blue(std::uint32_t p) { return p & 0xFF; }

// A channel of `bits` bits back to 8 bits.
std::uint32_t widen(std::uint32_t v, int bits)
{
    std::uint32_t out = 0;
    for (int shift = 8 - bits; shift > -bits; shift -= bits)
        out |= shift >= 0 ? v << shift : v >> -shift;
    return out & 0xFF;
}

std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; }

// ITU-R BT.601 luma, 0..15.
std::uint8_t grey4(std::uint32_t p) { return std::uint8_t((299 * red(p) + 587 * green(p) + 114 * blue(p)) / 1000 >> 4); }

std::uint16_t rgb565(std::uint32_t p) { return std::uint16_t(((red(p) >> 3) << 11) | ((green(p) >> 2) << 5) | (blue(p) >> 3)); }

} // namespace

QString caption(Colour colour) { return captionOf(ColourNames, colour); }

std::size_t colourBytes(Colour colour, int width, int height)
{
    const std::size_t n = std::size_t(std::max(0, width)) * std::size_t(std::max(0, height));
    switch (colour) {
    case Colour::Rgb565Be:
    case Colour::Rgb565Le: return 2 * n;
    case Colour::Rgb332: return n;
    case Colour::Rgb888: return 3 * n;
    case Colour::Grey4: return std::size_t(std::max(0, height)) * std::size_t((std::max(0, width) + 1) / 2);
    case Colour::Mono: break;
    }
    return 0;
}

std::vector<std::uint8_t> encode(const ColourPicture &pic, Colour colour)
{
    std::vector<std::uint8_t> out;
    out.reserve(colourBytes(colour, pic.width, pic.height));
    for (int y = 0; y < pic.height; ++y) {
        const std::uint32_t *row = pic.rgb.data() + std::size_t(y) * std::size_t(pic.width);
        for (int x = 0; x < pic.width; ++x) {
            const std::uint32_t p = row[x];
            switch (colour) {
            case Colour::Rgb565Be: out.push_back(std::uint8_t(rgb565(p) >> 8)); out.push_back(std::uint8_t(rgb565(p))); break;
            case Colour::Rgb565Le: out.push_back(std::uint8_t(rgb565(p))); out.push_back(std::uint8_t(rgb565(p) >> 8)); break;
            case Colour::Rgb332: out.push_back(std::uint8_t((red(p) & 0xE0) | ((green(p) >> 3) & 0x1C) | (blue(p) >> 6))); break;
            case Colour::Rgb888: out.insert(out.end(), {std::uint8_t(red(p)), std::uint8_t(green(p)), std::uint8_t(blue(p))}); break;
            case Colour::Grey4:
                if (x % 2 == 0)
                    out.push_back(std::uint8_t(grey4(p) << 4));
                else
                    out.back() |= grey4(p);
                break;
            case Colour::Mono: return {};
            }
        }
    }
    return out;
}

ColourPicture decode(std::span<const std::uint8_t> bytes, int width, int height, Colour colour)
{
    ColourPicture pic{std::max(0, width), std::max(0, height), {}};
    pic.rgb.reserve(std::size_t(pic.width) * std::size_t(pic.height));
    auto at = [&](std::size_t i) -> std::uint32_t { return i < bytes.size() ? bytes[i] : 0; };
    const std::size_t greyRow = std::size_t((pic.width + 1) / 2);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(pic.width) + std::size_t(x);
            std::uint32_t v = 0;
            switch (colour) {
            case Colour::Rgb565Be:
            case Colour::Rgb565Le: {
                const std::uint32_t w = colour == Colour::Rgb565Be ? (at(2 * i) << 8) | at(2 * i + 1) : (at(2 * i + 1) << 8) | at(2 * i);
                v = rgb(widen(w >> 11, 5), widen((w >> 5) & 0x3F, 6), widen(w & 0x1F, 5));
                break;
            }
            case Colour::Rgb332: v = rgb(widen(at(i) >> 5, 3), widen((at(i) >> 2) & 7, 3), widen(at(i) & 3, 2)); break;
            case Colour::Rgb888: v = rgb(at(3 * i), at(3 * i + 1), at(3 * i + 2)); break;
            case Colour::Grey4: {
                const std::uint32_t b = at(std::size_t(y) * greyRow + std::size_t(x / 2));
                const std::uint32_t g = widen(x % 2 == 0 ? b >> 4 : b & 0xF, 4);
                v = rgb(g, g, g);
                break;
            }
            case Colour::Mono: break;
            }
            pic.rgb.push_back(v);
        }
    return pic;
}

} // namespace dotmatrix
