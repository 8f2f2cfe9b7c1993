// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Every text of the falling-blocks window.
#include "numbers.h"

#include <QString>
#include <QStringView>

namespace blocks {

inline constexpr QStringView MenuGameText = u"文件(&G)";
inline constexpr QStringView MenuNewText = u"新游戏(&N)";
inline constexpr QStringView MenuHardText = u"难度(&H)";
inline constexpr QStringView MenuExitText = u"退出(&X)";

inline constexpr QStringView NextFrameText = u"下一形状";
inline constexpr QStringView HideText = u"隐藏(&D)";
inline constexpr QStringView ShowText = u"显示(&S)";

inline constexpr QStringView TryAgainText = u"完了！再试？";
inline constexpr QStringView HardPromptText = u"输入难度等级（1-10）";
inline constexpr QStringView HardTitleText = u"难度等级";
inline constexpr QStringView HardDefaultText = u"1";

// The caption is CaptionHead, the level, CaptionTail.
inline constexpr QStringView CaptionHead = u"Zintar\t\t目前第：";
inline constexpr QStringView CaptionTail = u"级（共10级）";
inline constexpr QStringView RowLabelHead = u"行数:";

// The arrows are U+2190, U+2192, U+2193 and U+2191; the last line has no
// blank after its arrow.
inline constexpr QStringView KeyHelpText = u"键盘控制方法："
                                           u"\r\n\r\n"
                                           u"\u2190 左方向键控制方块向左移动；"
                                           u"\r\n\r\n"
                                           u"\u2192 右方向键控制方块向右移动；"
                                           u"\r\n\r\n"
                                           u"\u2193 下方向键控制方块向下快速移动；"
                                           u"\r\n\r\n"
                                           u"\u2191上方向键 或 空格键 控制方块的顺时针方向的翻转。";

inline QString captionText(int level)
{
    return CaptionHead.toString() + platform::decimal(level) + CaptionTail.toString();
}

inline QString rowLabelText(long long rowCount)
{
    return RowLabelHead.toString() + platform::decimal(rowCount);
}

} // namespace blocks
