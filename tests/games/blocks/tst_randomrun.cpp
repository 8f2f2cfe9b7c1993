// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// A long run of random keys, ticks and answers, with keys also arriving
// between the two halves of a drop step, checking after every step what the
// game guarantees: the board and the window's picture of it agree, no full
// row survives, the piece stays in the play area and the speed stays sane.
#include "blocksfixture.h"
#include "scriptedrandom.h"

#include <QtTest>

#include <random>

using blocks::BlocksGame;

namespace {

// Keeps the window's state as the calls describe it, cell by cell.
class ModelView final : public ViewCalls {
public:
    std::array<std::array<bool, blocks::Rows + 1>, blocks::Columns + 1> image{};
    int16_t sprite = 0, spriteLeft = 0, spriteTop = 0;
    bool shown = false;
    int32_t interval = 0;
    std::optional<int16_t> preview;
    int shiftsSinceReset = 0;
    long shifts = 0;
    long landings = 0;
    std::function<bool()> answer;
    std::function<void()> onEvents;

    void paintLanded(int16_t picture, int16_t left, int16_t top) override
    {
        for (const blocks::PieceCell &c : blocks::byPicture(picture).cells)
            image[std::size_t(left + 1 + c.dx)][std::size_t(top + 1 + c.dy)] = true;
        ++landings;
    }
    void shiftRowsDown(int16_t row) override
    {
        for (int y = row; y >= 2; --y)
            for (std::size_t x = 1; x <= blocks::Columns; ++x)
                image[x][std::size_t(y)] = image[x][std::size_t(y - 1)];
        ++shiftsSinceReset;
        ++shifts;
    }
    void clearBoardImage() override { image = {}; }
    void setRowLabel(int32_t) override {}
    void setCaption(int16_t) override {}
    bool askTryAgain() override
    {
        const bool yes = answer();
        if (yes)
            shiftsSinceReset = 0;
        return yes;
    }
    void loadSprite(int16_t picture) override { sprite = picture; }
    void placeSprite(int16_t left, int16_t top, blocks::SpriteLook) override
    {
        spriteLeft = left;
        spriteTop = top;
    }
    void setPieceShown(bool s) override { shown = s; }
    void setDropInterval(int32_t ms) override { interval = ms; }
    void showNext(std::optional<int16_t> picture) override { preview = picture; }
    bool processPendingEvents() override
    {
        onEvents();
        return true;
    }
};

} // namespace

class TestRandomRun : public QObject {
    Q_OBJECT

    // Returns the first broken promise, or an empty text.
    static QString broken(const BlocksGame &g, const ModelView &v)
    {
        for (int y = 0; y <= blocks::Rows; ++y)
            if (g.state().board[0][std::size_t(y)] != 0)
                return QStringLiteral("column 0 filled");
        for (std::size_t x = 0; x <= blocks::Columns; ++x) {
            if (g.state().board[x][0] != 0)
                return QStringLiteral("row 0 filled");
            for (int16_t cell : g.state().board[x])
                if (cell != 0 && cell != -1)
                    return QStringLiteral("cell neither -1 nor 0");
        }
        for (int y = 1; y <= blocks::Rows; ++y) {
            int n = 0;
            for (int x = 1; x <= blocks::Columns; ++x)
                n += g.filled(x, y);
            if (n == blocks::Columns)
                return QStringLiteral("full row %1 left").arg(y);
        }
        if (v.shown != g.state().pieceShown)
            return QStringLiteral("sprite visibility differs");
        if (v.interval != g.state().dropInterval || g.state().dropInterval < 70 || g.state().dropInterval > 1000)
            return QStringLiteral("interval %1").arg(g.state().dropInterval);
        if (g.level() < 1 || g.level() > 10)
            return QStringLiteral("level %1").arg(g.level());
        if (v.shiftsSinceReset != g.state().rowCount)
            return QStringLiteral("row count %1, rows removed %2").arg(g.state().rowCount).arg(v.shiftsSinceReset);
        if (!g.state().pieceShown)
            return v.image == decltype(v.image){} && !v.preview ? QString() : QStringLiteral("stopped, not empty");
        const blocks::Orientation &o = g.current();
        if (g.state().pieceLeft < 0 || g.state().pieceLeft + o.width > blocks::Columns || g.state().pieceTop < 0
            || g.state().pieceTop + o.height > blocks::Rows)
            return QStringLiteral("box outside at %1,%2").arg(g.state().pieceLeft).arg(g.state().pieceTop);
        if (v.sprite != o.picture || v.spriteLeft != g.state().pieceLeft || v.spriteTop != g.state().pieceTop)
            return QStringLiteral("sprite out of step");
        if (v.preview != blocks::firstPicture(g.state().nextType))
            return QStringLiteral("preview out of step");
        for (int x = 1; x <= blocks::Columns; ++x)
            for (int y = 1; y <= blocks::Rows; ++y)
                if (v.image[std::size_t(x)][std::size_t(y)] != g.filled(x, y))
                    return QStringLiteral("image and board differ at %1,%2").arg(x).arg(y);
        return {};
    }

