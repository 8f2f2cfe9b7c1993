// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardfixture.h"

#include <QtTest>

using gomoku::GameMode;
using gomoku::MoveResult;
using gomoku::Turn;

Q_DECLARE_METATYPE(GameMode)
Q_DECLARE_METATYPE(Turn)

namespace {

// A 15 x 15 board filled but for its last point, with no five anywhere:
// runs of two in every direction.
QStringList fullBoardButOne()
{
    QStringList rows;
    for (int r = 1; r <= 15; ++r) {
        QString row;
        for (int c = 1; c <= 15; ++c)
            row += r == 15 && c == 15 ? u'*' : ((c + 2 * r) / 2) % 2 ? u'O' : u'X';
        rows << row;
    }
    return rows;
}

MoveResult resultNamed(const QString &name)
{
    static const QHash<QString, MoveResult> names{{"placed", MoveResult::Placed}, {"won", MoveResult::Won},
                                                  {"draw", MoveResult::Draw}, {"occupied", MoveResult::Occupied},
                                                  {"refused", MoveResult::Refused}};
    return names.value(name);
}

} // namespace

class TestTurns : public QObject {
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void newGameGivesPlayerOneTheTurn();
    void choiceWaitsForTheNextGame();
};

// Each row sets up a board, then makes its moves in order: "row,col" is a
// play of the side to move, "C" the computer's move. After each, the result
// and whose turn it is; at the end the stone on the marked point.
void TestTurns::moves_data()
{
    QTest::addColumn<GameMode>("mode");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QList<Turn>>("turns");
    QTest::addColumn<int>("markedStone");

    const GameMode computer = GameMode::Computer;
    const GameMode two = GameMode::TwoPlayers;
    const int black = gomoku::Black, white = gomoku::White, empty = gomoku::Empty;
    const QStringList none;

    QTest::newRow("against the computer, the turn goes there and back")
        << computer << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}
        << QStringList{"10,10", "C"} << QStringList{"placed", "placed"} << QList{Turn::Computer, Turn::PlayerOne}
        << empty;
    QTest::newRow("outside its turn nobody plays")
        << computer << none << QStringList{"C", "8,8", "9,9", "8,8"}
        << QStringList{"refused", "placed", "refused", "refused"}
        << QList{Turn::PlayerOne, Turn::Computer, Turn::Computer, Turn::Computer} << empty;
    QTest::newRow("two players take turns, an occupied point keeps it")
        << two << QStringList{"X", ".*"} << QStringList{"1,1", "3,3", "3,3", "2,2", "0,4", "16,2"}
        << QStringList{"occupied", "placed", "occupied", "placed", "refused", "refused"}
        << QList{Turn::PlayerOne, Turn::PlayerTwo, Turn::PlayerTwo, Turn::PlayerOne, Turn::PlayerOne, Turn::PlayerOne}
        << white;
    QTest::newRow("player one's five keeps the turn, play goes on")
        << computer << QStringList{"XX*XX", "OOOO"} << QStringList{"1,3", "9,9"} << QStringList{"won", "placed"}
        << QList{Turn::PlayerOne, Turn::Computer} << black;
    QTest::newRow("player two's five keeps the turn")
        << two << QStringList{"XXX.X", "OOOO*"} << QStringList{"9,9", "2,5"} << QStringList{"placed", "won"}
        << QList{Turn::PlayerTwo, Turn::PlayerTwo} << white;
    QTest::newRow("the computer completes its five before it blocks")
        << computer << QStringList{"", "", "", "", "", "", "..OOOO*", "....XXXX"} << QStringList{"1,1", "C"}
        << QStringList{"placed", "won"} << QList{Turn::Computer, Turn::Computer} << white;
    QTest::newRow("four with the fifth point taken is no win")
        << two << QStringList{"OXXX*O"} << QStringList{"1,5"} << QStringList{"placed"} << QList{Turn::PlayerTwo}
        << black;
    QTest::newRow("the last point draws, then nobody moves")
        << computer << fullBoardButOne() << QStringList{"15,15", "C", "1,1"}
        << QStringList{"draw", "refused", "refused"} << QList{Turn::Nobody, Turn::Nobody, Turn::Nobody} << black;
}

