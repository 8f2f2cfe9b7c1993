// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "bitmap.h"

#include <algorithm>

namespace dotmatrix {

Bitmap::Bitmap(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), lit_(std::size_t(width_) * std::size_t(height_), 0)
{
}

std::optional<Bitmap> Bitmap::fromRows(std::span<const std::string_view> rows)
{
    const int w = rows.empty() ? 0 : int(rows.front().size());
    Bitmap b(w, int(rows.size()));
    for (int y = 0; y < b.height_; ++y) {
        if (int(rows[std::size_t(y)].size()) != w)
            return std::nullopt;
        for (int x = 0; x < w; ++x) {
            const char c = rows[std::size_t(y)][std::size_t(x)];
            if (c != '#' && c != '.')
                return std::nullopt;
            b.set(x, y, c == '#');
        }
    }
    return b;
}

std::vector<std::string> Bitmap::rows() const
{
    std::vector<std::string> out;
    for (int y = 0; y < height_; ++y) {
        std::string row;
        for (int x = 0; x < width_; ++x)
            row += at(x, y) ? '#' : '.';
        out.push_back(std::move(row));
    }
    return out;
}

bool Bitmap::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    return lit_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] != 0;
}

void Bitmap::set(int x, int y, bool lit)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    lit_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = lit ? 1 : 0;
}

namespace {
// Each pixel of a w × h result from the pixel of src that `from` names.
template <typename From>
Bitmap mapped(int w, int h, const Bitmap &src, From from)
{
    Bitmap out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto [sx, sy] = from(x, y);
            out.set(x, y, src.at(sx, sy));
        }
    return out;
}
struct Point {
    int x;
    int y;
};
} // namespace

Bitmap Bitmap::shifted(int dx, int dy) const
{
    return mapped(width_, height_, *this, [&](int x, int y) { return Point{x - dx, y - dy}; });
}

Bitmap Bitmap::mirrored() const
{
    return mapped(width_, height_, *this, [&](int x, int y) { return Point{width_ - 1 - x, y}; });
}

Bitmap Bitmap::flipped() const
{
    return mapped(width_, height_, *this, [&](int x, int y) { return Point{x, height_ - 1 - y}; });
}

Bitmap Bitmap::rotated() const
{
    return mapped(height_, width_, *this, [&](int x, int y) { return Point{y, height_ - 1 - x}; });
}

Bitmap Bitmap::inverted() const
{
    Bitmap out = *this;
    for (std::uint8_t &p : out.lit_)
        p ^= 1;
    return out;
}

Bitmap Bitmap::cropped(int width, int height) const
{
    return mapped(width, height, *this, [](int x, int y) { return Point{x, y}; });
}

} // namespace dotmatrix
