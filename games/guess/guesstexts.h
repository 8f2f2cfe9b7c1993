#pragma once
// The texts of the number-guessing window that its boxes show.
#include <QStringView>
#include <array>

namespace guesstexts {

inline constexpr QStringView BoxTitle = u"爱心提示";

// The closing message of a won game is first + steps + second, the band
// chosen by the number of steps.
struct ClosingBand {
    int upToSteps;
    QStringView first;
    QStringView second;
};
inline constexpr std::array<ClosingBand, 3> ClosingBands{{
    {7, u"    祝贺您!只用了", u"步就算出来了!"},
    {9, u"    还不错!但用了", u"步,下回继续努力!"},
    {12, u"得加油啊!已经用了", u"步了,不过还有机会!"},
}};

// Its tabs and line ends are part of the text.
inline constexpr QStringView HelpText =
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

} // namespace guesstexts
