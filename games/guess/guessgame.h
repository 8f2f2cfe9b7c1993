// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The rules of the number-guessing game: a secret of four digits drawn at one
// of two levels, red and blue pegs for a guess, and twelve rows to find it.
#include "randomsource.h"

#include <QString>
#include <QStringView>
#include <array>

namespace guess {

enum class GuessLevel { Basic, Expert };

struct GuessScore {
    int red = 0;  // right digit, right place
    int blue = 0; // right digit, wrong place
    friend bool operator==(const GuessScore &, const GuessScore &) = default;
};

// What one submitted text came to. row and score are set for Scored, row and
// steps for Solved.
struct GuessOutcome {
    enum class Kind { NoGuess, LastStepMiss, Scored, Solved };
    Kind kind = Kind::NoGuess;
    int row = 0;
    GuessScore score;
    int steps = 0;
};

using GuessDigits = std::array<int, 4>;

class GuessGame {
public:
    static constexpr int MaxSteps = 12;
    // The entry's prompt; submitting it is not a guess.
    static constexpr QStringView Prompt = u"请输入一个四位数";

    // Draws the first secret at Basic. The source must outlive the game.
    explicit GuessGame(platform::RandomSource &random);

    GuessLevel level() const { return level_; }
    // Applies from the next newGame; the running game keeps its secret.
    void setLevel(GuessLevel level) { level_ = level; }
    const QString &secret() const { return secret_; }
    // The row the next wrong guess fills, 0..MaxSteps - 1.
    int stepIndex() const { return stepIndex_; }

    void newGame();
    // Four digits, the first 1..7 and the others 0..7, following the level's
    // rule on repeated digits. The clock is stirred in before every attempt.
    QString drawSecret(GuessLevel level);
    static GuessScore scoreGuess(const GuessDigits &guess, const GuessDigits &secret);
    GuessOutcome submitGuess(QStringView text);

private:
    platform::RandomSource &random_;
    GuessLevel level_ = GuessLevel::Basic;
    QString secret_;
    int stepIndex_ = 0;
};

} // namespace guess
