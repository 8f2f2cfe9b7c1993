// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Test fixtures for the falling-blocks game: ASCII boards, positions set up
// through the game's state, and the game driven as its window drives it,
// with every change it reports handed to a view that records or models it.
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

// Changes one field or more of the game's state.
template <typename F>
void edit(blocks::BlocksGame &g, F change)
{
    blocks::BlocksState s = g.state();
    change(s);
    g.restore(s);
}

inline void fillCell(blocks::BlocksGame &g, int x, int y)
{
    edit(g, [&](blocks::BlocksState &s) { s.board[std::size_t(x)][std::size_t(y)] = -1; });
}

inline void setBoard(blocks::BlocksGame &g, const QStringList &rows)
{
    if (rows.size() != blocks::Rows)
        qFatal("board fixture: %d rows", int(rows.size()));
    for (const QString &row : rows)
        if (row.size() != blocks::Columns)
            qFatal("board fixture: row \"%s\"", qPrintable(row));
    edit(g, [&](blocks::BlocksState &s) {
        for (int y = 1; y <= blocks::Rows; ++y)
            for (int x = 1; x <= blocks::Columns; ++x)
                s.board[std::size_t(x)][std::size_t(y)] = rows[y - 1].at(x - 1) == u'#' ? -1 : 0;
    });
}

inline QStringList boardRows(const blocks::BlocksGame &g)
{
    QStringList rows;
    for (int y = 1; y <= blocks::Rows; ++y) {
        QString row;
        for (int x = 1; x <= blocks::Columns; ++x)
            row += g.state().board[std::size_t(x)][std::size_t(y)] ? u'#' : u'.';
        rows << row;
    }
    return rows;
}

inline void placePiece(blocks::BlocksGame &g, int type, int turns, int left, int top)
{
    edit(g, [&](blocks::BlocksState &s) {
        s.pieceType = int16_t(type);
        s.turnCount = int16_t(turns);
        s.pieceLeft = int16_t(left);
        s.pieceTop = int16_t(top);
        s.pieceShown = true;
    });
}

// What the window does with each change, and its event loop.
class ViewCalls {
public:
    virtual ~ViewCalls() = default;
    virtual void paintLanded(int16_t picture, int16_t left, int16_t top) = 0;
    virtual void shiftRowsDown(int16_t row) = 0;
    virtual void clearBoardImage() = 0;
    virtual void setRowLabel(int32_t rowCount) = 0;
    virtual void setCaption(int16_t level) = 0;
    // The game-over question; true for Yes.
    virtual bool askTryAgain() = 0;
    virtual void loadSprite(int16_t picture) = 0;
    virtual void placeSprite(int16_t left, int16_t top, blocks::SpriteLook look) = 0;
    virtual void setPieceShown(bool shown) = 0;
    virtual void setDropInterval(int32_t milliseconds) = 0;
    virtual void showNext(std::optional<int16_t> picture) = 0;
    // The events that waited behind a drop step run; false when the window
    // closed or loaded anew meanwhile, so the step ends there.
    virtual bool processPendingEvents() = 0;
};

inline void replay(const blocks::Step &step, ViewCalls &v)
{
    for (const blocks::Change &change : step.changes) {
        if (const auto *c = std::get_if<blocks::Landed>(&change))
            v.paintLanded(c->picture, c->left, c->top);
        else if (const auto *c = std::get_if<blocks::RowRemoved>(&change))
            v.shiftRowsDown(c->row);
        else if (std::holds_alternative<blocks::BoardCleared>(change))
            v.clearBoardImage();
        else if (const auto *c = std::get_if<blocks::RowCountShown>(&change))
            v.setRowLabel(c->rowCount);
        else if (const auto *c = std::get_if<blocks::LevelShown>(&change))
            v.setCaption(c->level);
        else if (const auto *c = std::get_if<blocks::SpriteLoaded>(&change))
            v.loadSprite(c->picture);
        else if (const auto *c = std::get_if<blocks::SpritePlaced>(&change))
            v.placeSprite(c->left, c->top, c->look);
        else if (const auto *c = std::get_if<blocks::PieceShown>(&change))
            v.setPieceShown(c->shown);
        else if (const auto *c = std::get_if<blocks::IntervalChanged>(&change))
            v.setDropInterval(c->milliseconds);
        else if (const auto *c = std::get_if<blocks::NextShown>(&change))
            v.showNext(c->picture);
    }
}

// The game as its window drives it: each operation's changes go to the
// view; a game over is asked at once and its answer shown; a drop step lets
// the waiting events run before its second half.
class Driven : public blocks::BlocksGame {
public:
    Driven(ViewCalls &view, platform::RandomSource &random) : BlocksGame(random), view_(view) {}

    void show(const blocks::Step &step)
    {
        replay(step, view_);
        if (step.gameOver())
            show(BlocksGame::answerTryAgain(view_.askTryAgain()));
    }
    void moveLeft() { show(BlocksGame::moveLeft()); }
    void moveRight() { show(BlocksGame::moveRight()); }
    void turn() { show(BlocksGame::turn()); }
    void landIfResting() { show(BlocksGame::landIfResting()); }
    void dropStep()
    {
        show(BlocksGame::dropStep());
        if (view_.processPendingEvents())
            show(BlocksGame::settle());
    }
    void load() { show(BlocksGame::load()); }
    void newGame() { show(BlocksGame::newGame()); }
    void setDifficulty(int16_t level) { show(BlocksGame::setDifficulty(level)); }

private:
    ViewCalls &view_;
};

// Records every call as a short line: "paint 21 at 3,17", "shift 19", "clear",
// "rows 2", "caption 3", "ask", "sprite 19", "place 4,0 opaque", "shown 1",
// "interval 1000", "next 13", "next none", "events".
class RecordingView final : public ViewCalls {
public:
    QStringList calls;
    std::deque<bool> answers; // for the game-over question; Yes when empty
    // Runs as the events behind a drop step; its result is returned.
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
