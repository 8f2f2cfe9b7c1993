// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The layouts that displays and graphics libraries expect, by name.
#include "colour.h"
#include "layout.h"

#include <array>

namespace dotmatrix {

struct Preset {
    const char *key; // the command line's --preset
    const char16_t *caption;
    Layout layout;   // of glyphs and 1-bit pictures
    Colour picture;  // of pictures: Mono, or the panel's pixel format
};

inline constexpr Layout PageLsb{Scan::Page, BitOrder::LsbFirst};
inline constexpr Layout RowMsb{Scan::Row, BitOrder::MsbFirst};
inline constexpr Layout RowLsb{Scan::Row, BitOrder::LsbFirst};

inline constexpr std::array<Preset, 7> Presets{{
    // One byte is 8 rows of one column, bit 0 on top; the pages run down.
    {"ssd1306", u"SSD1306 / SH1106", PageLsb, Colour::Mono},
    {"ks0108", u"KS0108 / 12864 并口", PageLsb, Colour::Mono},
    {"pcd8544", u"PCD8544 (Nokia 5110)", PageLsb, Colour::Mono},
    // The graphic RAM takes 16-bit words of a row, the leftmost pixel in the high bit.
    {"st7920", u"ST7920 12864", RowMsb, Colour::Mono},
    // The TFT drivers draw 1-bit glyphs from rows, and pictures as RGB565 sent high byte first.
    {"st7735", u"ST7735 / ILI9341 (RGB565)", RowMsb, Colour::Rgb565Be},
    // XBM: rows, the leftmost pixel in bit 0.
    {"xbm", u"u8g2 XBM", RowLsb, Colour::Mono},
    {"adafruit", u"Adafruit GFX drawBitmap", RowMsb, Colour::Mono},
}};

const Preset *preset(const QString &key);

} // namespace dotmatrix
