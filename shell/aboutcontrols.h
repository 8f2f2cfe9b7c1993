// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The control of the About window: the text box that fills it, green on
// black in 宋体 14.25 pt. It is made once with the window and keeps its place,
// font and colours across loads; each load puts the design text back.
class QTextEdit;
class QWidget;

namespace about {

// The window's client area in twips.
inline constexpr int WindowWidth = 6885;
inline constexpr int WindowHeight = 3735;

struct AboutControls {
    QWidget *root = nullptr; // the box itself: the window holds nothing else
    QTextEdit *Text1 = nullptr;

    void build(QWidget *form);
};

} // namespace about
