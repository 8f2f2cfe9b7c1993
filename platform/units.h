// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Lengths in twips and colours in the &H00BBGGRR& form, as the window layouts
// give them.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <cstdint>

class QWidget;

namespace platform {

inline constexpr int TwipsPerPixel = 15;

// Twips to the nearest pixel (15 is odd, so there are no halves to break).
constexpr int px(int twips)
{
    const int q = twips / TwipsPerPixel;
    const int r = twips % TwipsPerPixel;
    if (2 * r > TwipsPerPixel)
        return q + 1;
    if (2 * r < -TwipsPerPixel)
        return q - 1;
    return q;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// System colour numbers of the &H800000nn& form.
enum class SysColor : std::uint8_t {
    ScrollBar = 0x00,
    Menu = 0x04,
    Window = 0x05,
    MenuText = 0x07,
    WindowText = 0x08,
    Highlight = 0x0D,
    HighlightText = 0x0E,
    ButtonFace = 0x0F,
    ButtonText = 0x12,
};

inline constexpr std::uint32_t SystemColorFlag = 0x80000000u;

// A colour value of the &H00BBGGRR& form, or a system colour number mapped
// to the application palette.
QColor toQColor(std::uint32_t value);

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// The least contrast a text keeps against its background (WCAG AA).
inline constexpr double ReadableContrast = 4.5;

// preferred where it reads on background; otherwise black or white,
// whichever contrasts more. For a text that the window system colours,
// drawn on a background that the program fixes.
QColor readableOn(const QColor &background, const QColor &preferred);
// On a dark background, the colour mixed toward white just enough to be
// readable, so red stays red; on a light one, or where it already reads,
// the colour itself.
QColor lightenedOnDark(const QColor &background, const QColor &colour);

// Gives a widget a background colour of its own, in the role given (Window,
// Base or Button), and makes the text role that pairs with it readable on it:
// the palette's text where that reads, else black or white.
void setFixedBackground(QWidget *w, QPalette::ColorRole role, const QColor &colour);

// The &H00BBGGRR& value of an RGB colour.
constexpr std::uint32_t bgr(int r, int g, int b)
{
    return static_cast<std::uint32_t>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

} // namespace platform
