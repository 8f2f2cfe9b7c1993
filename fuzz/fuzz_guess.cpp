// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The number-guessing game driven as its window drives it: new games at
// either level, level changes, and any text submitted from the entry,
// including the secret itself and texts close to it.
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "fuzzrandom.h"

#include "guessgame.h"

#include <algorithm>

using guess::GuessGame;
using guess::GuessLevel;
using guess::GuessScore;
using guess::GuessOutcome;

using fuzz::require;
using Kind = GuessOutcome::Kind;

namespace {

void checkSecret(const QString &secret, GuessLevel level)
{
    require(secret.size() == 4, "the secret has four characters");
    std::array<int, 10> count{};
    for (int i = 0; i < 4; ++i) {
        const QChar c = secret[i];
        require(c >= u'0' && c <= u'7', "secret digits are 0..7");
        ++count[std::size_t(c.unicode() - u'0')];
    }
    require(secret[0] != u'0', "the secret never begins with 0");
    const int pairs = int(std::count(count.begin(), count.end(), 2));
    const int most = *std::max_element(count.begin(), count.end());
    if (level == GuessLevel::Basic)
        require(most == 1, "a basic secret has four different digits");
    else
        require(most <= 2 && pairs <= 1, "an expert secret repeats at most one digit, once");
}

int digitAt(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0; }

// Blue read from the guess's side: each digit that the guess holds once
// earns a peg for every other position of the secret that holds it.
GuessScore expectedScore(const QString &guessText, const QString &secret)
{
    const std::array<int, 4> g = {digitAt(guessText[0]), digitAt(guessText[1]), digitAt(guessText[2]),
                                  digitAt(guessText.back())};
    const std::array<int, 4> s = {digitAt(secret[0]), digitAt(secret[1]), digitAt(secret[2]), digitAt(secret[3])};
    GuessScore score;
    for (int i = 0; i < 4; ++i) {
        score.red += g[i] == s[i];
        if (std::count(g.begin(), g.end(), g[i]) != 1)
            continue;
        for (int j = 0; j < 4; ++j)
            score.blue += j != i && s[j] == g[i];
    }
    return score;
}

// A text the player might type: digits mostly, the secret or a near miss,
// sometimes anything at all.
QString guessText(fuzz::FuzzInput &in, const QString &secret)
{
    switch (in.below(4)) {
    case 0: return secret;
    case 1: {
        QString t = secret;
        t[in.below(4)] = QChar(u'0' + in.below(10));
        if (in.flag())
            t += QChar(u'0' + in.below(10));
        return t;
    }
    case 2: return in.textFrom(u"0123456789", 6);
    default: return in.text(u"0123456789 a请输入一个四位数", 8);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    fuzz::FuzzRandom random(in.hash());
    random.script(in, 8);
    GuessGame game(random);
    GuessLevel drawnAt = GuessLevel::Basic; // the level of the running game's secret
    checkSecret(game.secret(), drawnAt);

    while (!in.done()) {
        switch (in.below(5)) {
        case 0: { // the level menu: expert starts a new game at once, basic does not
            const GuessLevel level = in.flag() ? GuessLevel::Expert : GuessLevel::Basic;
            game.setLevel(level);
            if (level == GuessLevel::Basic)
                break;
            [[fallthrough]];
        }
        case 1:
            random.script(in, 8);
            game.newGame();
            drawnAt = game.level();
            require(game.stepIndex() == 0, "a new game starts on row 0");
            break;
        case 2:
            require(game.submitGuess(game.Prompt).kind == Kind::NoGuess, "submitting the prompt is no guess");
            break;
        default: {
            const QString text = guessText(in, game.secret());
            const int step = game.stepIndex();
            const QString secret = game.secret();
            const GuessOutcome out = game.submitGuess(text);
            require(game.secret() == secret, "a guess never changes the secret");
            if (text.size() < 4 || text == GuessGame::Prompt) {
                require(out.kind == Kind::NoGuess && game.stepIndex() == step, "a short text or the prompt is no guess");
            } else if (text == secret) {
                require(out.kind == Kind::Solved && out.row == step && out.steps == step + 1,
                        "the secret solves on its row");
                require(game.stepIndex() == step, "solving does not move on");
            } else if (step == GuessGame::MaxSteps - 1) {
                require(out.kind == Kind::LastStepMiss && game.stepIndex() == step, "the last row takes only the secret");
            } else {
                require(out.kind == Kind::Scored && out.row == step, "a wrong guess is scored on its row");
                require(game.stepIndex() == step + 1, "a scored guess moves on one row");
                require(out.score.red >= 0 && out.score.blue >= 0 && out.score.red + out.score.blue <= 4,
                        "red and blue pegs are at most four together");
                require(out.score == expectedScore(text, secret), "the pegs count right places and moved digits");
            }
            break;
        }
        }
        require(game.stepIndex() >= 0 && game.stepIndex() < GuessGame::MaxSteps, "the step stays in 0..11");
        checkSecret(game.secret(), drawnAt);
    }
    return 0;
}
