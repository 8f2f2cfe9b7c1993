// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The piece catalogue, the four cells of a piece and the free window.
#include "blocksfixture.h"
#include "scriptedrandom.h"

#include <QtTest>

using blocks::BlocksGame;

class TestGeometry : public QObject {
    Q_OBJECT
    RecordingView view;
    ScriptedRandom random{0.0};

    // The box of the piece as Get4XY fills it: 'b' a bottom cell, '#' another
    // cell of the piece, '.' an empty cell of the box; rows joined by '/'.
    static QString drawnBox(const BlocksGame &g)
    {
        const blocks::Orientation &o = g.current();
        QString out;
        for (int dy = 0; dy < o.height; ++dy) {
            if (dy)
                out += u'/';
            for (int dx = 0; dx < o.width; ++dx) {
                QChar ch = u'.';
                for (std::size_t k = 1; k <= 4; ++k) {
                    const blocks::CellPos &c = g.state().cells[k];
                    if (c.x == g.state().pieceX + dx && c.y == g.state().pieceTop + 1 + dy)
                        ch = c.bottom ? u'b' : u'#';
                }
                out += ch;
            }
        }
        return out;
    }

private slots:
    void cellsAndBottomFlags_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("box");
        QTest::newRow("straight standing") << 1 << 0 << 11 << "#/#/#/b";
        QTest::newRow("straight lying") << 1 << 1 << 12 << "bbbb";
        QTest::newRow("Z wide") << 2 << 0 << 13 << "b#./.bb";
        QTest::newRow("Z tall") << 2 << 1 << 14 << ".#/#b/b.";
        QTest::newRow("L 0") << 3 << 0 << 15 << "b#/.#/.b";
        QTest::newRow("L 1") << 3 << 1 << 16 << "..#/bbb";
        QTest::newRow("L 2") << 3 << 2 << 17 << "#./#./bb";
        QTest::newRow("L 3") << 3 << 3 << 18 << "#bb/b..";
        QTest::newRow("T up") << 4 << 0 << 19 << ".#./bbb";
        QTest::newRow("T right") << 4 << 1 << 20 << "#./#b/b.";
        QTest::newRow("T down") << 4 << 2 << 21 << "b#b/.b.";
        QTest::newRow("T left") << 4 << 3 << 22 << ".#/b#/.b";
        QTest::newRow("J 0") << 5 << 0 << 23 << "#b/#./b.";
        QTest::newRow("J 1") << 5 << 1 << 24 << "bb#/..b";
        QTest::newRow("J 2") << 5 << 2 << 25 << ".#/.#/bb";
        QTest::newRow("J 3") << 5 << 3 << 26 << "#../bbb";
        QTest::newRow("S wide") << 6 << 0 << 27 << ".#b/bb.";
        QTest::newRow("S tall") << 6 << 1 << 28 << "#./b#/.b";
        QTest::newRow("square") << 7 << 0 << 29 << "##/bb";
    }
    void cellsAndBottomFlags()
    {
        QFETCH(int, type);
        QFETCH(int, turns);
        QFETCH(int, picture);
        QFETCH(QString, box);
        Driven g(view, random);
        placePiece(g, type, turns, 3, 5);
        g.locateCells();
        QCOMPARE(g.current().picture, picture);
        QCOMPARE(g.state().pieceX, 4);
        QCOMPARE(drawnBox(g), box);
    }

    // A cell list from an earlier piece must not survive into a smaller count.
    void cellsAreRewrittenEachTime()
    {
        Driven g(view, random);
        placePiece(g, 1, 1, 6, 19);
        g.locateCells();
        placePiece(g, 7, 0, 0, 0);
        g.locateCells();
        QCOMPARE(drawnBox(g), QStringLiteral("##/bb"));
        QCOMPARE(g.state().cells[1].x, 1);
        QCOMPARE(g.state().cells[1].y, 2);
    }

    void pictureFollowsTurnCount_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("picture");
        QTest::newRow("square, five turns counted") << 7 << 5 << 29;
        QTest::newRow("straight, turn 2 is standing") << 1 << 2 << 11;
        QTest::newRow("straight, turn 3 is lying") << 1 << 3 << 12;
        QTest::newRow("S, turn 3") << 6 << 3 << 28;
        QTest::newRow("L, turn 5") << 3 << 5 << 16;
        QTest::newRow("T, turn 4 back to 0") << 4 << 4 << 19;
    }
    void pictureFollowsTurnCount()
    {
        QFETCH(int, type);
        QFETCH(int, turns);
        QFETCH(int, picture);
        QCOMPARE(blocks::orientation(type, turns).picture, picture);
    }

    void freeWindow_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("nType");
        QTest::addColumn<int>("nWid");
        QTest::addColumn<bool>("free");
        QTest::addColumn<QList<int>>("window"); // MinX, MaxX, MinY, MaxY
        const QStringList empty = bottomRows({});
        QTest::newRow("lying straight, row 10, open") << empty << 12 << 3 << 9 << 0 << 4 << true
                                                      << QList<int>{4, 7, 7, 13};
        QTest::newRow("lying straight, row 2, clamped at row 1")
            << empty << 12 << 3 << 1 << 0 << 4 << true << QList<int>{4, 7, 1, 5};
        QTest::newRow("lying straight on the floor")
            << empty << 12 << 3 << 19 << 0 << 4 << true << QList<int>{4, 7, 17, 20};
        QTest::newRow("stops before the first row that is not empty")
            << topRows({"..........", "..........", "..........", "..........", "..........", "..........", "..........", "......#...", ".........."})
            << 12 << 3 << 9 << 0 << 4 << true << QList<int>{4, 7, 9, 13};
        QTest::newRow("a filled cell beside the box's columns does not stop it")
            << topRows({"..........", "..........", "..........", "..........", "..........", "..........", "..........", "..........", "..#......."})
            << 12 << 3 << 9 << 0 << 4 << true << QList<int>{4, 7, 7, 13};
        QTest::newRow("nWid 2 widens by one line at most")
            << empty << 19 << 3 << 9 << 0 << 2 << true << QList<int>{4, 6, 9, 12};
        QTest::newRow("tall box, a free column each side")
            << empty << 15 << 4 << 10 << 1 << 2 << true << QList<int>{4, 7, 11, 13};
        QTest::newRow("tall box in columns 1..2, column 3 filled in one row")
            << bottomRows({"..........", "..#.......", ".........."}) << 15 << 0 << 17 << 1 << 2
            << true << QList<int>{1, 2, 18, 20};
        QTest::newRow("standing straight in column 10")
            << empty << 11 << 9 << 10 << 1 << 4 << true << QList<int>{7, 10, 11, 14};
        QTest::newRow("cells clear but the box covers a filled cell")
            << bottomRows({"...#......", "..........", ".........."}) << 19 << 3 << 17 << 0 << 2
            << false << QList<int>{4, 6, 18, 19};
    }
    void freeWindow()
    {
        QFETCH(QStringList, board);
        QFETCH(int, picture);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, nType);
        QFETCH(int, nWid);
        QFETCH(bool, free);
        QFETCH(QList<int>, window);
        Driven g(view, random);
        setBoard(g, board);
        const blocks::Orientation &o = blocks::byPicture(picture);
        placePiece(g, o.type, o.index, left, top);
        QCOMPARE(g.widenFreeBox(int16_t(nType), int16_t(nWid)), free);
        QCOMPARE((QList<int>{g.state().minX, g.state().maxX, g.state().minY, g.state().maxY}), window);
    }

    // newLeft and newTop start at 77 so that a refusal can show they kept it.
    void roomToTurn_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("room");
        QTest::addColumn<int>("newLeft");
        QTest::addColumn<int>("newTop");
        const QStringList empty = bottomRows({});
        QTest::newRow("tall, free column right: left edge stays")
            << empty << 15 << 4 << 10 << true << 4 << 77;
        QTest::newRow("tall at the right wall, column 8 free: one left")
            << empty << 15 << 8 << 10 << true << 7 << 77;
        QTest::newRow("tall, filled column right: one left")
            << bottomRows({"..........", "..........", "......#..."}) << 22 << 4 << 17 << true
            << 3 << 77;
        QTest::newRow("tall in columns 1..2, column 3 filled in one row")
            << bottomRows({"..........", "..#.......", ".........."}) << 15 << 0 << 17 << false
            << 77 << 77;
        QTest::newRow("wide in the open: top stays") << empty << 19 << 3 << 5 << true << 77 << 5;
        QTest::newRow("wide on the floor, row 18 empty: one up")
            << empty << 19 << 3 << 18 << true << 77 << 17;
        QTest::newRow("wide on the floor, row 18 blocked")
            << bottomRows({"....#.....", "..........", ".........."}) << 19 << 3 << 18 << false
            << 77 << 77;
        QTest::newRow("wide in rows 1..2, row 3 blocked")
            << topRows({"..........", "..........", ".....#...."}) << 19 << 3 << 0 << false
            << 77 << 77;
        QTest::newRow("wide, box covers a filled cell")
            << bottomRows({"...#......", "..........", ".........."}) << 19 << 3 << 17 << false
            << 77 << 77;
    }
    void roomToTurn()
    {
        QFETCH(QStringList, board);
        QFETCH(int, picture);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, room);
        QFETCH(int, newLeft);
        QFETCH(int, newTop);
        Driven g(view, random);
        setBoard(g, board);
        const blocks::Orientation &o = blocks::byPicture(picture);
        placePiece(g, o.type, o.index, left, top);
        edit(g, [](blocks::BlocksState &s) { s.newLeft = s.newTop = 77; });
        QCOMPARE(o.tall() ? g.findNewLeft() : g.findNewTop(), room);
        QCOMPARE(g.state().newLeft, newLeft);
        QCOMPARE(g.state().newTop, newTop);
    }

    // Column 0 and row 0 are never filled, and reads beyond the array are empty.
    void outsideThePlayAreaReadsEmpty()
    {
        Driven g(view, random);
        setBoard(g, bottomRows({"##########"}));
        QVERIFY(g.filled(1, 20));
        QVERIFY(!g.filled(0, 20));
        QVERIFY(!g.filled(11, 20));
        QVERIFY(!g.filled(1, 21));
        QVERIFY(!g.filled(-1, 5));
    }
};

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
