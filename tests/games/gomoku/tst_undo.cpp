// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardfixture.h"

#include <QtTest>

using gomoku::GameMode;
using gomoku::GomokuGame;
using gomoku::UndoResult;

namespace {

// Records the window actions as text, in order.
class RecordingView final : public gomoku::BoardActions {
public:
    QStringList calls;
    void eraseStone(gomoku::TwipsPoint c, int radius) override
    {
        calls << QStringLiteral("erase %1,%2 r%3").arg(c.x).arg(c.y).arg(radius);
    }
    void drawLine(gomoku::TwipsPoint a, gomoku::TwipsPoint b, std::uint32_t colour) override
    {
        calls << QStringLiteral("line %1,%2-%3,%4 %5").arg(a.x).arg(a.y).arg(b.x).arg(b.y).arg(colour, 0, 16);
    }
    void setPoint(gomoku::TwipsPoint p, std::uint32_t colour) override
    {
        calls << QStringLiteral("pset %1,%2 %3").arg(p.x).arg(p.y).arg(colour, 0, 16);
    }
};

GomokuGame gameWithMoves(std::initializer_list<std::pair<int, int>> moves, GameMode mode = GameMode::Computer)
{
    GomokuGame g;
    g.newGame(15, mode);
    g.setBaseLength(1000 * 17); // subWidth 1000, chessrad 375
    int16_t stone = gomoku::Black;
    for (const auto &[row, col] : moves) {
        g.recordMove(row, col, stone);
        stone = -stone;
    }
    return g;
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void takesBackTheLastTwoStones();
    void refusals_data();
    void refusals();
    void allowanceOfFiveAgainstTheComputer();
};

// The last stone (A) and the one before (B) are freed, A first; the window
// erases them in that order, and the grid under each is drawn again before
// their segment ends are set.
void TestUndo::takesBackTheLastTwoStones()
{
    GomokuGame g = gameWithMoves({{8, 8}, {7, 7}, {3, 4}, {2, 1}});
    g.comlastx = 1;
    g.comlasty = 2;
    const gomoku::TakeBack undo = g.takeBack();
    QCOMPARE(undo.result, UndoResult::TookBack);
    QCOMPARE(undo.freed[0], (gomoku::PosXY{1, 2}));
    QCOMPARE(undo.freed[1], (gomoku::PosXY{4, 3}));
    RecordingView view;
    gomoku::redrawFreed(g, undo.freed, view);
    QCOMPARE(view.calls, (QStringList{
                             "erase 2000,3000 r375",
                             "erase 5000,4000 r375",
                             "line 2000,2625-2000,3375 c0c0c0",
                             "line 1625,3000-2375,3000 c0c0c0",
                             "line 5000,3625-5000,4375 c0c0c0",
                             "line 4625,4000-5375,4000 c0c0c0",
                             "pset 2000,2625 c0c0c0",
                             "pset 2000,3375 c0c0c0",
                             "pset 1625,3000 c0c0c0",
                             "pset 2375,3000 c0c0c0",
                             "pset 5000,3625 c0c0c0",
                             "pset 5000,4375 c0c0c0",
                             "pset 4625,4000 c0c0c0",
                             "pset 5375,4000 c0c0c0",
                         }));
    QCOMPARE(g.totalstep, int16_t(2));
    QCOMPARE(g.qipan[2][1], int16_t(0));
    QCOMPARE(g.qipan[3][4], int16_t(0));
    QCOMPARE(g.qipan[7][7], gomoku::White);
    QCOMPARE(g.stephistory[2], gomoku::PosXY{});
    QCOMPARE(g.stephistory[3], gomoku::PosXY{});
    QCOMPARE(g.stephistory[1], (gomoku::PosXY{7, 7}));
    QCOMPARE(g.havetotalback, int16_t(1));
    QCOMPARE(g.comlastx, int16_t(1));
    QCOMPARE(g.comlasty, int16_t(2));
    QCOMPARE(g.turn(), gomoku::Turn::PlayerOne);

    QCOMPARE(g.takeBack().result, UndoResult::TookBack);
    QCOMPARE(g.totalstep, int16_t(0));
    QCOMPARE(g.qipan, GomokuGame::Board{});
}

void TestUndo::refusals_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("userPlay");
    QTest::addColumn<int>("stones");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("result");

    const int computer = int(GameMode::Computer);
    const int two = int(GameMode::TwoPlayers);
    QTest::newRow("against the computer, not player one's turn")
        << computer << false << 3 << 0 << int(UndoResult::NotYourTurn);
    QTest::newRow("two players, player two's turn") << two << false << 3 << 0 << int(UndoResult::TookBack);
    QTest::newRow("allowance used, refused") << computer << true << 1 << 5 << int(UndoResult::AllowanceUsed);
    QTest::newRow("one stone") << computer << true << 1 << 0 << int(UndoResult::NothingToTakeBack);
    QTest::newRow("no stone, two players") << two << true << 0 << 0 << int(UndoResult::NothingToTakeBack);
    QTest::newRow("one stone, player two's turn") << two << false << 1 << 0 << int(UndoResult::NothingToTakeBack);
}

// The turn comes from play: the last stone played, not set up, hands it on.
void TestUndo::refusals()
{
    QFETCH(int, mode);
    QFETCH(bool, userPlay);
    QFETCH(int, stones);
    QFETCH(int, used);
    QFETCH(int, result);
    const std::pair<int, int> moves[] = {{8, 8}, {7, 7}, {7, 8}};
    GomokuGame g = gameWithMoves({}, GameMode(mode));
    for (int i = 0; i < stones; ++i) {
        const auto [row, col] = moves[i];
        if (i == stones - 1 && !userPlay)
            QCOMPARE(g.play(row, col).result, gomoku::MoveResult::Placed);
        else
            g.recordMove(row, col, i % 2 ? gomoku::White : gomoku::Black);
    }
    g.havetotalback = int16_t(used);
    const GomokuGame::Board before = g.qipan;
    const gomoku::Turn turn = g.turn();
    const gomoku::TakeBack undo = g.takeBack();
    QCOMPARE(int(undo.result), result);
    QCOMPARE(g.turn(), turn);
    if (result != int(UndoResult::TookBack)) {
        QCOMPARE(undo.freed[0], gomoku::PosXY{});
        QCOMPARE(g.qipan, before);
        QCOMPARE(g.totalstep, int16_t(stones));
        QCOMPARE(g.havetotalback, int16_t(used));
    } else {
        QCOMPARE(g.totalstep, int16_t(stones - 2));
    }
}

void TestUndo::allowanceOfFiveAgainstTheComputer()
{
    GomokuGame g = gameWithMoves({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
                                  {1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}});
    for (int i = 0; i < gomoku::UndoAllowance; ++i)
        QCOMPARE(g.takeBack().result, UndoResult::TookBack);
    QCOMPARE(g.totalstep, int16_t(4));
    QCOMPARE(g.takeBack().result, UndoResult::AllowanceUsed);
    QCOMPARE(g.totalstep, int16_t(4));

    // A new game restores the allowance.
    g.newGame(15);
    QCOMPARE(g.maytotalback - g.havetotalback, gomoku::UndoAllowance);
}

QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
