// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The seven pieces in their nineteen orientations, and the grid they fall on.
// Everything the game and the pictures need is derived from one table.
#include <array>
#include <cstdint>
#include <string_view>

namespace blocks {

inline constexpr int Columns = 10;
inline constexpr int Rows = 20;
inline constexpr int CellPixels = 20;
inline constexpr int PieceTypes = 7;

struct PieceCell {
    int8_t dx;
    int8_t dy;
    bool bottom; // the cell directly below is not one of the piece's
};

struct Orientation {
    int8_t type;
    int8_t index;
    int16_t picture;
    int8_t width;
    int8_t height;
    // The box row by row, top first, rows separated by '/': '#' filled, '.' empty.
    std::string_view shape;
    // In the order in which they fill the cell list.
    std::array<PieceCell, 4> cells;

    constexpr bool tall() const { return height > width; }
};

// Each orientation is the one before it turned a quarter clockwise.
inline constexpr std::array<Orientation, 19> Orientations{{
    {1, 0, 11, 1, 4, "#/#/#/#", {{{0, 3, true}, {0, 0, false}, {0, 1, false}, {0, 2, false}}}},
    {1, 1, 12, 4, 1, "####", {{{0, 0, true}, {1, 0, true}, {2, 0, true}, {3, 0, true}}}},
    {2, 0, 13, 3, 2, "##./.##", {{{0, 0, true}, {1, 1, true}, {2, 1, true}, {1, 0, false}}}},
    {2, 1, 14, 2, 3, ".#/##/#.", {{{0, 2, true}, {1, 1, true}, {0, 1, false}, {1, 0, false}}}},
    {3, 0, 15, 2, 3, "##/.#/.#", {{{0, 0, true}, {1, 2, true}, {1, 0, false}, {1, 1, false}}}},
    {3, 1, 16, 3, 2, "..#/###", {{{0, 1, true}, {1, 1, true}, {2, 1, true}, {2, 0, false}}}},
    {3, 2, 17, 2, 3, "#./#./##", {{{0, 2, true}, {1, 2, true}, {0, 0, false}, {0, 1, false}}}},
    {3, 3, 18, 3, 2, "###/#..", {{{0, 1, true}, {1, 0, true}, {2, 0, true}, {0, 0, false}}}},
    {4, 0, 19, 3, 2, ".#./###", {{{0, 1, true}, {1, 1, true}, {2, 1, true}, {1, 0, false}}}},
    {4, 1, 20, 2, 3, "#./##/#.", {{{0, 2, true}, {1, 1, true}, {0, 0, false}, {0, 1, false}}}},
    {4, 2, 21, 3, 2, "###/.#.", {{{0, 0, true}, {1, 1, true}, {2, 0, true}, {1, 0, false}}}},
    {4, 3, 22, 2, 3, ".#/##/.#", {{{0, 1, true}, {1, 2, true}, {1, 0, false}, {1, 1, false}}}},
    {5, 0, 23, 2, 3, "##/#./#.", {{{0, 2, true}, {1, 0, true}, {0, 0, false}, {0, 1, false}}}},
    {5, 1, 24, 3, 2, "###/..#", {{{0, 0, true}, {1, 0, true}, {2, 1, true}, {2, 0, false}}}},
    {5, 2, 25, 2, 3, ".#/.#/##", {{{0, 2, true}, {1, 2, true}, {1, 0, false}, {1, 1, false}}}},
    {5, 3, 26, 3, 2, "#../###", {{{0, 1, true}, {1, 1, true}, {2, 1, true}, {0, 0, false}}}},
    {6, 0, 27, 3, 2, ".##/##.", {{{0, 1, true}, {1, 1, true}, {2, 0, true}, {1, 0, false}}}},
    {6, 1, 28, 2, 3, "#./##/.#", {{{0, 1, true}, {1, 2, true}, {0, 0, false}, {1, 1, false}}}},
    {7, 0, 29, 2, 2, "##/##", {{{0, 1, true}, {1, 1, true}, {0, 0, false}, {1, 0, false}}}},
}};

inline constexpr int16_t FirstPicture = 11;
inline constexpr int16_t LastPicture = 29;

constexpr int orientationCount(int type)
{
    int n = 0;
    for (const Orientation &o : Orientations)
        n += o.type == type;
    return n;
}

// The orientation that a turn count selects; turns >= 0, type 1..7.
constexpr const Orientation &orientation(int type, int turns)
{
    const int index = turns % orientationCount(type);
    for (const Orientation &o : Orientations)
        if (o.type == type && o.index == index)
            return o;
    return Orientations.front(); // unreachable for a valid type
}

// The orientation drawn by a picture number 11..29.
constexpr const Orientation &byPicture(int picture)
{
    return Orientations[static_cast<std::size_t>(picture - FirstPicture)];
}

// The picture that a new piece of the type shows, and the preview with it.
constexpr int16_t firstPicture(int type) { return orientation(type, 0).picture; }

// --- colours of the pictures ----------------------------------------------

struct Rgb {
    uint8_t r, g, b;
};

struct TileColours {
    Rgb face, light, dark;
};

constexpr TileColours tileColours(int type)
{
    constexpr TileColours red{{255, 0, 0}, {255, 160, 128}, {128, 0, 0}};
    constexpr TileColours green{{0, 192, 0}, {64, 255, 64}, {0, 96, 0}};
    constexpr TileColours magenta{{255, 0, 255}, {255, 128, 255}, {128, 0, 128}};
    constexpr TileColours orange{{255, 128, 0}, {255, 160, 128}, {160, 32, 0}};
    constexpr TileColours blue{{0, 0, 255}, {128, 128, 255}, {0, 0, 128}};
    switch (type) {
    case 1: return red;
    case 2:
    case 6: return green;
    case 3:
    case 5: return magenta;
    case 4: return orange;
    default: return blue;
    }
}

// --- compile-time checks of the table -------------------------------------

namespace detail {

constexpr bool hasCell(const Orientation &o, int dx, int dy)
{
    for (const PieceCell &c : o.cells)
        if (c.dx == dx && c.dy == dy)
            return true;
    return false;
}

constexpr bool shapeFilled(const Orientation &o, int dx, int dy)
{
    const std::size_t at = static_cast<std::size_t>(dy * (o.width + 1) + dx);
    return at < o.shape.size() && o.shape[at] == '#';
}

// The shape, the box and the bottom flags all agree with the cell list, and
// every row and column of the box holds a cell.
constexpr bool consistent(const Orientation &o)
{
    if (o.shape.size() != static_cast<std::size_t>(o.height * (o.width + 1) - 1))
        return false;
    int filled = 0;
    for (int dy = 0; dy < o.height; ++dy)
        for (int dx = 0; dx < o.width; ++dx) {
            if (shapeFilled(o, dx, dy) != hasCell(o, dx, dy))
                return false;
            filled += hasCell(o, dx, dy);
        }
    if (filled != 4)
        return false;
    for (const PieceCell &c : o.cells)
        if (c.bottom == hasCell(o, c.dx, c.dy + 1))
            return false;
    for (int dx = 0; dx < o.width; ++dx)
        if (!hasCell(o, dx, 0) && !hasCell(o, dx, 1) && !hasCell(o, dx, 2) && !hasCell(o, dx, 3))
            return false;
    for (int dy = 0; dy < o.height; ++dy)
        if (!hasCell(o, 0, dy) && !hasCell(o, 1, dy) && !hasCell(o, 2, dy) && !hasCell(o, 3, dy))
            return false;
    return true;
}

// b is a turned clockwise: a's cell (dx, dy) lands on (H - 1 - dy, dx).
constexpr bool turnedClockwise(const Orientation &a, const Orientation &b)
{
    if (b.width != a.height || b.height != a.width)
        return false;
    for (const PieceCell &c : a.cells)
        if (!hasCell(b, a.height - 1 - c.dy, c.dx))
            return false;
    return true;
}

constexpr bool tableSound()
{
    for (std::size_t i = 0; i < Orientations.size(); ++i) {
        const Orientation &o = Orientations[i];
        if (o.picture != FirstPicture + static_cast<int>(i) || !consistent(o))
            return false;
        const Orientation &next = orientation(o.type, o.index + 1);
        if (!turnedClockwise(o, next))
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::tableSound());
static_assert(orientationCount(1) == 2 && orientationCount(3) == 4 && orientationCount(7) == 1);

} // namespace blocks
