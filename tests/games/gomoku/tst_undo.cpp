// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardfixture.h"

#include <QtTest>

using gomoku::GameMode;
using gomoku::GomokuGame;
using gomoku::UndoResult;

namespace {

GomokuGame gameWithMoves(std::initializer_list<std::pair<int, int>> moves, GameMode mode = GameMode::Computer)
{
    GomokuGame g;
    g.newGame(15, mode);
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
    void noAllowanceBetweenTwoPlayers();
};

// The last stone (A) and the one before (B) are freed, A first, and the
// window mends the board under them in that order.
void TestUndo::takesBackTheLastTwoStones()
{
    GomokuGame g = gameWithMoves({{8, 8}, {7, 7}, {3, 4}});
    QCOMPARE(g.play(2, 1).result, gomoku::MoveResult::Placed);
    const gomoku::PosXY white = g.computerMove().pos;
    QCOMPARE(white, (gomoku::PosXY{7, 8}));
    const gomoku::TakeBack undo = g.takeBack();
    QCOMPARE(undo.result, UndoResult::TookBack);
    QCOMPARE(undo.freed[0], white);
    QCOMPARE(undo.freed[1], (gomoku::PosXY{1, 2}));
    QCOMPARE(g.moveCount(), int16_t(3));
    QCOMPARE(g.stoneAt(8, 7), gomoku::Empty);
    QCOMPARE(g.stoneAt(2, 1), gomoku::Empty);
    QCOMPARE(g.stoneAt(3, 4), gomoku::Black);
    QCOMPARE(g.history()[3], gomoku::PosXY{});
    QCOMPARE(g.history()[4], gomoku::PosXY{});
    QCOMPARE(g.history()[2], (gomoku::PosXY{4, 3}));
    QCOMPARE(g.undosUsed(), int16_t(1));
    QCOMPARE(g.undosLeft(), gomoku::UndoAllowance - 1);
    // The computer's last point stays as it was.
    QCOMPARE(g.computerLast(), white);
    QCOMPARE(g.turn(), gomoku::Turn::PlayerOne);

    QCOMPARE(g.takeBack().result, UndoResult::TookBack);
    QCOMPARE(g.takeBack().result, UndoResult::NothingToTakeBack);
    QCOMPARE(g.moveCount(), int16_t(1));
    QCOMPARE(g.undosUsed(), int16_t(2));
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
    for (int i = 0; i < used; ++i) {
        g.recordMove(1, 1, gomoku::Black);
        g.recordMove(1, 2, gomoku::White);
        QCOMPARE(g.takeBack().result, UndoResult::TookBack);
    }
    for (int i = 0; i < stones; ++i) {
        const auto [row, col] = moves[i];
        if (i == stones - 1 && !userPlay)
            QCOMPARE(g.play(row, col).result, gomoku::MoveResult::Placed);
        else
            g.recordMove(row, col, i % 2 ? gomoku::White : gomoku::Black);
    }
    const GomokuGame::Board before = g.board();
    const gomoku::Turn turn = g.turn();
    const gomoku::TakeBack undo = g.takeBack();
    QCOMPARE(int(undo.result), result);
    QCOMPARE(g.turn(), turn);
    if (result != int(UndoResult::TookBack)) {
        QCOMPARE(undo.freed[0], gomoku::PosXY{});
        QCOMPARE(g.board(), before);
        QCOMPARE(g.moveCount(), int16_t(stones));
        QCOMPARE(g.undosUsed(), int16_t(used));
    } else {
        QCOMPARE(g.moveCount(), int16_t(stones - 2));
    }
}

void TestUndo::allowanceOfFiveAgainstTheComputer()
{
    GomokuGame g = gameWithMoves({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
                                  {1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}});
    for (int i = 0; i < gomoku::UndoAllowance; ++i)
        QCOMPARE(g.takeBack().result, UndoResult::TookBack);
    QCOMPARE(g.moveCount(), int16_t(4));
    QCOMPARE(g.undosLeft(), 0);
    QCOMPARE(g.takeBack().result, UndoResult::AllowanceUsed);
    QCOMPARE(g.moveCount(), int16_t(4));

    // A new game restores the allowance.
    g.newGame(15);
    QCOMPARE(g.undosLeft(), gomoku::UndoAllowance);
    QCOMPARE(g.undoAllowance(), int16_t(gomoku::UndoAllowance));
}

// Between two players undo works any number of times while two stones are
// on the board, and uses nothing of the allowance.
void TestUndo::noAllowanceBetweenTwoPlayers()
{
    GomokuGame g = gameWithMoves({}, GameMode::TwoPlayers);
    for (int i = 0; i < 3 * gomoku::UndoAllowance; ++i) {
        QCOMPARE(g.play(8, 8).result, gomoku::MoveResult::Placed);
        QCOMPARE(g.play(8, 9).result, gomoku::MoveResult::Placed);
        QCOMPARE(g.takeBack().result, UndoResult::TookBack);
    }
    QCOMPARE(g.undosUsed(), int16_t(0));
    QCOMPARE(g.undosLeft(), gomoku::UndoAllowance);
    QCOMPARE(g.takeBack().result, UndoResult::NothingToTakeBack);
}

QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
