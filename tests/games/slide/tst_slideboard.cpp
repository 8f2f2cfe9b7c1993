// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardtext.h"
#include "scriptedwalk.h"
#include "slideboard.h"

#include "clock.h"
#include "randomsource.h"

#include <QTest>

#include <algorithm>
#include <vector>

using slide::SlideBoard;

namespace {

// Each of 0..N*N-1 stands exactly once and the blank is where BlankIndex says.
bool holdsEveryTileOnce(const SlideBoard &b)
{
    std::vector<int> seen(b.squareCount(), 0);
    for (int p = 0; p < b.squareCount(); ++p) {
        const int t = b.tiles()[p];
        if (t < 0 || t >= b.squareCount() || seen[t]++)
            return false;
    }
    return b.tiles()[b.blankIndex()] == 0;
}

// A board reached by moves of the blank has a permutation parity equal to
// the parity of the blank's distance from the bottom-right corner.
bool isSolvable(const SlideBoard &b)
{
    const int n = b.boardSize();
    std::vector<int> squares(b.tiles().begin(), b.tiles().begin() + b.squareCount());
    std::replace(squares.begin(), squares.end(), 0, n * n);
    int swaps = 0;
    for (int i = 0; i < int(squares.size()); ++i)
        while (squares[i] != i + 1) {
            std::swap(squares[i], squares[squares[i] - 1]);
            ++swaps;
        }
    const int distance = (n - 1 - b.blankIndex() / n) + (n - 1 - b.blankIndex() % n);
    return swaps % 2 == distance % 2;
}

QString repeated(const char *steps, int times) { return QString::fromLatin1(steps).repeated(times); }

} // namespace

class TestSlideBoard : public QObject {
    Q_OBJECT
private slots:
    void reset_data();
    void reset();
    void shuffleWalk_data();
    void shuffleWalk();
    void shuffleCountsEveryMove_data();
    void shuffleCountsEveryMove();
    void randomShufflesStaySolvable_data();
    void randomShufflesStaySolvable();
    void tryMove_data();
    void tryMove();
    void checkOrder_data();
    void checkOrder();
};

void TestSlideBoard::reset_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 x 2") << 2 << 2 << "1 2/3 .";
    QTest::newRow("3 x 3") << 3 << 3 << "1 2 3/4 5 6/7 8 .";
    QTest::newRow("4 x 4") << 4 << 4 << "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 .";
    QTest::newRow("9 x 9 ends with 80 and the blank")
        << 9 << 9 << QString();
    QTest::newRow("size 1 is taken as 2") << 1 << 2 << "1 2/3 .";
    QTest::newRow("size 12 is taken as 9") << 12 << 9 << QString();
}

void TestSlideBoard::reset()
{
    QFETCH(int, requested);
    QFETCH(int, size);
    QFETCH(QString, text);
    platform::SystemRandom random(platform::systemClock(), 7);
    SlideBoard board(random);
    board.reset(9);
    board.shuffle(); // leaves tiles all over the 9 x 9 squares
    board.reset(requested);
    QCOMPARE(board.boardSize(), size);
    QCOMPARE(board.blankIndex(), size * size - 1);
    QVERIFY(board.inOrder());
    QVERIFY(holdsEveryTileOnce(board));
    for (int p = 0; p < size * size - 1; ++p)
        QCOMPARE(board.tiles()[p], p + 1);
    if (!text.isEmpty())
        QCOMPARE(boardText(board), text);
}

void TestSlideBoard::shuffleWalk_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("walk");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("draws");
    // Round the 2 x 2 square: each lap turns the three tiles one place.
    QTest::newRow("2 x 2: draws off the board are skipped, 16 moves count")
        << 2 << "RD" + repeated("ULDRD", 4) << "3 1/2 ." << 21;
    // 12 moves are three laps (in order again) and LRLR comes back home:
    // the board is in order after 16 moves, so 16 more are walked.
    QTest::newRow("2 x 2: a walk that ends in order is walked again")
        << 2 << repeated("ULDR", 3) + "LRLR" + repeated("ULDR", 4) << "3 1/2 ." << 32;
    QTest::newRow("3 x 3: laps of the outer ring, every side bumped, 81 moves")
        << 3 << "RD" + repeated("UUULLLDDDRRR", 10) + "U" << "8 7 4/6 5 ./3 2 1" << 123;
}

void TestSlideBoard::shuffleWalk()
{
    QFETCH(int, size);
    QFETCH(QString, walk);
    QFETCH(QString, text);
    QFETCH(int, draws);
    ScriptedRandom random;
    SlideBoard board(random);
    board.reset(size);
    pushWalk(random, walk);
    board.shuffle();
    QCOMPARE(boardText(board), text);
    QCOMPARE(random.draws, draws);
    QVERIFY(!board.inOrder());
}

