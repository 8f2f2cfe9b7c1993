// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Boards written as text for the tests: rows split by "/", squares by
// spaces, the blank as ".". "1 2/3 ." is the ordered 2 x 2 board.
#include "slideboard.h"

#include <QString>
#include <QStringList>

inline QString boardText(const slide::SlideBoard &board)
{
    const int n = board.boardSize();
    QStringList rows;
    for (int r = 0; r < n; ++r) {
        QStringList squares;
        for (int c = 0; c < n; ++c) {
            const int tile = board.tiles()[r * n + c];
            squares << (tile == 0 ? QStringLiteral(".") : QString::number(tile));
        }
        rows << squares.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1Char('/'));
}
