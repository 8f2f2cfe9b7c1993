#include "besttimes.h"

#include "numbers.h"
#include "settingsstore.h"

#include "slideboard.h"

namespace slide {

namespace {

const QString &appName()
{
    static const QString name = QStringLiteral("呵呵，Tovu");
    return name;
}

const QString &sectionName()
{
    static const QString name = QStringLiteral("移动数字");
    return name;
}

QString timeKey(int n) { return platform::decimal(n); }
QString nameKey(int n) { return QStringLiteral("玩家") + platform::decimal(n); }

QString stored(const QString &key, const QString &absent)
{
    return platform::GetSetting(appName(), sectionName(), key, absent);
}

bool store(const QString &key, const QString &value)
{
    return platform::SaveSetting(appName(), sectionName(), key, value);
}

constexpr int MaxNameLength = 20;

} // namespace

QString storedName(const QString &answer)
{
    QString name = answer.trimmed().left(MaxNameLength);
    // Never keep half of a character that needs two UTF-16 units.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    return name;
}

RecordResult RecordBest(int boardSize, int seconds, RecordPrompts &prompts)
{
    const double best = platform::leadingValue(stored(timeKey(boardSize), QStringLiteral("9999")));
    if (!(best > seconds && seconds > 0))
        return RecordResult::NoRecord;
    if (!store(timeKey(boardSize), platform::decimal(seconds))) {
        prompts.recordNotSaved();
        return RecordResult::NotSaved;
    }
    if (!store(nameKey(boardSize), storedName(prompts.askName()))) {
        prompts.recordNotSaved();
        return RecordResult::NotSaved;
    }
    return RecordResult::Saved;
}

QString HighScoreText()
{
    const QString tab = QStringLiteral("\t");
    const QString eol = QStringLiteral("\r\n");
    const QString absent = QStringLiteral("-");
    QString text = QStringLiteral("数目") + tab + QStringLiteral("时间") + tab + QStringLiteral("玩家") + eol;
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
        text += platform::decimal(n) + tab + stored(timeKey(n), absent) + tab
            + stored(nameKey(n), absent) + eol;
    return text;
}

} // namespace slide
