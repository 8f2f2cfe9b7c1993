// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The texts of the sliding-number window and what a screen reader calls its
// controls, the clock's caption and the best times' boxes. The texts of the
// stored records themselves are with the best times.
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

} // namespace slide
