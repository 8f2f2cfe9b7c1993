// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Boards written as text: one string a row from row 1, one character a
// column from column 1. 'X' black, 'O' white, '.' empty. Lower-case 'x' and
// 'o' are stones too and mark the stone a test is about; '*' is an empty
// point a test expects. Rows and columns not written are empty.
#include "gomokugame.h"

#include <QStringList>
#include <optional>

struct Fixture {
    gomoku::GomokuGame game;
    std::optional<gomoku::PosXY> marked;
};

inline Fixture boardFrom(int size, const QStringList &rows, gomoku::GameMode mode = gomoku::GameMode::Computer)
{
    Fixture f;
    f.game.newGame(size, mode);
    for (int r = 0; r < rows.size(); ++r) {
        const QString &line = rows.at(r);
        for (int c = 0; c < line.size(); ++c) {
            const QChar ch = line.at(c);
            int16_t v = gomoku::Empty;
            if (ch == u'X' || ch == u'x')
                v = gomoku::Black;
            else if (ch == u'O' || ch == u'o')
                v = gomoku::White;
            if (ch == u'x' || ch == u'o' || ch == u'*')
                f.marked = gomoku::PosXY{int16_t(c + 1), int16_t(r + 1)};
            if (v != gomoku::Empty)
                f.game.recordMove(r + 1, c + 1, v);
        }
    }
    return f;
}
