// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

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

constexpr int MaxNameLength = 20;
// Room that a record may add to the store: both lines, the section header,
// a name of three bytes a character with escapes.
constexpr qsizetype RecordBytes = 256;

bool beats(int seconds, const platform::SettingsSnapshot &store, int n)
{
    const double best = platform::leadingValue(store.value(sectionName(), timeKey(n), QStringLiteral("9999")));
    return best > seconds && seconds > 0;
}

QString listingLine(int n, const platform::SettingsSnapshot &store,
                    const std::function<QString(const QString &)> &shown)
{
    const QString tab = QStringLiteral("\t");
    const auto column = [&](const QString &key) {
        const std::optional<QString> v = store.value(sectionName(), key);
        return v ? (shown ? shown(*v) : *v) : QStringLiteral("-");
    };
    return platform::decimal(n) + tab + column(timeKey(n)) + tab + column(nameKey(n)) + QStringLiteral("\r\n");
}

QString heading() { return QStringLiteral("数目\t时间\t玩家\r\n"); }

QString overtakenText(int n, int seconds, const platform::SettingsSnapshot &store)
{
    return QStringLiteral("你的时间: ") + platform::decimal(seconds) + QStringLiteral(" s\r\n")
        + QStringLiteral("已经存有更好的成绩:\r\n") + heading() + listingLine(n, store, {});
}

// The file whose problem the player has been told of, so a store that
// cannot be read does not bring a message after every game.
QString &toldOf()
{
    static QString told;
    return told;
}

RecordResult notSaved(const platform::StoreStatus &why, RecordPrompts &prompts)
{
    prompts.recordNotSaved(why);
    return RecordResult::NotSaved;
}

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
    if (seconds <= 0)
        return RecordResult::NoRecord;
    const QString file = platform::settingsFile(appName());
    const platform::SettingsSnapshot before = platform::readSettings(appName());
    if (before.problem() != platform::StoreProblem::None) {
        const QString told = file + QLatin1Char('\n') + QString::number(int(before.problem()));
        if (std::exchange(toldOf(), told) == told)
            return RecordResult::NotSaved;
        return notSaved({before.problem(), file}, prompts);
    }
    toldOf().clear();
    if (!beats(seconds, before, boardSize))
        return RecordResult::NoRecord;
    // A store that cannot take the record says so before the name is asked.
    if (const platform::StoreStatus room = platform::checkWritable(appName(), RecordBytes); !room.ok())
        return notSaved(room, prompts);

    const QString name = storedName(prompts.askName());
    QString overtaken;
    const platform::StoreStatus written = platform::updateSettings(
        appName(), [&](const platform::SettingsSnapshot &now) -> std::vector<platform::SettingChange> {
            if (!beats(seconds, now, boardSize)) {
                overtaken = overtakenText(boardSize, seconds, now);
                return {};
            }
            return {{sectionName(), timeKey(boardSize), platform::decimal(seconds)},
                    {sectionName(), nameKey(boardSize), name}};
        });
    if (!written.ok())
        return notSaved(written, prompts);
    if (!overtaken.isEmpty()) {
        prompts.recordOvertaken(overtaken);
        return RecordResult::Overtaken;
    }
    return RecordResult::Saved;
}

QString HighScoreText(const std::function<QString(const QString &)> &shown)
{
    const platform::SettingsSnapshot store = platform::readSettings(appName());
    QString text = heading();
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
        text += listingLine(n, store, shown);
    return text;
}

QString notSavedText(const platform::StoreStatus &why)
{
    using platform::StoreProblem;
    QString reason;
    switch (why.problem) {
    case StoreProblem::None: break;
    case StoreProblem::ReadOnly: reason = QStringLiteral("这个文件是只读的。"); break;
    case StoreProblem::DiskFull: reason = QStringLiteral("磁盘已满。"); break;
    case StoreProblem::Unreadable:
        reason = QStringLiteral("这个文件无法读取；为了不丢失其中的内容，不会覆盖它。");
        break;
    case StoreProblem::TooLarge: reason = QStringLiteral("这个文件超过 1 MiB，不会读取或覆盖它。"); break;
    case StoreProblem::Locked: reason = QStringLiteral("另一个程序正在写入这个文件。"); break;
    case StoreProblem::Unwritable: reason = QStringLiteral("无法在它的文件夹中写入。"); break;
    }
    return QStringLiteral("无法保存这次的最好成绩：设置文件无法写入。\r\n") + why.file + QStringLiteral("\r\n")
        + reason;
}

} // namespace slide
