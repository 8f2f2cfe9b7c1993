// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Sideways moves, turns and the drop step.
#include "blocksfixture.h"
#include "scriptedrandom.h"

#include <QtTest>

using blocks::BlocksGame;

class TestMoves : public QObject {
    Q_OBJECT

    static void addPieceColumns()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
    }
    static void placeByPicture(BlocksGame &g, int picture, int left, int top, int turns = -1)
    {
        const blocks::Orientation &o = blocks::byPicture(picture);
        placePiece(g, o.type, turns < 0 ? o.index : turns, left, top);
    }

private slots:
    void sideMoves_data()
    {
        addPieceColumns();
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("leftAfter");
        const QStringList empty = bottomRows({});
        QTest::newRow("left wall") << empty << 11 << 0 << 5 << -1 << 0;
        QTest::newRow("right wall, wide T") << empty << 19 << 7 << 5 << +1 << 7;
        QTest::newRow("right wall, lying straight") << empty << 12 << 6 << 5 << +1 << 6;
        QTest::newRow("open, left") << empty << 19 << 4 << 5 << -1 << 3;
        QTest::newRow("open, right") << empty << 19 << 4 << 5 << +1 << 5;
        QTest::newRow("filled cell left of a piece cell")
            << bottomRows({"...#......", ".........."}) << 19 << 4 << 17 << -1 << 4;
        QTest::newRow("filled cell right of a piece cell")
            << bottomRows({".......#..", ".........."}) << 19 << 4 << 17 << +1 << 4;
        // The filled cell ends under an empty cell of the box, which may overlap it.
        QTest::newRow("filled cell only beside an empty box cell")
            << bottomRows({"...#......", "..........", ".........."}) << 19 << 4 << 17 << -1 << 3;
    }
    void sideMoves()
    {
        QFETCH(QStringList, board);
        QFETCH(int, picture);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, direction);
        QFETCH(int, leftAfter);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        setBoard(g, board);
        placeByPicture(g, picture, left, top);
        direction < 0 ? g.moveLeft() : g.moveRight();
        QCOMPARE(g.state().pieceLeft, leftAfter);
        QCOMPARE(g.state().pieceTop, top);
        const QStringList drawn = leftAfter == left
                                      ? QStringList{}
                                      : QStringList{QStringLiteral("place %1,%2 blended").arg(leftAfter).arg(top)};
        QCOMPARE(view.calls, drawn);
        QCOMPARE(boardRows(g), board);
    }

    void turns_data()
    {
        addPieceColumns();
        QTest::addColumn<QList<int>>("after"); // picture, PieceLeft, PieceTop, TurnCount
        const QStringList empty = bottomRows({});
        QTest::newRow("square never turns") << empty << 29 << 4 << 5 << QList<int>{29, 4, 5, 0};
        QTest::newRow("wide T in the open") << empty << 19 << 3 << 5 << QList<int>{20, 3, 5, 1};
        QTest::newRow("wide T on the floor rises a row")
            << empty << 19 << 3 << 18 << QList<int>{20, 3, 17, 1};
        QTest::newRow("wide T on the floor under a filled row stays")
            << bottomRows({".....#....", "..........", ".........."}) << 19 << 3 << 18
            << QList<int>{19, 3, 18, 0};
        QTest::newRow("tall L, free column right") << empty << 15 << 4 << 10
                                                   << QList<int>{16, 4, 11, 1};
        QTest::newRow("tall L in columns 9..10 moves a column left")
            << empty << 15 << 8 << 10 << QList<int>{16, 7, 11, 1};
        QTest::newRow("tall L hemmed in on both sides stays")
            << bottomRows({"..........", "..#.......", ".........."}) << 15 << 0 << 17
            << QList<int>{15, 0, 17, 0};
        QTest::newRow("L, last orientation back to the first")
            << empty << 18 << 3 << 10 << QList<int>{15, 3, 10, 4};
        QTest::newRow("tall Z to wide") << empty << 14 << 3 << 10 << QList<int>{13, 3, 11, 2};
        QTest::newRow("standing straight, column 1") << empty << 11 << 0 << 10
                                                     << QList<int>{12, 0, 13, 1};
        QTest::newRow("standing straight, column 5") << empty << 11 << 4 << 10
                                                     << QList<int>{12, 3, 13, 1};
        QTest::newRow("standing straight, column 10") << empty << 11 << 9 << 10
                                                      << QList<int>{12, 6, 13, 1};
        QTest::newRow("standing straight, heap on the left")
            << bottomRows({"...#......", "...#......", "...#......", "...#......", "...#......",
                           "...#......", "...#......", "...#......", "...#......", "...#......"})
            << 11 << 4 << 10 << QList<int>{12, 4, 13, 1};
        QTest::newRow("standing straight in a three-wide shaft stays")
            << bottomRows({"##...#####", "##...#####", "##...#####", "##...#####"}) << 11 << 3
            << 16 << QList<int>{11, 3, 16, 0};
        QTest::newRow("lying straight, row 10") << empty << 12 << 3 << 9 << QList<int>{11, 4, 6, 2};
        QTest::newRow("lying straight, row 2") << empty << 12 << 3 << 1 << QList<int>{11, 4, 0, 2};
        QTest::newRow("lying straight on the floor") << empty << 12 << 3 << 19
                                                     << QList<int>{11, 4, 16, 2};
        QTest::newRow("lying straight under a low ceiling stays")
            << bottomRows({"......#...", "..........", ".........."}) << 12 << 3 << 19
            << QList<int>{12, 3, 19, 1};
        QTest::newRow("box over a filled cell stays")
            << bottomRows({"...#......", "..........", ".........."}) << 19 << 3 << 17
            << QList<int>{19, 3, 17, 0};
    }
    void turns()
    {
        QFETCH(QStringList, board);
        QFETCH(int, picture);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QList<int>, after);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        setBoard(g, board);
        placeByPicture(g, picture, left, top);
        const int turnsBefore = g.state().turnCount;
        g.turn();
        QCOMPARE((QList<int>{g.current().picture, g.state().pieceLeft, g.state().pieceTop, g.state().turnCount}), after);
        const QStringList drawn =
            g.state().turnCount != turnsBefore
                ? QStringList{QStringLiteral("sprite %1").arg(after[0]),
                              QStringLiteral("place %1,%2 opaque").arg(after[1]).arg(after[2])}
                : QStringList{};
        QCOMPARE(view.calls, drawn);
        // The box always ends inside the play area, over empty cells.
        g.locateCells();
        for (std::size_t k = 1; k <= 4; ++k)
            QVERIFY(!g.filled(g.state().cells[k].x, g.state().cells[k].y));
        QVERIFY(g.state().pieceLeft >= 0 && g.state().pieceLeft + g.current().width <= blocks::Columns);
        QVERIFY(g.state().pieceTop >= 0 && g.state().pieceTop + g.current().height <= blocks::Rows);
    }

    // A player spinning one piece for ever must not overflow the turn count.
    void turnCountWrapsWithoutLosingTheOrientation()
    {
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        placePiece(g, 3, 32763, 3, 10); // orientation 3, picture 18
        g.turn();
        QCOMPARE(g.state().turnCount, 0);
        QCOMPARE(g.current().picture, 15);
    }

    void landsOnBottomCellsOnly_data()
    {
        addPieceColumns();
        QTest::addColumn<bool>("lands");
        QTest::newRow("nothing below") << bottomRows({}) << 21 << 3 << 10 << false;
        QTest::newRow("T down, middle bottom cell blocked")
            << bottomRows({"....#.....", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}) << 21 << 3
            << 10 << true;
        QTest::newRow("T down, left bottom cell blocked")
            << bottomRows({"...#......", "..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}) << 21
            << 3 << 10 << true;
        QTest::newRow("T down, right bottom cell blocked")
            << bottomRows({".....#....", "..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}) << 21
            << 3 << 10 << true;
        // The filled cell lies under an upper cell of the bar, inside the piece.
        QTest::newRow("filled cell below a cell that is not a bottom cell")
            << bottomRows({"....#.....", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}) << 11 << 4
            << 10 << false;
        QTest::newRow("bottom cell in row 20") << bottomRows({}) << 11 << 4 << 16 << true;
    }
    void landsOnBottomCellsOnly()
    {
        QFETCH(QStringList, board);
        QFETCH(int, picture);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, lands);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        setBoard(g, board);
        placeByPicture(g, picture, left, top);
        g.dropStep();
        QCOMPARE(view.matching("paint").size(), lands ? 1 : 0);
        QCOMPARE(g.state().pieceTop, lands ? 1 : top + 1);
        QCOMPARE(g.state().pieceLeft, lands ? 4 : left);
    }

    // A bottom cell in row 20: the piece lands, the next one starts and falls
    // a row in the same step, and only then do window events run.
    void dropStepLandsAndStartsTheNext()
    {
        RecordingView view;
        ScriptedRandom random;
        random.pushIndex(3, 7); // the next piece after the falling one
        Driven g(view, random);
        edit(g, [&](blocks::BlocksState &s) { s.nextType = 2; });
        edit(g, [&](blocks::BlocksState &s) { s.dropInterval = 1000; });
        setBoard(g, bottomRows({".........."}));
        placePiece(g, 4, 2, 3, 18); // T down, rows 19..20
        g.dropStep();
        QCOMPARE(view.calls, (QStringList{"paint 21 at 3,18", "rows 0", "caption 1", "interval 1000",
                                          "shown 0", "sprite 13", "next 19", "place 4,0 opaque",
                                          "shown 1", "place 4,1 blended", "events"}));
        QCOMPARE(boardRows(g).mid(18), (QStringList{"...###....", "....#....."}));
        QCOMPARE((QList<int>{g.state().pieceType, g.state().nextType, g.state().pieceLeft, g.state().pieceTop, g.state().turnCount}),
                 (QList<int>{2, 4, 4, 1, 0}));
    }

    // A Down key waiting behind a drop step runs its own step on the moved
    // piece before the first step's second half.
    void downWaitingBehindADropStep_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("topAfter");
        QTest::addColumn<int>("landings");
        QTest::newRow("in the air") << 5 << 7 << 0;
        QTest::newRow("the second step lands the piece") << 15 << 1 << 1;
    }
    void downWaitingBehindADropStep()
    {
        QFETCH(int, top);
        QFETCH(int, topAfter);
        QFETCH(int, landings);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        setBoard(g, bottomRows({}));
        placePiece(g, 1, 0, 2, top);
        int depth = 0;
        int seenTop = -1;
        view.onEvents = [&] {
            if (depth++ == 0) {
                seenTop = g.state().pieceTop;
                g.dropStep();
            }
            return true;
        };
        g.dropStep();
        QCOMPARE(seenTop, top + 1); // the key acts on the piece's new position
        QCOMPARE(g.state().pieceTop, topAfter);
        QCOMPARE(view.matching("paint").size(), landings);
        QCOMPARE(view.matching("events").size(), 2);
        QVERIFY(g.state().pieceTop + g.current().height <= blocks::Rows);
    }

    // The guard below the floor starts the next piece, unless the window went
    // away while events ran: then nothing more may be asked of it.
    void bottomGuard_data()
    {
        QTest::addColumn<bool>("windowStays");
        QTest::newRow("window stays") << true;
        QTest::newRow("window closed during events") << false;
    }
    void bottomGuard()
    {
        QFETCH(bool, windowStays);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        placePiece(g, 1, 0, 4, 17); // reaches row 21, which play never does
        view.onEvents = [&] { return windowStays; };
        g.dropStep();
        QCOMPARE(view.calls.last(), windowStays ? QStringLiteral("shown 1") : QStringLiteral("events"));
        QCOMPARE(g.state().pieceTop, windowStays ? 0 : 18);
    }
};

QTEST_GUILESS_MAIN(TestMoves)
#include "tst_moves.moc"
