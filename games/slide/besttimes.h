#pragma once
// The best time and its player's name for each board size, kept in the
// per-user settings store under "呵呵，Tovu" / "移动数字": the key N holds the
// seconds, the key "玩家N" the name.
#include <QString>

namespace slide {

// What a new best time needs from the window.
class RecordPrompts {
public:
    virtual ~RecordPrompts() = default;
    // The name the player types; empty when cancelled.
    virtual QString askName() = 0;
    // Tells the player that the record could not be kept.
    virtual void recordNotSaved() = 0;
};

enum class RecordResult { NoRecord, Saved, NotSaved };

// Stores seconds and asks for the name when they beat the stored best time
// for the size (an absent time counts as 9999). Zero seconds never count.
RecordResult RecordBest(int boardSize, int seconds, RecordPrompts &prompts);

// The name as it is stored: trimmed, at most 20 characters.
QString storedName(const QString &answer);

// The listing of all sizes: size, time and name, tab-separated, "-" for an
// absent value.
QString HighScoreText();

} // namespace slide
