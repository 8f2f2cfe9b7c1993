// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The texts of the number-guessing window: captions, menus, boxes and what a
// screen reader calls the controls.
#include <array>
#include <string_view>

namespace guess {

inline constexpr std::u16string_view Caption = u"猜数字";
inline constexpr std::u16string_view BoxTitle = u"爱心提示";

inline constexpr std::u16string_view NewGameCaption = u"重新开局(F2)";
inline constexpr std::u16string_view LevelFrameCaption = u"级别设置";
inline constexpr std::u16string_view BasicCaption = u"初级(&B)";
inline constexpr std::u16string_view ExpertCaption = u"高级(&E)";
inline constexpr std::u16string_view SubmitCaption = u"确定";
inline constexpr std::u16string_view AnswerCaption = u"答案(F3)";
inline constexpr std::u16string_view ExitCaption = u"退出(&X)";
inline constexpr std::u16string_view TotalCaption = u"总共用了";
inline constexpr std::u16string_view StepsCaption = u"步";

inline constexpr std::u16string_view OptionMenu = u"游戏选项设置(&O)";
inline constexpr std::u16string_view RestartEntry = u"重新开局(&R)";
inline constexpr std::u16string_view LevelsetMenu = u"难度级别(&L)";
inline constexpr std::u16string_view HelpMenu = u"帮助(&H)";
inline constexpr std::u16string_view GameHelpEntry = u"游戏介绍(&G)";
inline constexpr std::u16string_view ResultEntry = u"正确答案(&A)";
inline constexpr std::u16string_view AboutEntry = u"关于(&B)";

// What a screen reader calls the digit button with caption d, at index d.
inline constexpr std::array<std::u16string_view, 10> DigitNames{
    u"数字0", u"数字1", u"数字2", u"数字3", u"数字4", u"数字5", u"数字6", u"数字7", u"数字8", u"数字9"};
// Row r of the history is guess r; its pegs are its marks 1 to 4. The
// pieces are joined around the decimal numbers.
inline constexpr std::u16string_view RowNamePrefix = u"第";
inline constexpr std::u16string_view RowNameSuffix = u"次猜测";
inline constexpr std::u16string_view PegNameSuffix = u"个标记";
// What a peg's colour means, for a screen reader.
inline constexpr std::u16string_view PegUnlit = u"空";
inline constexpr std::u16string_view PegRightPlace = u"红：数字和位置都对";
inline constexpr std::u16string_view PegWrongPlace = u"蓝：数字对，位置不对";
inline constexpr std::u16string_view PegSolved = u"黄：猜中";

// The closing message of a won game is first + steps + second, the band
// chosen by the number of steps.
struct ClosingBand {
    int upToSteps;
    std::u16string_view first;
    std::u16string_view second;
};
inline constexpr std::array<ClosingBand, 3> ClosingBands{{
    {7, u"    祝贺您!只用了", u"步就算出来了!"},
    {9, u"    还不错!但用了", u"步,下回继续努力!"},
    {12, u"得加油啊!已经用了", u"步了,不过还有机会!"},
}};

// Its tabs and line ends are part of the text.
inline constexpr std::u16string_view HelpText =
    u"1).本游戏为猜数字游戏，即如果能在12步内\r\n"
    u"猜出这个随机生成的四位数编取得了本局的胜\r\n"
    u"利。一个红色方块表示在您所输入的这个四位\r\n"
    u"数中有一个数字（注：有可能是任何一个数字）\r\n"
    u"与正确答案中的一个数字（任一数字）相符，且\r\n"
    u"位置也相同。而一个蓝色的方块则表示只有数\r\n"
    u"字正确，但位置错误。\t\t\t\r\n"
    u"\t\t\t\t\t\r\n"
    u"2).如果您同时输入两个相同的某个数字，而\r\n"
    u"正确答案中的这个数字之出现了一次，那么将\r\n"
    u"只会有一个红方块或一个蓝方亮起来。\r\n"
    u"\t\t\t\t\r\n"
    u"3).本游戏分为初级和高级两种难度,初级难度\r\n"
    u"的答案中没有相同的数字,而高级难度中则可\r\n"
    u"能有两个相同的数字（但最多只有两个）。\t\r\n"
    u"\t\t\t\t\r\n"
    u"希望您能够用最少的步数将答案算出。\r\n";

} // namespace guess
