// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The texts of the re-map dialog: its caption, the row labels with their
// mnemonics, what a screen reader calls each box, the buttons and the
// messages of its own.
#include <string_view>

namespace remap {

inline constexpr std::u16string_view Caption = u"转换码表";

inline constexpr std::u16string_view TableLabel = u"原码表(&T):";
inline constexpr std::u16string_view FromLabel = u"原接线(&F):";
inline constexpr std::u16string_view ToLabel = u"新接线(&N):";
inline constexpr std::u16string_view DialectLabel = u"格式(&D):";
inline constexpr std::u16string_view ResultLabel = u"新码表(&R):";
inline constexpr std::u16string_view ShowsLabel = u"显示(&S):";

inline constexpr std::u16string_view TableName = u"原码表";
inline constexpr std::u16string_view FromLinesName = u"原接线";
inline constexpr std::u16string_view FromPolarityName = u"原极性";
inline constexpr std::u16string_view ToLinesName = u"新接线";
inline constexpr std::u16string_view ToPolarityName = u"新极性";
inline constexpr std::u16string_view DialectName = u"格式";
inline constexpr std::u16string_view ResultName = u"新码表";
inline constexpr std::u16string_view ShowsName = u"显示";
inline constexpr std::u16string_view FaultName = u"错误";

inline constexpr std::u16string_view TablePlaceholder =
    u"粘贴码表：C、Keil、SDCC、avr-gcc、汇编 DB、Verilog，或十六进制、十进制、二进制的字节";
inline constexpr std::u16string_view LinesTip = u"a b c d e f g dp 的口线号，与 P(0)～P(7) 上的数字相同";
inline constexpr std::u16string_view CommonCathode = u"共阴";
inline constexpr std::u16string_view CommonAnode = u"共阳";

inline constexpr std::u16string_view CopyCaption = u"复制(&C)";
inline constexpr std::u16string_view CloseCaption = u"关闭";

// The last line of a result box that shows only the first part of its text.
inline constexpr std::u16string_view Elided = u"…";
// %1: the most characters a table may have; %2: how many it would have.
inline constexpr std::u16string_view TooLarge = u"码表太大: 最多 %1 个字符，这里有 %2 个";

} // namespace remap
