// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The best time and its player's name for each board size, kept in the
// per-user settings store under "呵呵，Tovu" / "移动数字": the key N holds the
// seconds, the key "玩家N" the name.
#include "storefile.h"

#include <QString>

#include <functional>

namespace slide {

// What a new best time needs from the window.
class RecordPrompts {
public:
    virtual ~RecordPrompts() = default;
    // The name the player types; empty when cancelled.
    virtual QString askName() = 0;
    // Tells the player that the record could not be kept, and why.
    virtual void recordNotSaved(const platform::StoreStatus &why) = 0;
    // Tells the player that a better time was stored (by another program)
    // while the name was asked; the text says both times.
    virtual void recordOvertaken(const QString &text) = 0;
};

enum class RecordResult { NoRecord, Saved, NotSaved, Overtaken };

// When the seconds beat the stored best time for the size (an absent time
// counts as 9999; zero seconds never count), asks for the name and then
// stores time and name together in one write, provided they still beat
// what is stored at that moment. A store that cannot be read holds no
// record to beat and is never written; that is said once.
RecordResult RecordBest(int boardSize, int seconds, RecordPrompts &prompts);

// The name as it is stored: trimmed, at most 20 characters.
QString storedName(const QString &answer);

// The listing of all sizes: size, time and name, tab-separated, "-" for an
// absent value, read from one reading of the store. `shown` may shorten
// each stored time and name for the box.
QString HighScoreText(const std::function<QString(const QString &)> &shown = {});

// The message for a record that could not be kept: the file and the reason.
QString notSavedText(const platform::StoreStatus &why);

} // namespace slide
