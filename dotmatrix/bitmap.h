// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A 1-bit picture: a glyph or a thresholded image, lit or dark per pixel.
// Every edit of the pixel editor is a pure function giving a new bitmap.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dotmatrix {

class Bitmap {
public:
    Bitmap() = default;
    // A dark picture; sizes below 0 count as 0.
    Bitmap(int width, int height);

    // Rows of '#' (lit) and '.' (dark), all of one length; nullopt otherwise.
    static std::optional<Bitmap> fromRows(std::span<const std::string_view> rows);
    std::vector<std::string> rows() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Outside the picture reads dark and writes nothing.
    bool at(int x, int y) const;
    void set(int x, int y, bool lit);
    void toggle(int x, int y) { set(x, y, !at(x, y)); }

    // Moved by (dx, dy); what leaves the picture is lost, what enters is dark.
    Bitmap shifted(int dx, int dy) const;
    Bitmap mirrored() const; // left to right
    Bitmap flipped() const;  // top to bottom
    Bitmap rotated() const;  // 90° clockwise: width and height swap
    Bitmap inverted() const;
    // The top left of the picture in a width × height frame, the rest dark.
    Bitmap cropped(int width, int height) const;

    friend bool operator==(const Bitmap &, const Bitmap &) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> lit_;
};

} // namespace dotmatrix
