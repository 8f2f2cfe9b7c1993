// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Scripted draws that make given secrets, for the game and its window.
#include "guessgame.h"
#include "scriptedrandom.h"

#include <QStringList>

inline guess::GuessDigits digits(const QString &four)
{
    return {four[0].digitValue(), four[1].digitValue(), four[2].digitValue(), four[3].digitValue()};
}

// The four draws of one attempt at the given digits (first 1..7, others 0..7).
inline void scriptAttempt(ScriptedRandom &random, const QString &four)
{
    const guess::GuessDigits d = digits(four);
    random.pushIndex(d[0] - 1, 7);
    for (int k = 1; k < 4; ++k)
        random.pushIndex(d[k], 8);
}

// The source repeats its last value once the script runs out, so every
// attempt of a test is scripted before the first draw.
inline ScriptedRandom drawing(const QStringList &attempts)
{
    ScriptedRandom random;
    for (const QString &a : attempts)
        scriptAttempt(random, a);
    return random;
}
