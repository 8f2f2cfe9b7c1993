// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The texts of the About window: its caption, its numbered lines and the
// answer to an attempt at changing them.
#include <array>
#include <string_view>

namespace about {

inline constexpr std::u16string_view Caption = u"关于我的应用程序";
// What a screen reader calls the text box.
inline constexpr std::u16string_view TextName = u"关于";

// Line i reads i, then NumberEnd, then Lines[i].
inline constexpr std::u16string_view NumberEnd = u".\t";
inline constexpr std::array<std::u16string_view, 11> Lines = {
    u"Tovu仅仅取意我爱我要", u"编程序纯粹是为了好玩", u"方便他人，娱乐自己", u"只是数码管",
    u"添加了自动", u"添加了字符", u"添加了一些经典游戏", u"不准备加入网络功能",
    u"尽管网络如今不可少", u"我爱你，就像老鼠爱大米", u"不知道这样是不是跑马灯",
};

inline constexpr std::u16string_view NoChanges = u"呵呵，你想改变内容？\r\n一个字：没门，嘿嘿！";

} // namespace about