    // The place where the piece would come to rest lowest, ties broken at
    // random, or now and then any place.
    static void chooseGoal(const BlocksGame &g, std::mt19937 &rng, int &left, int &turns)
    {
        int best = -1;
        for (int t = 0; t < blocks::orientationCount(g.state().pieceType); ++t) {
            const blocks::Orientation &o = blocks::orientation(g.state().pieceType, t);
            for (int l = 0; l + o.width <= blocks::Columns; ++l) {
                auto fits = [&](int top) {
                    for (const blocks::PieceCell &c : o.cells)
                        if (top + 1 + c.dy > blocks::Rows || g.filled(l + 1 + c.dx, top + 1 + c.dy))
                            return false;
                    return true;
                };
                int top = 0;
                while (fits(top + 1))
                    ++top;
                const int score = (top + o.height) * 16 + int(rng() % 16);
                if (score > best) {
                    best = score;
                    left = l;
                    turns = t;
                }
            }
        }
        if (rng() % 10 == 0) {
            left = int(rng() % blocks::Columns);
            turns = int(rng() % 4);
        }
    }

private slots:
    void millionSteps()
    {
        std::mt19937 rng(20240601);
        auto chance = [&](int percent) { return int(rng() % 100) < percent; };
        ScriptedRandom random;
        ModelView view;
        Driven g(view, random);
        auto topUp = [&] {
            while (random.remaining() < 8)
                random.push(std::uniform_real_distribution<double>(0.0, 1.0)(rng));
        };

        int depth = 0, nested = 0, yes = 0, no = 0;
        QString failure;
        // The keys mostly steer each piece towards a goal, so that rows fill.
        int goalLeft = 0, goalTurns = 0;
        long goalFor = -1;
        auto key = [&] {
            // The window ignores the keys while the game is stopped.
            if (!g.state().pieceShown)
                return;
            topUp();
            if (goalFor != view.landings) {
                goalFor = view.landings;
                chooseGoal(g, rng, goalLeft, goalTurns);
            }
            int k = int(rng() % 5);
            if (chance(70))
                k = g.state().turnCount < goalTurns ? 2 : g.state().pieceLeft > goalLeft ? 0 : g.state().pieceLeft < goalLeft ? 1 : 3;
            switch (k) {
            case 0: g.moveLeft(); break;
            case 1: g.moveRight(); break;
            case 2: g.turn(); break;
            default: g.dropStep(); break;
            }
        };
        view.answer = [&] {
            const bool y = chance(50);
            ++(y ? yes : no);
            return y;
        };
        view.onEvents = [&] {
            if (failure.isEmpty())
                failure = broken(g, view);
            if (depth < 3 && chance(20)) {
                ++depth;
                ++nested;
                key();
                --depth;
            }
        };

        topUp();
        g.load();
        for (long step = 0; step < 1000000 && failure.isEmpty(); ++step) {
            if (!g.state().pieceShown || rng() % 1000 == 0) {
                topUp();
                g.newGame();
            } else {
                key();
            }
            if (failure.isEmpty())
                failure = broken(g, view);
            if (!failure.isEmpty())
                failure += QStringLiteral(" after step %1").arg(step);
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        qInfo("%ld landings, %ld rows, %d keys between halves, %d Yes, %d No", view.landings, view.shifts,
              nested, yes, no);
        // The run reached every path it is meant to cover.
        QVERIFY(nested > 1000);
        QVERIFY(yes > 200 && no > 200);
        QVERIFY(view.shifts > 500);
        QVERIFY(view.landings > 10000);
    }
};

QTEST_GUILESS_MAIN(TestRandomRun)
#include "tst_randomrun.moc"
