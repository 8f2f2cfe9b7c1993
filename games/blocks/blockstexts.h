#pragma once
// The texts of the falling-blocks window.
#include "numbers.h"

#include <QString>

namespace blocks {

inline QString captionText(int level)
{
    return QStringLiteral("Zintar\t\t目前第：") + platform::decimal(level) + QStringLiteral("级（共10级）");
}

inline QString rowLabelText(long long rowCount)
{
    return QStringLiteral("行数:") + platform::decimal(rowCount);
}

inline QString keyHelpText()
{
    return QStringLiteral("键盘控制方法：") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("\u2190 左方向键控制方块向左移动；") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("\u2192 右方向键控制方块向右移动；") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("\u2193 下方向键控制方块向下快速移动；") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("\u2191上方向键 或 空格键 控制方块的顺时针方向的翻转。");
}

inline const QString TryAgainText = QStringLiteral("完了！再试？");
inline const QString HideText = QStringLiteral("隐藏(&D)");
inline const QString ShowText = QStringLiteral("显示(&S)");

} // namespace blocks
