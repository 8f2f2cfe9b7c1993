// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Landing, full rows, speed and levels, game over and the game's course.
#include "blocksfixture.h"
#include "scriptedrandom.h"

#include <QtTest>

using blocks::BlocksGame;

namespace {
// Rows 17..20: the lowest `full` of them lack only column 10, where a
// standing straight piece then lands on the floor.
QStringList shaft(int full)
{
    QStringList rows;
    for (int i = 0; i < 4; ++i)
        rows << (i >= 4 - full ? QStringLiteral("#########.") : QStringLiteral(".........."));
    return bottomRows(rows);
}
} // namespace

class TestLanding : public QObject {
    Q_OBJECT

private slots:
    void fullRows_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("shifts");
        QTest::newRow("rows 17 and 19 but not 18")
            << bottomRows({"#.........", "########..", ".########.", "#########.", "####.#####"})
            << 15 << 8 << 16
            << bottomRows({"..........", "#.........", ".#########", "####.#####"})
            << QStringList{"shift 19", "shift 18"};
        QTest::newRow("four rows at once")
            << bottomRows({"..#.......", "#########.", "#########.", "#########.", "#########."})
            << 11 << 9 << 16 << bottomRows({"..#......."})
            << QStringList{"shift 20", "shift 20", "shift 20", "shift 20"};
        QTest::newRow("no full row")
            << bottomRows({"#######..."}) << 29 << 8 << 18
            << bottomRows({"........##", "#######.##"}) << QStringList{};
    }
    void fullRows()
    {
        QFETCH(QStringList, board);
        QFETCH(int, picture);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QStringList, after);
        QFETCH(QStringList, shifts);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        edit(g, [&](blocks::BlocksState &s) { s.rowCount = 5; });
        setBoard(g, board);
        const blocks::Orientation &o = blocks::byPicture(picture);
        placePiece(g, o.type, o.index, left, top);
        g.landIfResting();
        QCOMPARE(boardRows(g), after);
        QCOMPARE(view.matching("shift"), shifts);
        QCOMPARE(g.state().rowCount, 5 + shifts.size());
        QCOMPARE(view.matching("rows"), QStringList{QStringLiteral("rows %1").arg(g.state().rowCount)});
        // The piece is painted before any row moves.
        QCOMPARE(view.calls.first(), QStringLiteral("paint %1 at %2,%3").arg(picture).arg(left).arg(top));
    }

    void speedAndLevel_data()
    {
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("rowsRemoved");
        QTest::addColumn<int>("captionLevel");
        QTest::addColumn<int>("intervalAfter");
        QTest::newRow("first landing of a fresh window") << 0 << 800 << 0 << 3 << 1000;
        QTest::newRow("second landing") << 0 << 1000 << 0 << 1 << 1000;
        QTest::newRow("14 to 15 at 860") << 14 << 860 << 1 << 2 << 850;
        QTest::newRow("850 is level 2, half to even") << 15 << 850 << 0 << 2 << 850;
        QTest::newRow("950 is level 2, half to even") << 5 << 950 << 0 << 2 << 950;
        QTest::newRow("750 is level 4, half to even") << 25 << 750 << 0 << 4 << 750;
        QTest::newRow("89 plus four rows gives 70") << 89 << 110 << 4 << 10 << 70;
        QTest::newRow("70 falls back to the floor") << 93 << 70 << 0 << 10 << 100;
        QTest::newRow("the floor holds") << 93 << 100 << 1 << 10 << 100;
        QTest::newRow("a reset row count keeps the floor") << 0 << 100 << 0 << 10 << 100;
        // Only a chosen difficulty gets here: the formula would give 0 ms.
        QTest::newRow("formula at zero after a chosen level") << 100 << 600 << 0 << 5 << 100;
    }
    void speedAndLevel()
    {
        QFETCH(int, rowsBefore);
        QFETCH(int, interval);
        QFETCH(int, rowsRemoved);
        QFETCH(int, captionLevel);
        QFETCH(int, intervalAfter);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        edit(g, [&](blocks::BlocksState &s) { s.rowCount = rowsBefore; });
        edit(g, [&](blocks::BlocksState &s) { s.dropInterval = interval; });
        setBoard(g, shaft(rowsRemoved));
        placePiece(g, 1, 0, 9, 16);
        g.dropStep();
        QCOMPARE(g.state().rowCount, rowsBefore + rowsRemoved);
        QCOMPARE(view.matching("caption"), QStringList{QStringLiteral("caption %1").arg(captionLevel)});
        QCOMPARE(view.matching("interval"), QStringList{QStringLiteral("interval %1").arg(intervalAfter)});
        QCOMPARE(g.state().dropInterval, intervalAfter);
    }

    // Four rows a landing from a fresh window: the caption lags one landing
    // behind the speed, and from 100 ms on the speed stays there.
    void levelsOverManyLandings()
    {
        const QList<int> captions{3, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6,
                                  6, 7, 7, 7, 8, 8, 9, 9, 9, 10, 10, 10};
        const QList<int> intervals{960, 920, 880, 840, 800, 760, 720, 680, 640, 600, 560, 520, 480,
                                   440, 400, 360, 320, 280, 240, 200, 160, 120, 80,  100, 100};
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        g.load();
        QList<int> seenCaptions, seenIntervals;
        for (int i = 0; i < captions.size(); ++i) {
            view.calls.clear();
            setBoard(g, shaft(4));
            placePiece(g, 1, 0, 9, 16);
            g.dropStep();
            QCOMPARE(view.matching("caption").size(), 1);
            seenCaptions << view.matching("caption").first().section(u' ', 1).toInt();
            seenIntervals << g.state().dropInterval;
        }
        QCOMPARE(seenCaptions, captions);
        QCOMPARE(seenIntervals, intervals);
        QCOMPARE(g.state().rowCount, 100);
        g.newGame();
        QCOMPARE(g.state().dropInterval, 100);
    }

    // A column of filled cells under the spawn point, its top in `heapTop`;
    // the first piece is a square in columns 5..6.
    void gameOver_data()
    {
        QTest::addColumn<int>("heapTop");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("asked");
        QTest::newRow("first piece lands where it started") << 3 << 1 << true;
        QTest::newRow("lands after its first step, at row 1") << 4 << 2 << true;
        QTest::newRow("lands after falling two rows") << 5 << 3 << false;
    }
    void gameOver()
    {
        QFETCH(int, heapTop);
        QFETCH(int, steps);
        QFETCH(bool, asked);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        placePiece(g, 7, 0, 4, 0);
        for (int y = heapTop; y <= blocks::Rows; ++y)
            fillCell(g, int(5), int(std::size_t(y)));
        for (int i = 0; i < steps; ++i)
            g.dropStep();
        QCOMPARE(view.matching("paint").size(), 1);
        QCOMPARE(view.matching("ask").size(), asked ? 1 : 0);
    }

    void answersToGameOver_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void answersToGameOver()
    {
        QFETCH(bool, yes);
        RecordingView view;
        view.answers = {yes};
        ScriptedRandom random;
        random.pushIndex(1, 7);
        random.pushIndex(2, 7);
        random.pushIndex(3, 7);
        Driven g(view, random);
        edit(g, [&](blocks::BlocksState &s) { s.rowCount = 7; });
        edit(g, [&](blocks::BlocksState &s) { s.nextType = 1; });
        edit(g, [&](blocks::BlocksState &s) { s.dropInterval = 1000; });
        placePiece(g, 7, 0, 4, 0);
        for (int y = 3; y <= blocks::Rows; ++y)
            fillCell(g, int(5), int(std::size_t(y)));
        const QStringList before = boardRows(g);
        g.dropStep();
        const QStringList afterAsk = view.calls.mid(view.calls.indexOf("ask") + 1);
        // The row label keeps the old count until the next landing.
        QCOMPARE(view.matching("rows"), QStringList{"rows 7"});
        if (yes) {
            QCOMPARE(g.state().rowCount, 0);
            QCOMPARE(boardRows(g), bottomRows({}));
            // The new game starts a piece, and the landing at once the next.
            QCOMPARE(afterAsk, (QStringList{"clear", "next 13", "shown 0", "sprite 13", "next 15",
                                            "place 4,0 opaque", "shown 1", "shown 0", "sprite 15",
                                            "next 19", "place 4,0 opaque", "shown 1",
                                            "place 4,1 blended", "events"}));
            QVERIFY(g.state().pieceShown);
            QCOMPARE(g.state().pieceType, 3);
        } else {
            QCOMPARE(g.state().rowCount, 7);
            QCOMPARE(afterAsk, (QStringList{"clear", "next none", "shown 0", "place 4,1 blended", "events"}));
            QVERIFY(!g.state().pieceShown);
            QCOMPARE(boardRows(g), [&] {
                QStringList rows = before;
                rows[0].replace(4, 2, "##");
                rows[1].replace(4, 2, "##");
                return rows;
            }());
            // A new game from the menu starts afresh with a new next piece.
            const int stirs = random.stirs;
            view.calls.clear();
            g.newGame();
            QCOMPARE(boardRows(g), bottomRows({}));
            QVERIFY(g.state().pieceShown);
            QCOMPARE(random.stirs, stirs + 2);
            QCOMPARE(view.calls.first(), QStringLiteral("clear"));
        }
    }

    // A new game while a piece falls abandons it: it lands nowhere and the
    // row count, speed, label and caption stay.
    void newGameAbandonsTheFallingPiece()
    {
        RecordingView view;
        ScriptedRandom random;
        random.pushIndex(6, 7);
        random.pushIndex(0, 7);
        Driven g(view, random);
        edit(g, [&](blocks::BlocksState &s) { s.rowCount = 12; });
        edit(g, [&](blocks::BlocksState &s) { s.dropInterval = 880; });
        edit(g, [&](blocks::BlocksState &s) { s.nextType = 5; });
        setBoard(g, bottomRows({"####.#####", "####.#####"}));
        placePiece(g, 1, 0, 4, 15);
        g.newGame();
        QCOMPARE(boardRows(g), bottomRows({}));
        QCOMPARE(view.calls, (QStringList{"clear", "next 29", "shown 0", "sprite 29", "next 11",
                                          "place 4,0 opaque", "shown 1"}));
        QCOMPARE((QList<int>{g.state().pieceType, g.state().nextType, g.state().pieceLeft, g.state().pieceTop, g.state().turnCount}),
                 (QList<int>{7, 1, 4, 0, 0}));
        QCOMPARE(g.state().rowCount, 12);
        QCOMPARE(g.state().dropInterval, 880);
        QCOMPARE(g.state().pieceX, 0);
    }

    void nextTypeDraw_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("type");
        QTest::newRow("0 is the straight piece") << 0.0 << 1;
        QTest::newRow("just below 1/7") << 0.1428 << 1;
        QTest::newRow("just above 1/7") << 0.1429 << 2;
        QTest::newRow("middle of the T") << 3.5 / 7 << 4;
        QTest::newRow("just below 1 is the square") << 0.99999 << 7;
    }
    void nextTypeDraw()
    {
        QFETCH(double, u);
        QFETCH(int, type);
        RecordingView view;
        ScriptedRandom random{u};
        Driven g(view, random);
        g.newGame();
        // The first draw is the piece, the second the one after it.
        QCOMPARE(g.state().pieceType, type);
        QCOMPARE(g.state().nextType, type);
        QCOMPARE(random.stirs, 2); // the clock is stirred in before every draw
        QCOMPARE(view.matching("next"), QStringList(2, QStringLiteral("next %1").arg(blocks::firstPicture(type))));
    }

    void loadStartsAfresh()
    {
        RecordingView view;
        ScriptedRandom random;
        random.pushIndex(3, 7);
        random.pushIndex(4, 7);
        Driven g(view, random);
        edit(g, [&](blocks::BlocksState &s) { s.rowCount = 95; });
        edit(g, [&](blocks::BlocksState &s) { s.dropInterval = 100; });
        fillCell(g, int(3), int(20));
        g.load();
        QCOMPARE(view.calls, (QStringList{"interval 800", "clear", "next 19", "shown 0", "sprite 19",
                                          "next 23", "place 4,0 opaque", "shown 1", "rows 0",
                                          "caption 3"}));
        QCOMPARE(g.state().rowCount, 0);
        QCOMPARE(boardRows(g), bottomRows({}));
    }

    void difficulty_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("interval");
        QTest::newRow("level 1") << 1 << 1000;
        QTest::newRow("level 3") << 3 << 800;
        QTest::newRow("level 10") << 10 << 100;
    }
    void difficulty()
    {
        QFETCH(int, chosen);
        QFETCH(int, interval);
        RecordingView view;
        ScriptedRandom random{0.0};
        Driven g(view, random);
        g.setDifficulty(int16_t(chosen));
        QCOMPARE(g.state().dropInterval, interval);
        QCOMPARE(view.calls, (QStringList{QStringLiteral("interval %1").arg(interval),
                                          QStringLiteral("caption %1").arg(chosen)}));
    }
};

QTEST_GUILESS_MAIN(TestLanding)
#include "tst_landing.moc"
