// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The texts of the sliding-number window and what a screen reader calls its
// controls, the clock's caption and the best times' boxes and listing.
#include <QString>

#include <string_view>

namespace slide {

inline constexpr std::u16string_view DesignCaption = u"拼数字";
inline constexpr std::u16string_view BoardCaption = u"移动数字";

inline constexpr std::u16string_view GameMenu = u"文件(&F)";
inline constexpr std::u16string_view HighScoreEntry = u"高分(&H)";
inline constexpr std::u16string_view ExitEntry = u"退出(&X)";

inline constexpr std::u16string_view SizeCaption = u"大小:";
inline constexpr std::u16string_view SizeName = u"大小"; // the size list, named by its label
inline constexpr std::u16string_view ShuffleDesignCaption = u"洗牌";
inline constexpr std::u16string_view StartCaption = u"开始";
inline constexpr std::u16string_view NewGameCaption = u"新游戏";
inline constexpr std::u16string_view FirstTileDesignCaption = u"cmdButton";

inline QString ruleText()
{
    return QStringLiteral("玩法：") + QStringLiteral("将数字从小到大；") + QStringLiteral("从左到右，从上到下，排列即可");
}

// A tile for a screen reader: TileWord, its number, then the name of its
// square, made of its row and column from 1.
inline constexpr std::u16string_view TileWord = u"数字";
inline QString squareName(int row, int column)
{
    return QStringLiteral("，第%1行第%2列").arg(row).arg(column);
}

// The caption while the clock runs: ClockHead, the seconds, ClockTail.
inline constexpr std::u16string_view ClockHead = u"时间: ";
inline constexpr std::u16string_view ClockTail = u" s";

// The title of every box about the best times.
inline constexpr std::u16string_view RecordTitle = u"高分";
inline constexpr std::u16string_view NamePrompt = u"输入你的大名:";

// The listing's heading line, and a record beaten meanwhile elsewhere:
// YourTimeHead, the seconds, YourTimeTail, BetterStoredText, the listing's
// heading and the stored record's line.
inline constexpr std::u16string_view ListingHeading = u"数目\t时间\t玩家\r\n";
inline constexpr std::u16string_view YourTimeHead = u"你的时间: ";
inline constexpr std::u16string_view YourTimeTail = u" s\r\n";
inline constexpr std::u16string_view BetterStoredText = u"已经存有更好的成绩:\r\n";

// A record that could not be kept: NotSavedHead, the file, a line end and
// the reason.
inline constexpr std::u16string_view NotSavedHead = u"无法保存这次的最好成绩：设置文件无法写入。\r\n";
inline constexpr std::u16string_view ReadOnlyReason = u"这个文件是只读的。";
inline constexpr std::u16string_view DiskFullReason = u"磁盘已满。";
inline constexpr std::u16string_view UnreadableReason = u"这个文件无法读取；为了不丢失其中的内容，不会覆盖它。";
inline constexpr std::u16string_view TooLargeReason = u"这个文件超过 1 MiB，不会读取或覆盖它。";
inline constexpr std::u16string_view LockedReason = u"另一个程序正在写入这个文件。";
inline constexpr std::u16string_view UnwritableReason = u"无法在它的文件夹中写入。";
inline constexpr std::u16string_view DanglingLinkReason = u"这个文件是一个链接，它指向的文件不存在。";
inline constexpr std::u16string_view ForeignLinkReason = u"这个文件是一个链接，它指向另一个用户的文件，不会通过它写入。";
inline constexpr std::u16string_view ForeignOwnerReason = u"这个文件属于另一个用户，不会替换它。";

} // namespace slide