void TestSlideBoard::shuffleCountsEveryMove_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blank");
    // After L the blank goes up and down, N^4 - 1 times: an even count ends
    // one row lower than an odd count.
    QTest::newRow("2 x 2, 16 moves") << 2 << 0;
    QTest::newRow("3 x 3, 81 moves") << 3 << 7;
    QTest::newRow("4 x 4, 256 moves") << 4 << 10;
    QTest::newRow("5 x 5, 625 moves") << 5 << 23;
    QTest::newRow("6 x 6, 1296 moves") << 6 << 28;
    QTest::newRow("7 x 7, 2401 moves") << 7 << 47;
    QTest::newRow("8 x 8, 4096 moves") << 8 << 54;
    QTest::newRow("9 x 9, 6561 moves") << 9 << 79;
}

void TestSlideBoard::shuffleCountsEveryMove()
{
    QFETCH(int, size);
    QFETCH(int, blank);
    const int moves = size * size * size * size;
    ScriptedRandom random;
    SlideBoard board(random);
    board.reset(size);
    pushWalk(random, "RDL" + repeated("UD", moves / 2));
    board.shuffle();
    QCOMPARE(random.draws, moves + 2);
    QCOMPARE(board.blankIndex(), blank);
    QVERIFY(holdsEveryTileOnce(board));
    QVERIFY(!board.inOrder());
}

void TestSlideBoard::randomShufflesStaySolvable_data()
{
    QTest::addColumn<int>("size");
    for (int n = slide::MinBoardSize; n <= slide::MaxBoardSize; ++n)
        QTest::addRow("%d x %d", n, n) << n;
}

void TestSlideBoard::randomShufflesStaySolvable()
{
    QFETCH(int, size);
    platform::SystemRandom random(platform::systemClock(), 20240611u + size);
    SlideBoard board(random);
    for (int game = 0; game < 40; ++game) {
        board.reset(size);
        board.shuffle();
        QVERIFY(holdsEveryTileOnce(board));
        QVERIFY(isSolvable(board));
        QVERIFY(!board.inOrder());
        QVERIFY(!board.checkOrder());
    }
}

void TestSlideBoard::tryMove_data()
{
    QTest::addColumn<QList<int>>("setup");
    QTest::addColumn<int>("square");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("text");
    const QList<int> centre{5, 4}; // 1 2 3/4 . 5/7 8 6
    const QString atCentre = "1 2 3/4 . 5/7 8 6";
    QTest::newRow("left of the blank") << centre << 3 << true << "1 2 3/. 4 5/7 8 6";
    QTest::newRow("right of the blank") << centre << 5 << true << "1 2 3/4 5 ./7 8 6";
    QTest::newRow("above the blank") << centre << 1 << true << "1 . 3/4 2 5/7 8 6";
    QTest::newRow("below the blank") << centre << 7 << true << "1 2 3/4 8 5/7 . 6";
    QTest::newRow("diagonal, top left") << centre << 0 << false << atCentre;
    QTest::newRow("diagonal, bottom right") << centre << 8 << false << atCentre;
    QTest::newRow("the blank itself") << centre << 4 << false << atCentre;
    const QString ordered = "1 2 3/4 5 6/7 8 .";
    QTest::newRow("two squares away in the blank's row") << QList<int>{} << 6 << false << ordered;
    QTest::newRow("two squares away in the blank's column") << QList<int>{} << 2 << false << ordered;
    // Squares next to each other in index order but on different rows.
    QTest::newRow("end of the row above a blank in the first column")
        << QList<int>{5, 4, 3} << 2 << false << "1 2 3/. 4 5/7 8 6";
    QTest::newRow("start of the row below a blank in the last column")
        << QList<int>{5} << 6 << false << "1 2 3/4 5 ./7 8 6";
    QTest::newRow("past the last square") << QList<int>{} << 9 << false << ordered;
    QTest::newRow("before the first square") << QList<int>{} << -1 << false << ordered;
}

void TestSlideBoard::tryMove()
{
    QFETCH(QList<int>, setup);
    QFETCH(int, square);
    QFETCH(bool, moved);
    QFETCH(QString, text);
    ScriptedRandom random;
    SlideBoard board(random);
    for (const int p : setup)
        QVERIFY(board.tryMove(p));
    QCOMPARE(board.tryMove(square), moved);
    QCOMPARE(boardText(board), text);
    QVERIFY(holdsEveryTileOnce(board));
}

void TestSlideBoard::checkOrder_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("ordered") << QList<int>{} << true;
    QTest::newRow("one tile slid") << QList<int>{7} << false;
    QTest::newRow("slid out and back") << QList<int>{7, 8} << true;
    QTest::newRow("blank home, tiles turned") << QList<int>{5, 4, 7, 8} << false;
}

void TestSlideBoard::checkOrder()
{
    QFETCH(QList<int>, moves);
    QFETCH(bool, inOrder);
    ScriptedRandom random;
    SlideBoard board(random);
    for (const int p : moves)
        QVERIFY(board.tryMove(p));
    QCOMPARE(board.checkOrder(), inOrder);
    QCOMPARE(board.inOrder(), inOrder);
}

QTEST_GUILESS_MAIN(TestSlideBoard)
#include "tst_slideboard.moc"