void TestTurns::moves()
{
    QFETCH(GameMode, mode);
    QFETCH(QStringList, board);
    QFETCH(QStringList, moves);
    QFETCH(QStringList, results);
    QFETCH(QList<Turn>, turns);
    QFETCH(int, markedStone);

    Fixture f = boardFrom(board.size() > 15 ? 19 : 15, board, mode);
    gomoku::GomokuGame &g = f.game;

    for (int i = 0; i < moves.size(); ++i) {
        const int16_t before = g.moveCount();
        const Turn mover = g.turn();
        gomoku::Move m;
        if (moves[i] == u"C") {
            m = g.computerMove();
        } else {
            const QStringList rc = moves[i].split(u',');
            m = g.play(rc[0].toInt(), rc[1].toInt());
        }
        const MoveResult want = resultNamed(results[i]);
        QVERIFY2(m.result == want, qPrintable(QStringLiteral("move %1: %2").arg(moves[i]).arg(int(m.result))));
        QCOMPARE(g.turn(), turns[i]);
        const bool placed = want == MoveResult::Placed || want == MoveResult::Won
            || (want == MoveResult::Draw && m.stone != gomoku::Empty);
        QCOMPARE(g.moveCount(), int16_t(before + (placed ? 1 : 0)));
        QCOMPARE(m.count, g.moveCount());
        if (!placed)
            continue;
        QCOMPARE(m.stone, mover == Turn::PlayerOne ? gomoku::Black : gomoku::White);
        QCOMPARE(g.stoneAt(m.pos.y, m.pos.x), m.stone);
        QCOMPARE(g.history()[g.moveCount() - 1], m.pos);
        if (g.moveCount() > 4)
            QCOMPARE(g.winner(), want == MoveResult::Won ? m.stone : int16_t(0));
        if (mover == Turn::Computer)
            QCOMPARE(g.computerLast(), m.pos);
    }
    if (f.marked)
        QCOMPARE(int(g.stoneAt(f.marked->y, f.marked->x)), markedStone);
}

void TestTurns::newGameGivesPlayerOneTheTurn()
{
    gomoku::GomokuGame g;
    g.newGame(15, GameMode::TwoPlayers);
    QCOMPARE(g.play(8, 8).result, MoveResult::Placed);
    QCOMPARE(g.turn(), Turn::PlayerTwo);
    g.newGame(17, GameMode::Computer);
    QCOMPARE(g.turn(), Turn::PlayerOne);
    QCOMPARE(g.mode(), GameMode::Computer);
    QCOMPARE(g.moveCount(), int16_t(0));
    QCOMPARE(g.computerLast(), (gomoku::PosXY{-1, -1}));
    QCOMPARE(g.play(9, 9).result, MoveResult::Placed);
    QCOMPARE(g.turn(), Turn::Computer);
}

// A size or mode chosen during a game applies from the next new game on.
void TestTurns::choiceWaitsForTheNextGame()
{
    gomoku::GomokuGame g;
    QCOMPARE(g.size(), gomoku::MaxBoard);
    g.newGame(15, GameMode::TwoPlayers);
    QCOMPARE(g.play(8, 8).result, MoveResult::Placed);
    g.chooseSize(17);
    g.chooseMode(GameMode::Computer);
    QCOMPARE(g.size(), 15);
    QCOMPARE(g.mode(), GameMode::TwoPlayers);
    QCOMPARE(g.play(8, 9).result, MoveResult::Placed);
    g.newGame();
    QCOMPARE(g.size(), 17);
    QCOMPARE(g.mode(), GameMode::Computer);
    QCOMPARE(g.moveCount(), int16_t(0));
    g.chooseSize(19);
    g.newGame();
    QCOMPARE(g.size(), 19);
    QCOMPARE(g.mode(), GameMode::Computer);
}

QTEST_GUILESS_MAIN(TestTurns)
#include "tst_turns.moc"
