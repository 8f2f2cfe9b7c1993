// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "guessgame.h"
#include "scriptedclock.h"
#include "secretscript.h"

#include <QtTest>

#include <set>

using guess::GuessGame;
using guess::GuessLevel;
using guess::GuessScore;
using guess::GuessOutcome;
using guess::GuessDigits;

using Kind = GuessOutcome::Kind;

namespace {

// A game whose first secret, and the attempts of later draws, are scripted.
struct ScriptedGame {
    explicit ScriptedGame(const QStringList &attempts) : random(drawing(attempts)), game(random) {}
    ScriptedRandom random;
    GuessGame game;
};

bool hasRepeat(const QString &s) { return std::set<QChar>(s.begin(), s.end()).size() < 4; }

// At most one digit twice, nothing more.
bool isExpertShape(const QString &s)
{
    std::map<QChar, int> counts;
    for (QChar c : s)
        ++counts[c];
    int pairs = 0;
    for (const auto &[c, n] : counts) {
        if (n > 2)
            return false;
        pairs += n == 2;
    }
    return pairs <= 1;
}

} // namespace

class TestGuessGame : public QObject {
    Q_OBJECT
private slots:
    void scoresGuess_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("blue");
        QTest::newRow("two swapped") << "1234" << "1243" << 2 << 2;
        QTest::newRow("all right") << "1234" << "1234" << 4 << 0;
        QTest::newRow("all misplaced") << "1234" << "4321" << 0 << 4;
        QTest::newRow("nothing shared") << "1234" << "5678" << 0 << 0;
        QTest::newRow("guess 1111 earns the one red") << "1234" << "1111" << 1 << 0;
        QTest::newRow("doubled guess digit earns red only") << "1234" << "1123" << 1 << 2;
        QTest::newRow("doubled guess digit earns no blue") << "4516" << "1123" << 0 << 0;
        QTest::newRow("single guess digit, secret pair: red and blue") << "1231" << "1456" << 1 << 1;
        QTest::newRow("single guess digit, secret pair: two blues") << "1231" << "4156" << 0 << 2;
        QTest::newRow("secret pair, guess pair swapped") << "1123" << "2311" << 0 << 2;
        QTest::newRow("secret pair, guess 1111") << "1123" << "1111" << 2 << 0;
        QTest::newRow("secret pair both right") << "1123" << "1145" << 2 << 0;
        QTest::newRow("secret 3037, guess 3300") << "3037" << "3300" << 1 << 0;
        QTest::newRow("zeros count as digits") << "1050" << "0105" << 0 << 2;
        QTest::newRow("digits 8 and 9 never score") << "1234" << "8989" << 0 << 0;
    }
    void scoresGuess()
    {
        QFETCH(QString, secret);
        QFETCH(QString, guess);
        QFETCH(int, red);
        QFETCH(int, blue);
        QCOMPARE(GuessGame::scoreGuess(digits(guess), digits(secret)), (GuessScore{red, blue}));
    }

    // Read from the guess's side, blue counts for each digit the guess holds
    // once the secret's other positions holding it; both readings must agree,
    // and a secret position never gives two pegs.
    void blueAgreesWithGuessSideReading_data()
    {
        QTest::addColumn<QString>("secret");
        for (const char *s : {"1234", "1123", "1231", "3037", "7100", "5655"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void blueAgreesWithGuessSideReading()
    {
        QFETCH(QString, secret);
        const GuessDigits s = digits(secret);
        for (int n = 0; n < 10000; ++n) {
            const GuessDigits g{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
            int blue = 0;
            for (int i = 0; i < 4; ++i) {
                if (std::count(g.begin(), g.end(), g[i]) != 1)
                    continue;
                for (int j = 0; j < 4; ++j)
                    blue += j != i && s[j] == g[i];
            }
            const GuessScore score = GuessGame::scoreGuess(g, s);
            if (score.blue != blue || score.red + score.blue > 4)
                QFAIL(qPrintable(QStringLiteral("guess %1: red %2 blue %3, expected blue %4")
                                     .arg(n, 4, 10, QLatin1Char('0'))
                                     .arg(score.red)
                                     .arg(score.blue)
                                     .arg(blue)));
        }
    }

    void submitsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("stepAfter");
        const int none = int(Kind::NoGuess), scored = int(Kind::Scored), solved = int(Kind::Solved);
        QTest::newRow("empty") << "" << none << 0 << 0 << 0;
        QTest::newRow("prompt") << "请输入一个四位数" << none << 0 << 0 << 0;
        QTest::newRow("one digit") << "1" << none << 0 << 0 << 0;
        QTest::newRow("three digits") << "123" << none << 0 << 0 << 0;
        QTest::newRow("right number") << "1234" << solved << 0 << 0 << 0;
        QTest::newRow("wrong number") << "4321" << scored << 0 << 4 << 1;
        QTest::newRow("five digits scored on first three and last") << "12354" << scored << 4 << 0 << 1;
        QTest::newRow("letters count as 0") << "1x0y" << scored << 1 << 0 << 1;
        QTest::newRow("right number with a trailing blank") << "1234 " << scored << 3 << 0 << 1;
    }
    void submitsText()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, red);
        QFETCH(int, blue);
        QFETCH(int, stepAfter);
        ScriptedGame g({"1234"});
        QCOMPARE(g.game.secret(), QStringLiteral("1234"));
        const GuessOutcome out = g.game.submitGuess(text);
        QCOMPARE(int(out.kind), kind);
        QCOMPARE(out.row, 0);
        if (out.kind == Kind::Scored)
            QCOMPARE(out.score, (GuessScore{red, blue}));
        if (out.kind == Kind::Solved)
            QCOMPARE(out.steps, 1);
        QCOMPARE(g.game.stepIndex(), stepAfter);
        QCOMPARE(g.game.secret(), QStringLiteral("1234"));
    }

    // Rows 0..10 take wrong guesses; the twelfth takes only the right number.
    void twelfthRowTakesOnlyTheRightNumber()
    {
        ScriptedGame g({"5170"});
        for (int row = 0; row < GuessGame::MaxSteps - 1; ++row) {
            const GuessOutcome out = g.game.submitGuess(u"1111");
            QCOMPARE(int(out.kind), int(Kind::Scored));
            QCOMPARE(out.row, row);
        }
        QCOMPARE(g.game.stepIndex(), 11);
        for (const char16_t *wrong : {u"1111", u"51700", u"0000"}) {
            QCOMPARE(int(g.game.submitGuess(wrong).kind), int(Kind::LastStepMiss));
            QCOMPARE(g.game.stepIndex(), 11);
        }
        QCOMPARE(int(g.game.submitGuess(u"12").kind), int(Kind::NoGuess));
        const GuessOutcome win = g.game.submitGuess(u"5170");
        QCOMPARE(int(win.kind), int(Kind::Solved));
        QCOMPARE(win.row, 11);
        QCOMPARE(win.steps, 12);
    }

    // A win does not lock the game: the next wrong guess fills the same row.
    void winLeavesTheRowOpen()
    {
        ScriptedGame g({"2046"});
        for (int k = 0; k < 3; ++k)
            g.game.submitGuess(u"7777");
        const GuessOutcome win = g.game.submitGuess(u"2046");
        QCOMPARE(int(win.kind), int(Kind::Solved));
        QCOMPARE(win.row, 3);
        QCOMPARE(win.steps, 4);
        QCOMPARE(g.game.stepIndex(), 3);
        QCOMPARE(int(g.game.submitGuess(u"2046").kind), int(Kind::Solved));
        const GuessOutcome after = g.game.submitGuess(u"2064");
        QCOMPARE(int(after.kind), int(Kind::Scored));
        QCOMPARE(after.row, 3);
        QCOMPARE(after.score, (GuessScore{2, 2}));
        QCOMPARE(g.game.stepIndex(), 4);
    }

    // Attempts that break the level's rule are drawn again, with the clock
    // stirred in before each attempt.
    void drawRejectsBrokenAttempts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QString>("secret");
        const int basic = int(GuessLevel::Basic), expert = int(GuessLevel::Expert);
        QTest::newRow("basic takes distinct digits") << basic << QStringList{"7304"} << "7304";
        QTest::newRow("basic rejects every pair")
            << basic << QStringList{"1123", "1213", "1231", "2113", "2131", "2311", "1234"} << "1234";
        QTest::newRow("expert takes one pair") << expert << QStringList{"1123"} << "1123";
        QTest::newRow("expert takes distinct digits") << expert << QStringList{"6017"} << "6017";
        QTest::newRow("expert rejects triples and four alike")
            << expert << QStringList{"1112", "1211", "1121", "2111", "3333", "3103"} << "3103";
        QTest::newRow("expert rejects two pairs")
            << expert << QStringList{"1122", "1212", "1221", "5500", "7070", "1220"} << "1220";
    }
    void drawRejectsBrokenAttempts()
    {
        QFETCH(int, level);
        QFETCH(QStringList, attempts);
        QFETCH(QString, secret);
        ScriptedGame g(QStringList{"1234"} + attempts);
        g.random.draws = g.random.stirs = 0;
        QCOMPARE(g.game.drawSecret(GuessLevel(level)), secret);
        QCOMPARE(g.random.stirs, int(attempts.size()));
        QCOMPARE(g.random.draws, 4 * int(attempts.size()));
    }

    // The extreme draws, 0 and just below 1, stay inside the digit ranges.
    void drawMapsExtremeValues()
    {
        const double top = std::nextafter(1.0, 0.0);
        ScriptedRandom random{top, 0.0, 0.5, 0.8, 0.0, top, 0.5, 0.0};
        GuessGame game(random);
        QCOMPARE(game.secret(), QStringLiteral("7046"));
        QCOMPARE(game.drawSecret(GuessLevel::Basic), QStringLiteral("1740"));
    }

    // Many draws with the clock frozen: stirring must not restart the
    // sequence, or a rejected attempt would come back for ever.
    void drawsKeepTheLevelRule_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("basic") << int(GuessLevel::Basic);
        QTest::newRow("expert") << int(GuessLevel::Expert);
    }
    void drawsKeepTheLevelRule()
    {
        QFETCH(int, level);
        ScriptedClock clock(QTime(), 42);
        platform::SystemRandom random(platform::systemClock(), 12345);
        GuessGame game(random);
        std::array<std::set<QChar>, 4> seen;
        bool pairSeen = false;
        for (int n = 0; n < 4000; ++n) {
            const QString s = game.drawSecret(GuessLevel(level));
            QCOMPARE(s.size(), 4);
            for (int k = 0; k < 4; ++k) {
                QVERIFY2(s[k] >= u'0' && s[k] <= u'7', qPrintable(s));
                seen[k].insert(s[k]);
            }
            QVERIFY2(s[0] != u'0', qPrintable(s));
            if (GuessLevel(level) == GuessLevel::Basic)
                QVERIFY2(!hasRepeat(s), qPrintable(s));
            else
                QVERIFY2(isExpertShape(s), qPrintable(s));
            pairSeen = pairSeen || hasRepeat(s);
        }
        QCOMPARE(int(seen[0].size()), 7);
        for (int k = 1; k < 4; ++k)
            QCOMPARE(int(seen[k].size()), 8);
        QCOMPARE(pairSeen, GuessLevel(level) == GuessLevel::Expert);
    }

    // The level only decides the next secret; the running game keeps its own.
    void levelAppliesFromTheNextGame()
    {
        ScriptedGame g({"1234", "4454", "4450"});
        QCOMPARE(g.game.level(), GuessLevel::Basic);
        g.game.submitGuess(u"5670");
        g.game.setLevel(GuessLevel::Expert);
        QCOMPARE(g.game.secret(), QStringLiteral("1234"));
        QCOMPARE(g.game.stepIndex(), 1);
        g.game.newGame();
        QCOMPARE(g.game.secret(), QStringLiteral("4450"));
        QCOMPARE(g.game.stepIndex(), 0);
    }
};

QTEST_GUILESS_MAIN(TestGuessGame)
#include "tst_guessgame.moc"
