// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the main window in their design state: the calculator, the
// status row with the clock, the key-code panel and the scan codes beside it.
#include "segments.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class SegmentLabel;

namespace platform {
class PictureBox;
}
namespace keycode {
class KeyCodePanel;
class ScanCodeFrame;
}

struct Form1Controls {
    QWidget *root = nullptr; // the client area below the menu bar
    QGroupBox *Frame2 = nullptr; // 数码管计算器
    std::array<SegmentLabel *, segcalc::SegmentCount> P{};
    std::array<QLabel *, segcalc::SegmentCount> Label5{};
    QPushButton *Yin = nullptr;
    QPushButton *Yang = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QLabel *Label4 = nullptr;
    QCheckBox *Check1 = nullptr;
    platform::PictureBox *Picture1 = nullptr;
    keycode::KeyCodePanel *Frame1 = nullptr;
    keycode::ScanCodeFrame *scanFrame = nullptr;

    // Makes every control in a new root, a child of form that the window
    // places below its menu bar. The key codes come last, so that the
    // keyboard reaches them after the calculator.
    void build(QWidget *form);

private:
    void buildSegments();
    void buildCodeRow();
    void buildLists();
    void buildStatusRow();
    void buildKeyCodes();
};

// The client area in twips.
inline constexpr int Form1ClientWidth = 7365;
inline constexpr int Form1ClientHeight = 5655;
