// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "mclcd.h"

#include "numbers.h"
#include "picturebox.h"
#include "units.h"

#include <array>

namespace {

// Segments 1 top, 2 upper right, 3 lower right, 4 bottom, 5 lower left,
// 6 upper left, 7 middle, in the order each digit draws them; 0 ends a list.
constexpr std::array<std::array<int16_t, 7>, 10> DigitSegments = {{
    {1, 2, 3, 4, 5, 6, 0},
    {2, 3, 0, 0, 0, 0, 0},
    {1, 2, 7, 5, 4, 0, 0},
    {1, 2, 7, 3, 4, 0, 0},
    {2, 3, 7, 6, 0, 0, 0},
    {1, 6, 7, 3, 4, 0, 0},
    {1, 6, 7, 3, 4, 5, 0},
    {1, 2, 3, 0, 0, 0, 0},
    {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 3, 4, 6, 7, 0},
}};

// A stroke end as X + x + wx*W, Y + y + hy*H + my*M.
struct StrokeEnd {
    int x, wx, y, hy, my;
};
struct Stroke {
    StrokeEnd from, to;
};

constexpr StrokeEnd at(int x, int wx, int y, int hy, int my) { return {x, wx, y, hy, my}; }

// Three parallel strokes a segment, tapering at the ends.
constexpr std::array<std::array<Stroke, 3>, 7> SegmentStrokes = {{
    // 1 top
    {{{at(1, 0, 0, 0, 0), at(-1, 1, 0, 0, 0)},
      {at(2, 0, 1, 0, 0), at(-2, 1, 1, 0, 0)},
      {at(3, 0, 2, 0, 0), at(-3, 1, 2, 0, 0)}}},
    // 2 upper right
    {{{at(-1, 1, 1, 0, 0), at(-1, 1, -1, 0, 1)},
      {at(-2, 1, 2, 0, 0), at(-2, 1, 0, 0, 1)},
      {at(-3, 1, 3, 0, 0), at(-3, 1, -1, 0, 1)}}},
    // 3 lower right
    {{{at(-1, 1, 2, 0, 1), at(-1, 1, 0, 1, 0)},
      {at(-2, 1, 1, 0, 1), at(-2, 1, -1, 1, 0)},
      {at(-3, 1, 2, 0, 1), at(-3, 1, -2, 1, 0)}}},
    // 4 bottom
    {{{at(3, 0, -2, 1, 0), at(-3, 1, -2, 1, 0)},
      {at(2, 0, -1, 1, 0), at(-2, 1, -1, 1, 0)},
      {at(1, 0, 0, 1, 0), at(-1, 1, 0, 1, 0)}}},
    // 5 lower left
    {{{at(0, 0, 2, 0, 1), at(0, 0, 0, 1, 0)},
      {at(1, 0, 1, 0, 1), at(1, 0, -1, 1, 0)},
      {at(2, 0, 2, 0, 1), at(2, 0, -2, 1, 0)}}},
    // 6 upper left
    {{{at(0, 0, 1, 0, 0), at(0, 0, -1, 0, 1)},
      {at(1, 0, 2, 0, 0), at(1, 0, 0, 0, 1)},
      {at(2, 0, 3, 0, 0), at(2, 0, -1, 0, 1)}}},
    // 7 middle
    {{{at(3, 0, -1, 0, 1), at(-3, 1, -1, 0, 1)},
      {at(2, 0, 0, 0, 1), at(-2, 1, 0, 0, 1)},
      {at(3, 0, 1, 0, 1), at(-3, 1, 1, 0, 1)}}},
}};

} // namespace

void mcLCD::BackColor(uint32_t Color)
{
    if (PicBox)
        PicBox->setBackColor(platform::toQColor(Color));
}

void mcLCD::ForeColor(uint32_t Color)
{
    if (PicBox)
        PicBox->setForeColor(platform::toQColor(Color));
}

void mcLCD::NewLCD(platform::PictureBox *PBox)
{
    PicBox = PBox;
    if (!PicBox)
        return;
    PicBox->setScaleMode(platform::ScaleMode::Pixels);
    PicBox->setAutoRedraw(true);
    DigitLeft = 2;
    DigitTop = 2;
    DigitHeight = platform::toInt16(PicBox->scaleHeight() - 6);
    DigitWidth = int16_t(DigitHeight / 2 + 2);
}

void mcLCD::Caption(const QString &Value)
{
    if (!PicBox)
        return;
    const int16_t startLeft = DigitLeft;
    PicBox->cls();
    // Glyphs that start beyond the right edge draw nothing; stopping there
    // also keeps the 16-bit left edge from running over on a long text.
    const int rightEdge = PicBox->clientSize().width();
    for (const QChar ch : Value) {
        if (DigitLeft > rightEdge)
            break;
        if (ch == u':') {
            DrawColon();
            DigitLeft = int16_t(DigitLeft + DigitWidth);
        } else {
            const int16_t n = ch >= u'0' && ch <= u'9' ? int16_t(ch.unicode() - u'0') : 0;
            DrawDigit(n);
            DigitLeft = int16_t(DigitLeft + DigitWidth + 3);
        }
    }
    DigitLeft = startLeft;
}

void mcLCD::DrawDigit(int16_t n)
{
    if (n < 0 || n > 9)
        return;
    for (const int16_t s : DigitSegments[std::size_t(n)]) {
        if (s == 0)
            break;
        DrawSegment(s);
    }
}

void mcLCD::DrawSegment(int16_t s)
{
    if (s < 1 || s > 7)
        return;
    const int M = DigitHeight / 2;
    auto point = [&](const StrokeEnd &e) {
        return QPointF(DigitLeft + e.x + e.wx * DigitWidth,
                       DigitTop + e.y + e.hy * DigitHeight + e.my * M);
    };
    for (const Stroke &stroke : SegmentStrokes[std::size_t(s - 1)])
        PicBox->line(point(stroke.from), point(stroke.to));
}

void mcLCD::DrawColon()
{
    const int cx = DigitLeft + DigitWidth / 2;
    const int cy = DigitTop + DigitHeight / 2;
    const QColor c = PicBox->foreColor();
    PicBox->filledBox(QPointF(cx - 4, cy - 6), QPointF(cx, cy - 3), c);
    PicBox->filledBox(QPointF(cx - 4, cy + 4), QPointF(cx, cy + 7), c);
}
