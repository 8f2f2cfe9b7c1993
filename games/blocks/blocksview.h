// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What the game asks of its window. Positions are in cells from the top-left
// corner of the play area, starting at 0, as the piece's box has them.
#include <cstdint>
#include <optional>

namespace blocks {

// How the sprite shows the white cells of its box.
enum class SpriteLook {
    Opaque,  // white, as the clean picture has them
    Blended, // the board image shows through them (bitwise AND)
};

class BlocksView {
public:
    virtual ~BlocksView() = default;

    // --- the board image ---
    // ANDs the picture into the image with its top-left corner at the cell.
    virtual void paintLanded(int16_t picture, int16_t left, int16_t top) = 0;
    // Moves the image of rows 1 .. row-1 down by one row, covering row `row`;
    // the image of row 1 stays as it was.
    virtual void shiftRowsDown(int16_t row) = 0;
    virtual void clearBoardImage() = 0;

    // --- texts and the question ---
    virtual void setRowLabel(int32_t rowCount) = 0;
    virtual void setCaption(int16_t level) = 0;
    // The game-over question; true for Yes.
    virtual bool askTryAgain() = 0;

    // --- the falling piece and the preview ---
    // Gives the sprite a clean picture, which it keeps until the next call.
    virtual void loadSprite(int16_t picture) = 0;
    virtual void placeSprite(int16_t left, int16_t top, SpriteLook look) = 0;
    // The sprite's visibility and the drop timer follow the piece being shown.
    virtual void setPieceShown(bool shown) = 0;
    virtual void setDropInterval(int32_t milliseconds) = 0;
    // The preview's picture, or none.
    virtual void showNext(std::optional<int16_t> picture) = 0;

    // Runs the window events that are waiting; key handlers may call back
    // into the game meanwhile. Returns false when the window closed or loaded
    // anew meanwhile: the caller must then return at once.
    virtual bool processPendingEvents() = 0;
};

} // namespace blocks
