// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardfixture.h"

#include <QtTest>

using gomoku::GomokuGame;

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void winTest_data();
    void winTest();
    void borderPositionsStayInsideTheArray();

    void fullBoardIsADraw_data();
    void fullBoardIsADraw();
};

void TestRules::winTest_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("result");

    QTest::newRow("five across, last at the right end")
        << 15 << QStringList{"", "", ".XXXXx"} << -1;
    QTest::newRow("five across, last at the left end")
        << 15 << QStringList{"", "", ".xXXXX"} << -1;
    QTest::newRow("five across, last in the middle")
        << 15 << QStringList{"", "", "..XXxXX"} << -1;
    QTest::newRow("five down, last at the top")
        << 15 << QStringList{"", "...o", "...O", "...O", "...O", "...O"} << 1;
    QTest::newRow("five down, last in the middle")
        << 17 << QStringList{"", "", "..X", "..X", "..x", "..X", "..X"} << -1;
    QTest::newRow("five down-right, last in the middle")
        << 15 << QStringList{"O", ".O", "..o", "...O", "....O"} << 1;
    QTest::newRow("five up-right, last at the lower end")
        << 15 << QStringList{"", "......X", ".....X", "....X", "...X", "..x"} << -1;
    QTest::newRow("six across, last in the middle")
        << 15 << QStringList{"", "", "", ".OOoOOO"} << 1;
    QTest::newRow("six across, last at the end")
        << 15 << QStringList{"", "", "", ".XXXXXx"} << -1;
    QTest::newRow("five along the first row")
        << 15 << QStringList{"XXXXx"} << -1;
    QTest::newRow("five along the last column of 15")
        << 15 << QStringList{"", "", "", "", "", "", "", "", "", "", "..............X",
                             "..............X", "..............X", "..............X",
                             "..............x"} << -1;
    QTest::newRow("five along the last row of 19")
        << 19 << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                             "", "..............oOOOO"} << 1;
    QTest::newRow("five from the corner down-right")
        << 15 << QStringList{"x", ".X", "..X", "...X", "....X"} << -1;
    QTest::newRow("four with the fifth point empty")
        << 15 << QStringList{"", "", "..XXXx."} << 0;
    QTest::newRow("four with the fifth point white")
        << 15 << QStringList{"", "", ".OXXXxO"} << 0;
    QTest::newRow("four stopped by the edge")
        << 15 << QStringList{"xXXXO"} << 0;
    QTest::newRow("four on the last column stopped by the edge")
        << 15 << QStringList{"", "", "...........oOOO"} << 0;
    QTest::newRow("five with a gap")
        << 15 << QStringList{"", "", "..XX.xXX"} << 0;
    QTest::newRow("fours on two lines are no five")
        << 15 << QStringList{"", "..X", "..X", "..X", "..xXXX"} << 0;
    QTest::newRow("five of the other colour through a neighbour")
        << 15 << QStringList{"", "..OOOOO", "...x"} << 0;
}

void TestRules::winTest()
{
    QFETCH(int, size);
    QFETCH(QStringList, rows);
    QFETCH(int, result);
    Fixture f = boardFrom(size, rows);
    QVERIFY(f.marked);
    QCOMPARE(f.game.isWin(f.marked->y, f.marked->x), result != 0);
}

// The callers pass positions 1..size(), but positions 0 and 20 are
// admitted: they hold no stone and win nothing, and a walk from there must
// stop at the array's edge (the sanitiser build reads any step beyond it).
void TestRules::borderPositionsStayInsideTheArray()
{
    Fixture f = boardFrom(19, {"XXXX", "X", "X", "X"});
    for (const auto &[r, c] : {std::pair{0, 0}, {0, 20}, {20, 0}, {20, 20}, {0, 10}, {10, 20}})
        QVERIFY(!f.game.isWin(r, c));
    QVERIFY(!f.game.isWin(1, 1));
}

// A board filled without five in a row; the game ends as a draw when the
// last point is taken, and no history entry beyond the last is written.
void TestRules::fullBoardIsADraw_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("15 x 15") << 15;
    QTest::newRow("19 x 19") << 19;
}

void TestRules::fullBoardIsADraw()
{
    QFETCH(int, size);
    GomokuGame g;
    g.newGame(size);
    const auto colour = [](int r, int c) { return int16_t(((c + 2 * r) / 2) % 2 ? gomoku::White : gomoku::Black); };
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
            if (r == size && c == size)
                continue;
            QVERIFY(g.recordMove(r, c, colour(r, c)));
            QVERIFY(!g.isWin(r, c));
        }
    }
    QVERIFY(!g.boardFull());
    QCOMPARE(g.computerChoice(), std::optional(gomoku::PosXY{int16_t(size), int16_t(size)}));

    QVERIFY(g.recordMove(size, size, colour(size, size)));
    QVERIFY(g.boardFull());
    QCOMPARE(g.computerChoice(), std::nullopt);
    QCOMPARE(g.moveCount(), int16_t(size * size));
    QCOMPARE(g.history()[size * size - 1], (gomoku::PosXY{int16_t(size), int16_t(size)}));

    if (size == gomoku::MaxBoard) {
        const GomokuGame::History history = g.history();
        QVERIFY(!g.recordMove(1, 1, gomoku::White));
        QCOMPARE(g.moveCount(), int16_t(size * size));
        QCOMPARE(g.history(), history);
    }
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
