// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Test fixtures for the falling-blocks game: ASCII boards and a view that
// records what the game asks of its window, in order.
#include "blocksgame.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// A board of 20 rows from the rows given: '#' is filled, anything else empty.
// bottomRows() gives the lowest rows, topRows() the highest; the rest is empty.
inline QStringList bottomRows(const QStringList &rows)
{
    QStringList all;
    for (qsizetype i = rows.size(); i < blocks::Rows; ++i)
        all << QString(blocks::Columns, u'.');
    return all + rows;
}

inline QStringList topRows(const QStringList &rows)
{
    QStringList all = rows;
    while (all.size() < blocks::Rows)
        all << QString(blocks::Columns, u'.');
    return all;
}

inline void setBoard(blocks::BlocksGame &g, const QStringList &rows)
{
    if (rows.size() != blocks::Rows)
        qFatal("board fixture: %d rows", int(rows.size()));
    for (const QString &row : rows)
        if (row.size() != blocks::Columns)
            qFatal("board fixture: row \"%s\"", qPrintable(row));
    for (int y = 1; y <= blocks::Rows; ++y)
        for (int x = 1; x <= blocks::Columns; ++x)
            g.Board[std::size_t(x)][std::size_t(y)] = rows[y - 1].at(x - 1) == u'#' ? -1 : 0;
}

inline QStringList boardRows(const blocks::BlocksGame &g)
{
    QStringList rows;
    for (int y = 1; y <= blocks::Rows; ++y) {
        QString row;
        for (int x = 1; x <= blocks::Columns; ++x)
            row += g.Board[std::size_t(x)][std::size_t(y)] ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

inline void placePiece(blocks::BlocksGame &g, int type, int turns, int left, int top)
{
    g.PieceType = int16_t(type);
    g.TurnCount = int16_t(turns);
    g.PieceLeft = int16_t(left);
    g.PieceTop = int16_t(top);
    g.PieceShown = true;
}

// Records every call as a short line: "paint 21 at 3,17", "shift 19", "clear",
// "rows 2", "caption 3", "ask", "sprite 19", "place 4,0 opaque", "shown 1",
// "interval 1000", "next 13", "next none", "events".
class RecordingView final : public blocks::BlocksView {
public:
    QStringList calls;
    std::deque<bool> answers; // for the game-over question; Yes when empty
    // Runs inside the drop step's event processing; its result is returned.
    std::function<bool()> onEvents;

    void paintLanded(int16_t picture, int16_t left, int16_t top) override
    {
        calls << QStringLiteral("paint %1 at %2,%3").arg(picture).arg(left).arg(top);
    }
    void shiftRowsDown(int16_t row) override { calls << QStringLiteral("shift %1").arg(row); }
    void clearBoardImage() override { calls << QStringLiteral("clear"); }
    void setRowLabel(int32_t rowCount) override { calls << QStringLiteral("rows %1").arg(rowCount); }
    void setCaption(int16_t level) override { calls << QStringLiteral("caption %1").arg(level); }
    bool askTryAgain() override
    {
        calls << QStringLiteral("ask");
        if (answers.empty())
            return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void loadSprite(int16_t picture) override { calls << QStringLiteral("sprite %1").arg(picture); }
    void placeSprite(int16_t left, int16_t top, blocks::SpriteLook look) override
    {
        calls << QStringLiteral("place %1,%2 %3")
                     .arg(left)
                     .arg(top)
                     .arg(look == blocks::SpriteLook::Blended ? "blended" : "opaque");
    }
    void setPieceShown(bool shown) override { calls << QStringLiteral("shown %1").arg(shown ? 1 : 0); }
    void setDropInterval(int32_t ms) override { calls << QStringLiteral("interval %1").arg(ms); }
    void showNext(std::optional<int16_t> picture) override
    {
        calls << (picture ? QStringLiteral("next %1").arg(*picture) : QStringLiteral("next none"));
    }
    bool processPendingEvents() override
    {
        calls << QStringLiteral("events");
        return onEvents ? onEvents() : true;
    }

    // The calls that start with the prefix.
    QStringList matching(const QString &prefix) const
    {
        QStringList out;
        for (const QString &c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }
};
