// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Small pictures as ASCII rows ('#' lit), for the tests of the layouts.
#include "bitmap.h"

#include <initializer_list>
#include <string_view>
#include <vector>

inline dotmatrix::Bitmap picture(std::initializer_list<std::string_view> rows)
{
    const std::vector<std::string_view> v(rows);
    return *dotmatrix::Bitmap::fromRows(v);
}

// An arrow pointing right.
inline dotmatrix::Bitmap arrow()
{
    return picture({
        "...#....",
        "....#...",
        ".....#..",
        "########",
        ".....#..",
        "....#...",
        "...#....",
        "........",
    });
}
