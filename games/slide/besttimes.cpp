// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "besttimes.h"

#include "numbers.h"
#include "settingsstore.h"

#include "slideboard.h"
#include "slidetexts.h"

#include <algorithm>
#include <limits>

namespace slide {

namespace {

QString text(std::u16string_view view) { return QString::fromUtf16(view.data(), qsizetype(view.size())); }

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

// A stored time counts only as a positive whole number of seconds; a store
// edited by hand may hold anything. More digits than fit read as the most.
std::optional<qint64> storedTime(const platform::SettingsSnapshot &store, int n)
{
    const std::optional<QString> text = store.value(sectionName(), timeKey(n));
    if (!text || !std::all_of(text->begin(), text->end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    qsizetype lead = 0;
    while (lead < text->size() && text->at(lead) == u'0')
        ++lead;
    const qsizetype digits = text->size() - lead;
    if (digits == 0) // empty, or zero
        return std::nullopt;
    return digits > 18 ? std::numeric_limits<qint64>::max() : QStringView(*text).sliced(lead).toLongLong();
}

bool beats(int seconds, const platform::SettingsSnapshot &store, int n)
{
    // No record counts as 9999 seconds.
    return storedTime(store, n).value_or(9999) > seconds && seconds > 0;
}

QString listingLine(int n, const platform::SettingsSnapshot &store,
                    const std::function<QString(const QString &)> &shown)
{
    const QString tab = QStringLiteral("\t");
    const auto column = [&](const std::optional<QString> &v) {
        return v ? (shown ? shown(*v) : *v) : QStringLiteral("-");
    };
    // A time that does not count is listed as no time.
    const std::optional<QString> time = storedTime(store, n) ? store.value(sectionName(), timeKey(n)) : std::nullopt;
    return platform::decimal(n) + tab + column(time) + tab + column(store.value(sectionName(), nameKey(n)))
        + QStringLiteral("\r\n");
}

QString heading() { return text(ListingHeading); }

QString overtakenText(int n, int seconds, const platform::SettingsSnapshot &store)
{
    return text(YourTimeHead) + platform::decimal(seconds) + text(YourTimeTail) + text(BetterStoredText) + heading()
        + listingLine(n, store, {});
}

// The file whose problem the player has been told of, so a store that
// cannot be read does not bring a message after every game.
QString &toldOf()
{
    static QString told;
    return told;
}

RecordOutcome notSaved(const platform::StoreStatus &why) { return {RecordResult::NotSaved, why, {}}; }

} // namespace

QString storedName(const QString &answer)
{
    QString name = answer.trimmed().left(MaxNameLength);
    // Never keep half of a character that needs two UTF-16 units.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    return name;
}

RecordOutcome checkRecord(int boardSize, int seconds)
{
    if (seconds <= 0)
        return {};
    const QString file = platform::settingsFile(appName());
    const platform::SettingsSnapshot before = platform::readSettings(appName());
    if (before.problem() != platform::StoreProblem::None) {
        const QString told = file + QLatin1Char('\n') + QString::number(int(before.problem()));
        if (std::exchange(toldOf(), told) == told)
            return {RecordResult::NotSaved, std::nullopt, {}};
        return notSaved({before.problem(), file});
    }
    toldOf().clear();
    if (!beats(seconds, before, boardSize))
        return {};
    // A store that cannot take the record says so before the name is asked.
    if (const platform::StoreStatus room = platform::checkWritable(appName(), RecordBytes); !room.ok())
        return notSaved(room);
    return {RecordResult::AskName, std::nullopt, {}};
}

RecordOutcome saveRecord(int boardSize, int seconds, const QString &answer)
{
    const QString name = storedName(answer);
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
        return notSaved(written);
    if (!overtaken.isEmpty())
        return {RecordResult::Overtaken, std::nullopt, overtaken};
    return {RecordResult::Saved, std::nullopt, {}};
}

QString highScoreText(const std::function<QString(const QString &)> &shown)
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
    case StoreProblem::ReadOnly: reason = text(ReadOnlyReason); break;
    case StoreProblem::DiskFull: reason = text(DiskFullReason); break;
    case StoreProblem::Unreadable: reason = text(UnreadableReason); break;
    case StoreProblem::TooLarge: reason = text(TooLargeReason); break;
    case StoreProblem::Locked: reason = text(LockedReason); break;
    case StoreProblem::Unwritable: reason = text(UnwritableReason); break;
    case StoreProblem::DanglingLink: reason = text(DanglingLinkReason); break;
    case StoreProblem::ForeignLink: reason = text(ForeignLinkReason); break;
    case StoreProblem::ForeignOwner: reason = text(ForeignOwnerReason); break;
    }
    return text(NotSavedHead) + why.file + QStringLiteral("\r\n") + reason;
}

} // namespace slide
