// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Every text of the display font studio.
#include <QString>

namespace segstudio::texts {

inline const QString title = QStringLiteral("数码管字库");
inline const QString kind = QStringLiteral("数码管(&K)");
inline const QString kinds[] = {QStringLiteral("7 段"), QStringLiteral("14 段"), QStringLiteral("16 段")};
inline const QString set = QStringLiteral("字形集(&S)");
inline const QString glyphs = QStringLiteral("字形(&G)");
inline const QString variant = QStringLiteral("写法(&V)");
inline const QString ownForm = QStringLiteral("本字形集的写法");
inline const QString digit = QStringLiteral("一位数码管");
inline const QString driver = QStringLiteral("驱动(&D)");
inline const QString byWiring = QStringLiteral("按接线（计算器的接法）");
inline const QString wiring = QStringLiteral("接线(&W)");
inline const QString wiringTip = QStringLiteral("a b c d e f g dp 各接的口线号，如 01234567");
inline const QString anode = QStringLiteral("共阳(&A)");
inline const QString module = QStringLiteral("模块");
inline const QString text = QStringLiteral("文字(&T)");
inline const QString digits = QStringLiteral("位数(&N)");
inline const QString order = QStringLiteral("线序(&O)");
inline const QString orderTip = QStringLiteral("线上第 1、2 … 个字节驱动哪一位（0 = 最左），如 210543；空着为顺序");
inline const QString align = QStringLiteral("对齐(&L)");
inline const QString aligns[] = {QStringLiteral("靠左"), QStringLiteral("靠右")};
inline const QString frames = QStringLiteral("动画(&F)");
inline const QString frameKinds[] = {QStringLiteral("不动"), QStringLiteral("滚动"), QStringLiteral("闪烁")};
inline const QString speed = QStringLiteral("每帧(&P)");
inline const QString speedSuffix = QStringLiteral(" 毫秒");
inline const QString play = QStringLiteral("播放(&Y)");
inline const QString stop = QStringLiteral("停止(&Y)");
inline const QString preview = QStringLiteral("预览");
inline const QString format = QStringLiteral("格式(&M)");
inline const QString byteOrder = QStringLiteral("字节顺序(&B)");
inline const QString byteOrders[] = {QStringLiteral("随芯片"), QStringLiteral("先低字节"), QStringLiteral("先高字节")};
inline const QString output = QStringLiteral("要发送的字节");
inline const QString copy = QStringLiteral("复制(&C)");
inline const QString table = QStringLiteral("检查码表(&E)");
inline const QString tableTip = QStringLiteral("粘贴驱动库里的字符表（任何格式），按所选驱动逐个画出");
inline const QString tableShown = QStringLiteral("码表里的字形");
inline const QString openSet = QStringLiteral("打开字形集(&I)…");
inline const QString saveSet = QStringLiteral("保存字形集(&U)…");
inline const QString setFiles = QStringLiteral("字形集 (*.segfont);;所有文件 (*)");
inline const QString lit = QStringLiteral("亮");
inline const QString unlit = QStringLiteral("灭");
inline const QString segmentName = QStringLiteral("%1段（%2）");
inline const QString segmentTip = QStringLiteral("%1段：单击或空格键点亮、熄灭");
inline const QString cannotShow = QStringLiteral("显示不了: %1");
inline const QString tooLong = QStringLiteral("文字比 %1 位长，多出的没有显示");
inline const QString notShown = QStringLiteral("%1 的字库没有第 %2 位的字形");
inline const QString tooManyDigits = QStringLiteral("%1 最多接 %2 位数字");
inline const QString badOrder = QStringLiteral("线序不是 %1 位数字的一个排列");
inline const QString badWiring = QStringLiteral("接线不是 0～7 的一个排列");
inline const QString tableFault = QStringLiteral("码表: %1");
inline const QString sameAs = QStringLiteral("（与 %1 同形）");
inline const QString fileFault = QStringLiteral("字形集文件: %1");

} // namespace segstudio::texts
