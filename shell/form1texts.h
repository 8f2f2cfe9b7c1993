// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The texts of the main window: its caption, the calculator's captions and
// prompts, the status line and what a screen reader calls the controls.
#include <string_view>

namespace form1 {

inline constexpr std::u16string_view Caption = u"常用工具集锦";

inline constexpr std::u16string_view CalculatorCaption = u"数码管计算器";
inline constexpr std::u16string_view SegmentTip = u"鼠标左键点击LED亮或不亮,右键输入IO口线号";
inline constexpr std::u16string_view CommonCathodeCaption = u"共阴";
inline constexpr std::u16string_view CommonAnodeCaption = u"共阳";
inline constexpr std::u16string_view AutoCaption = u"自动（0～9）";
inline constexpr std::u16string_view TopmostCaption = u"始终在窗口的最前面";
inline constexpr std::u16string_view NoTopmostTip = u"此桌面不允许程序让窗口始终在最前面";

inline constexpr std::u16string_view CodeName = u"数码管代码";
inline constexpr std::u16string_view CodeTip = u"单击复制到剪贴板";
inline constexpr std::u16string_view DigitListTip = u"单击一个数字，数码管就显示它";
inline constexpr std::u16string_view LetterListTip = u"单击一个字母，数码管就显示它";
inline constexpr std::u16string_view CommonCathodeTip = u"共阴：代码的1点亮一段";
inline constexpr std::u16string_view CommonAnodeTip = u"共阳：代码的0点亮一段";
inline constexpr std::u16string_view DigitListName = u"数字";
inline constexpr std::u16string_view LetterListName = u"字母";
// A segment bar's name: its letter, its index, 段, the lit mark when lit,
// then its port line; %1 to %4 take them in that order.
inline constexpr std::u16string_view SegmentNamePattern = u"%1%2段%3，口线P1%4";
inline constexpr std::u16string_view SegmentLitMark = u"（亮）";
inline constexpr std::u16string_view SegmentLetters = u"abcdefgp";

inline constexpr std::u16string_view StatusIdle = u"数码管计算软件";
inline constexpr std::u16string_view StatusCopied = u"已经复制到剪贴板中!";

inline constexpr std::u16string_view LinePrompt = u"格式:\r\n比如P10就输入0\r\nP11就输入1\r\n依此类推";
inline constexpr std::u16string_view LineTitle = u"输入IO口线号";

} // namespace form1
