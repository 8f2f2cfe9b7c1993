// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Every text of the timer and baud-rate window.
#include <string_view>

namespace timing::texts {

inline constexpr std::u16string_view Caption = u"定时器与波特率计算";
inline constexpr std::u16string_view TimerPage = u"定时器";
inline constexpr std::u16string_view BaudPage = u"波特率";
inline constexpr std::u16string_view DelayPage = u"软件延时";

inline constexpr std::u16string_view Core = u"内核";
inline constexpr std::u16string_view Timer = u"定时器";
inline constexpr std::u16string_view Mode = u"方式";
inline constexpr std::u16string_view Clock = u"时钟";
inline constexpr std::u16string_view Interval = u"定时";
inline constexpr std::u16string_view Reverse = u"反算";
inline constexpr std::u16string_view ReverseHint = u"重装值或初始化代码，如 TH0 = 0xFC; TL0 = 0x18;";
inline constexpr std::u16string_view Baud = u"波特率";
inline constexpr std::u16string_view Smod = u"SMOD=1（波特率加倍）";
inline constexpr std::u16string_view U2x = u"U2X（倍速）";
inline constexpr std::u16string_view Over8 = u"8 倍过采样";
inline constexpr std::u16string_view Time = u"延时";
inline constexpr std::u16string_view Results = u"结果";
inline constexpr std::u16string_view Item = u"项目";
inline constexpr std::u16string_view Value = u"值";
inline constexpr std::u16string_view Better = u"更好的设置";
inline constexpr std::u16string_view Rates = u"标准波特率";
inline constexpr std::u16string_view RegistersColumn = u"寄存器";
inline constexpr std::u16string_view ErrorColumn = u"误差";
inline constexpr std::u16string_view Code = u"代码";
inline constexpr std::u16string_view Dialect = u"格式";
inline constexpr std::u16string_view Copy = u"复制";
inline constexpr std::u16string_view CopyRates = u"复制码表";
inline constexpr std::u16string_view Copied = u"已经复制到剪贴板中!";
inline constexpr std::u16string_view NoBetter = u"没有误差更小的设置";
inline constexpr std::u16string_view ErrorMark = u"误差 %1";

// Beside the mode choice.
inline constexpr std::u16string_view StcModeNote = u"STC: 方式 0 是 16 位自动重装";

} // namespace timing::texts
