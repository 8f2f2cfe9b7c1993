// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The best time and its player's name for each board size, kept in the
// per-user settings store under "呵呵，Tovu" / "移动数字": the key N holds the
// seconds, the key "玩家N" the name.
#include "storefile.h"

#include <QString>

#include <functional>
#include <optional>

namespace slide {

enum class RecordResult { NoRecord, AskName, Saved, NotSaved, Overtaken };

struct RecordOutcome {
    RecordResult result = RecordResult::NoRecord;
    // Set when the player is to be told that the record could not be kept.
    std::optional<platform::StoreStatus> notSaved;
    // For Overtaken: what a better time stored meanwhile (by another
    // program, while the name was asked) is to be told as, with both times.
    QString overtaken;
};

// A game ends in `seconds`. AskName when they beat the stored best time for
// the size (an absent time, or one that is not a positive whole number,
// counts as no record; zero seconds never count) and the store can take the
// record. A store that cannot be read holds no record to beat and is never
// written; that is said once (NotSaved with notSaved set, later without).
RecordOutcome checkRecord(int boardSize, int seconds);
// After AskName: stores time and name together in one write, provided they
// still beat what is stored at that moment (else Overtaken).
RecordOutcome saveRecord(int boardSize, int seconds, const QString &answer);

// The name as it is stored: trimmed, at most 20 characters.
QString storedName(const QString &answer);

// The listing of all sizes: size, time and name, tab-separated, "-" for an
// absent value, read from one reading of the store. `shown` may shorten
// each stored time and name for the box.
QString highScoreText(const std::function<QString(const QString &)> &shown = {});

// The message for a record that could not be kept: the file and the reason.
QString notSavedText(const platform::StoreStatus &why);

} // namespace slide
