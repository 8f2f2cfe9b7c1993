// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Scripts the shuffle's draws as directions of the blank: L, R, U, D.
#include "scriptedrandom.h"

#include <QString>

inline void pushWalk(ScriptedRandom &random, const QString &walk)
{
    for (const QChar step : walk)
        random.pushIndex(int(QStringLiteral("LRUD").indexOf(step)), 4);
}
