// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Where the board's points lie on the board picture, in twips.
#include "boardgeometry.h"

#include <QtTest>

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void fromTheScreen_data();
    void fromTheScreen();
    void mapsToAnIntersection_data();
    void mapsToAnIntersection();
};


void TestGeometry::fromTheScreen_data()
{
    QTest::addColumn<int>("screenPixels");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("baseLegth");
    QTest::addColumn<int>("subWidth");
    QTest::addColumn<int>("chessrad");
    QTest::newRow("768 high, 19 x 19") << 768 << 19 << 6908 << 329 << 123;
    QTest::newRow("768 high, 15 x 15") << 768 << 15 << 6912 << 407 << 153;
    QTest::newRow("1080 high, 17 x 17") << 1080 << 17 << 9720 << 512 << 192;
    // 0.6 of the height is beyond 16 bits in twips.
    QTest::newRow("4320 high, 19 x 19") << 4320 << 19 << 38874 << 1851 << 694;
}

void TestGeometry::fromTheScreen()
{
    QFETCH(int, screenPixels);
    QFETCH(int, size);
    QFETCH(int, baseLegth);
    QFETCH(int, subWidth);
    QFETCH(int, chessrad);
    QCOMPARE(gomoku::BoardGeometry::sideFor(screenPixels * 15.0, size), baseLegth);
    const gomoku::BoardGeometry g(baseLegth, size);
    QCOMPARE(g.side(), baseLegth);
    QCOMPARE(g.spacing(), subWidth);
    QCOMPARE(g.stoneRadius(), chessrad);
    QCOMPARE(g.pointOf(1, 1), (gomoku::TwipsPoint{2 * subWidth, 2 * subWidth}));
    QCOMPARE(g.pointOf(size, 1), (gomoku::TwipsPoint{2 * subWidth, (size + 1) * subWidth}));
}

void TestGeometry::mapsToAnIntersection_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("subWidth");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    // Spacing 400 on 15 x 15: the cell of rows and columns 5 and 6 spans
    // 2400..2800 with its centre at 2600.
    QTest::newRow("on an intersection") << 15 << 400 << 2400 << 2800 << 5 << 6;
    QTest::newRow("cell centre: upper-left") << 15 << 400 << 2600 << 2600 << 5 << 5;
    QTest::newRow("upper-left quarter") << 15 << 400 << 2500 << 2450 << 5 << 5;
    QTest::newRow("upper-right quarter") << 15 << 400 << 2700 << 2500 << 6 << 5;
    QTest::newRow("lower-left quarter") << 15 << 400 << 2450 << 2700 << 5 << 6;
    QTest::newRow("lower-right quarter") << 15 << 400 << 2790 << 2790 << 6 << 6;
    QTest::newRow("straight above the centre: upper-left") << 15 << 400 << 2600 << 2500 << 5 << 5;
    QTest::newRow("straight left of the centre: upper-left") << 15 << 400 << 2500 << 2600 << 5 << 5;
    QTest::newRow("straight right of the centre: lower-right") << 15 << 400 << 2700 << 2600 << 6 << 6;
    QTest::newRow("straight below the centre: upper-left") << 15 << 400 << 2600 << 2700 << 5 << 5;
    // With an even spacing the cell's own grid lines follow the rules for
    // the lines, which decide by the centre.
    QTest::newRow("upper line above the centre: upper-right") << 15 << 400 << 2600 << 2400 << 6 << 5;
    QTest::newRow("upper line left of the centre") << 15 << 400 << 2500 << 2400 << 5 << 5;
    QTest::newRow("upper line right of the centre") << 15 << 400 << 2700 << 2400 << 6 << 5;
    QTest::newRow("left line beside the centre: lower-left") << 15 << 400 << 2400 << 2600 << 5 << 6;
    QTest::newRow("left line above the centre") << 15 << 400 << 2400 << 2500 << 5 << 5;
    QTest::newRow("left line below the centre") << 15 << 400 << 2400 << 2700 << 5 << 6;

    // Spacing 329 on 19 x 19: columns 5 and 6 at 1974 and 2303, the centre
    // 2138.5 rounds to 2138; columns 6 and 7 centre 2467.5 rounds to 2468.
    QTest::newRow("odd spacing, centre rounded down") << 19 << 329 << 2138 << 2138 << 5 << 5;
    QTest::newRow("odd spacing, just right of the rounded centre") << 19 << 329 << 2139 << 2138 << 6 << 6;
    QTest::newRow("odd spacing, centre rounded up") << 19 << 329 << 2468 << 2468 << 6 << 6;
    QTest::newRow("odd spacing, just left of the rounded centre") << 19 << 329 << 2467 << 2468 << 6 << 6;
    QTest::newRow("odd spacing, upper line above the centre") << 19 << 329 << 2138 << 1974 << 5 << 5;

    QTest::newRow("left margin: column 1") << 15 << 400 << 100 << 2600 << 1 << 5;
    QTest::newRow("top margin: row 1") << 15 << 400 << 2600 << 30 << 5 << 1;
    QTest::newRow("left of the picture") << 15 << 400 << -50 << -700 << 1 << 1;
    QTest::newRow("on the last lines") << 15 << 400 << 6400 << 6400 << 15 << 15;
    QTest::newRow("beyond the last lines") << 15 << 400 << 6950 << 6700 << 15 << 15;
    QTest::newRow("far beyond, 19 x 19") << 19 << 329 << 30000 << 9000 << 19 << 19;
}

void TestGeometry::mapsToAnIntersection()
{
    QFETCH(int, size);
    QFETCH(int, subWidth);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, col);
    QFETCH(int, row);
    const gomoku::BoardGeometry g(subWidth * (size + 2), size);
    QCOMPARE(g.spacing(), subWidth);
    QCOMPARE(g.posAt(px, py), (gomoku::PosXY{int16_t(col), int16_t(row)}));
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
