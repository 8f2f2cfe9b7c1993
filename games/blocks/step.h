// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What one operation of the game changed, in the order it happened; the
// window draws each change as it comes. Positions are in cells from the
// top-left corner of the play area, starting at 0, as the piece's box has them.
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace blocks {

// How the sprite shows the white cells of its box.
enum class SpriteLook {
    Opaque,  // white, as the clean picture has them
    Blended, // the board image shows through them (bitwise AND)
};

// The piece came to rest: its picture is ANDed into the board image with its
// top-left corner at the cell.
struct Landed {
    int16_t picture = 0, left = 0, top = 0;
};
// A full row went: the image of rows 1 .. row-1 moves down by one row,
// covering row `row`; the image of row 1 stays as it was.
struct RowRemoved {
    int16_t row = 0;
};
struct BoardCleared {};
struct RowCountShown {
    int32_t rowCount = 0;
};
// The caption's level.
struct LevelShown {
    int16_t level = 0;
};
// The sprite gets a clean picture, which it keeps until the next one.
struct SpriteLoaded {
    int16_t picture = 0;
};
struct SpritePlaced {
    int16_t left = 0, top = 0;
    SpriteLook look = SpriteLook::Opaque;
};
// The sprite's visibility; the drop timer runs while the piece is shown.
struct PieceShown {
    bool shown = false;
};
struct IntervalChanged {
    int32_t milliseconds = 0;
};
// The preview's picture, or none.
struct NextShown {
    std::optional<int16_t> picture;
};
// The game is over: the window asks whether to try again and hands the
// answer to BlocksGame::answerTryAgain. Nothing moves until then.
struct GameOver {};

using Change = std::variant<Landed, RowRemoved, BoardCleared, RowCountShown, LevelShown, SpriteLoaded,
                            SpritePlaced, PieceShown, IntervalChanged, NextShown, GameOver>;

struct Step {
    std::vector<Change> changes;

    template <typename C>
    void add(C change) { changes.emplace_back(change); }
    bool gameOver() const { return !changes.empty() && std::holds_alternative<GameOver>(changes.back()); }
};

} // namespace blocks
