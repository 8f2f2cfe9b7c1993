// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "library.h"

namespace dotmatrix {

std::optional<Sheet> renderSheet(const std::u32string &characters, const TextStyle &style, const Layout &layout,
                                 const Progress &progress)
{
    constexpr std::size_t Step = 256;
    Sheet sheet{style.width, style.height, describe(layout), bytesPerGlyph(layout, style.width, style.height), characters, {}};
    sheet.bytes.reserve(sheet.perGlyph * characters.size());
    TextRenderer renderer(style);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (progress && i % Step == 0 && !progress(i, characters.size()))
            return std::nullopt;
        encodeInto(renderer.glyph(characters[i]), layout, sheet.bytes);
    }
    if (progress && !progress(characters.size(), characters.size()))
        return std::nullopt;
    return sheet;
}

} // namespace dotmatrix
