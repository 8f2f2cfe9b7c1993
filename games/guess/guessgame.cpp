// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "guessgame.h"

#include <algorithm>
#include <cmath>

namespace guess {

namespace {

bool breaksBasic(const GuessDigits &d)
{
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (d[i] == d[j])
                return true;
    return false;
}

// Expert allows one pair at most: no digit three or four times, no two pairs.
bool breaksExpert(const GuessDigits &d)
{
    const auto [a, b, c, e] = d;
    const bool triple = (a == b && b == c) || (a == c && c == e) || (a == b && b == e)
                        || (b == c && c == e);
    const bool twoPairs = (a == c && b == e) || (a == e && b == c) || (a == b && c == e);
    return triple || twoPairs;
}

bool breaks(GuessLevel level, const GuessDigits &d)
{
    return level == GuessLevel::Basic ? breaksBasic(d) : breaksExpert(d);
}

int digitValue(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

// The first three characters and the last; the text has at least four.
GuessDigits digitsOf(QStringView text)
{
    return {digitValue(text[0]), digitValue(text[1]), digitValue(text[2]),
            digitValue(text[text.size() - 1])};
}

} // namespace

GuessGame::GuessGame(platform::RandomSource &random) : random_(random)
{
    newGame();
}

void GuessGame::newGame()
{
    secret_ = drawSecret(level_);
    stepIndex_ = 0;
}

QString GuessGame::drawSecret(GuessLevel level)
{
    GuessDigits d;
    do {
        random_.stirClock();
        d[0] = static_cast<int>(std::floor(random_.next() * 7 + 1));
        for (int k = 1; k < 4; ++k)
            d[k] = static_cast<int>(std::floor(random_.next() * 8));
    } while (breaks(level, d));
    return QString::number(1000 * d[0] + 100 * d[1] + 10 * d[2] + d[3]);
}

GuessScore GuessGame::scoreGuess(const GuessDigits &guess, const GuessDigits &secret)
{
    GuessScore score;
    for (int j = 0; j < 4; ++j) {
        if (guess[j] == secret[j])
            ++score.red;
        else if (std::count(guess.begin(), guess.end(), secret[j]) == 1)
            ++score.blue;
    }
    return score;
}

GuessOutcome GuessGame::submitGuess(QStringView text)
{
    using Kind = GuessOutcome::Kind;
    if (text.size() < 4 || text == Prompt)
        return {};
    const bool solved = text == QStringView(secret_);
    if (!solved && stepIndex_ == MaxSteps - 1)
        return {Kind::LastStepMiss, stepIndex_, {}, 0};
    if (solved)
        return {Kind::Solved, stepIndex_, {}, stepIndex_ + 1};
    const GuessOutcome scored{Kind::Scored, stepIndex_,
                              scoreGuess(digitsOf(text), digitsOf(secret_)), 0};
    ++stepIndex_;
    return scored;
}

} // namespace guess
