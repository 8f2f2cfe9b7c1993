// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardfixture.h"

#include <QtTest>

class TestChoice : public QObject {
    Q_OBJECT
private slots:
    void lineScore_data();
    void lineScore();
    void computerMove_data();
    void computerMove();
    void tiedScoresGoToAttack();
};

void TestChoice::lineScore_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("score");
    QTest::newRow("alone") << QStringList{"", "", "..*"} << int(gomoku::Black) << 1;
    QTest::newRow("beside one stone") << QStringList{"", "", "..*X"} << int(gomoku::Black) << 2;
    QTest::newRow("the other colour does not count")
        << QStringList{"", "", ".O*X"} << int(gomoku::White) << 2;
    QTest::newRow("stones beyond a gap do not count")
        << QStringList{"", "", "XX*.XX"} << int(gomoku::Black) << 3;
    QTest::newRow("at most four on one side")
        << QStringList{"", "", "XXXXX*"} << int(gomoku::Black) << 5;
    QTest::newRow("between two fours") << QStringList{"", "", "OOOO*OOOO"} << int(gomoku::White) << 9;
    QTest::newRow("the longest of the four lines")
        << QStringList{"X.X", ".X.X", "X.*XX", "...X"} << int(gomoku::Black) << 4;
    QTest::newRow("up-right line") << QStringList{"....X", "...X", "..*", ".X"} << int(gomoku::Black) << 4;
    QTest::newRow("the board's edge stops the walk")
        << QStringList{"*XXX"} << int(gomoku::Black) << 4;
}

void TestChoice::lineScore()
{
    QFETCH(QStringList, rows);
    QFETCH(int, colour);
    QFETCH(int, score);
    const Fixture f = boardFrom(15, rows);
    QCOMPARE(f.game.lineScore(f.marked->y, f.marked->x, int16_t(colour)), score);
}

void TestChoice::computerMove_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("first answer, 15 x 15: diagonally up-left")
        << 15 << QStringList{"", "", "", "", "", "", "......*", ".......X"};
    QTest::newRow("first answer, 19 x 19: diagonally up-left")
        << 19 << QStringList{"", "", "", "", "", "", "", "", "........*", ".........X"};
    QTest::newRow("black in the corner: the neighbour nearest the centre")
        << 15 << QStringList{"X", ".*"};
    QTest::newRow("same column on the nearest ring: smallest row")
        << 15 << QStringList{"", "", "", "", "", "", "........*", ".........X"};
    QTest::newRow("same row on the nearest ring: smallest column")
        << 15 << QStringList{"", "", "", "", "", "", "", "", "......*", ".......X"};
    QTest::newRow("open four: the end nearer the centre")
        << 15 << QStringList{"", "", "", "", "", "", "", "....XXXX*", "", "", "", "", "", "", "O"};
    QTest::newRow("four on the edge: its only end")
        << 15 << QStringList{"XXXX*", "", "", "", "", "", "", ".......O"};
    QTest::newRow("broken four: the gap")
        << 15 << QStringList{"", "", "", "", "", "", "", "...XX*XX", "", "", "", "", "", "", "..............O"};
    QTest::newRow("own five before blocking one")
        << 15 << QStringList{"", "", "", "", "", "", ".....*OOOO", "....XXXX"};
    QTest::newRow("open three blocked when the attack is shorter")
        << 15 << QStringList{"", "", "", "...OO", "", "", "", ".....XXX*"};
    QTest::newRow("own three extended before blocking a three")
        << 15 << QStringList{"", "", "", "...OOO*", "", "", "", ".....XXX"};
    QTest::newRow("last empty point")
        << 15 << QStringList{"XOXOXOXOXOXOXOX", "OXOXOXOXOXOXOXO", "XOXOXOXOXOXOXOX", "OOXXOOXXOOXXOOX",
                             "XXOOXXOOXXOOXXO", "OOXXOOXXOOXXOOX", "XXOOXXOOXXOOXXO", "OOXXOOX*OOXXOOX",
                             "XXOOXXOOXXOOXXO", "OOXXOOXXOOXXOOX", "XXOOXXOOXXOOXXO", "OOXXOOXXOOXXOOX",
                             "XOXOXOXOXOXOXOX", "OXOXOXOXOXOXOXO", "XOXOXOXOXOXOXOX"};
}

void TestChoice::computerMove()
{
    QFETCH(int, size);
    QFETCH(QStringList, rows);
    const Fixture f = boardFrom(size, rows);
    QVERIFY(f.marked);
    QCOMPARE(f.game.computerChoice(), f.marked);
}

// Both sides make three; the attack point comes first in the visiting order.
void TestChoice::tiedScoresGoToAttack()
{
    const Fixture f = boardFrom(15, {"", "", "", "", "", "", ".....*OO*", ".......XX"});
    const gomoku::Candidate attack = f.game.scan(gomoku::White);
    const gomoku::Candidate defence = f.game.scan(gomoku::Black);
    QCOMPARE(attack.score, 3);
    QCOMPARE(defence.score, 3);
    QCOMPARE(attack.pos, (gomoku::PosXY{9, 7}));
    QCOMPARE(defence.pos, (gomoku::PosXY{7, 8}));
    QCOMPARE(f.game.computerChoice(), attack.pos);
}

QTEST_GUILESS_MAIN(TestChoice)
#include "tst_choice.moc"
