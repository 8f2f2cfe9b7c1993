// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the number-guessing window in their design state, made
// anew at every load of the window.
#include "guessgame.h"

#include <array>

class PegShape;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace guess {

inline constexpr int PegsPerRow = 4;

struct GuessControls {
    QWidget *root = nullptr; // the client area below the menu bar
    QPushButton *Command1 = nullptr;
    QGroupBox *levelFrame = nullptr; // 级别设置
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    std::array<QPushButton *, 10> Command3{};
    QPushButton *Command13 = nullptr;
    QPushButton *Command14 = nullptr;
    std::array<QLineEdit *, GuessGame::MaxSteps> Text2{};
    std::array<PegShape *, PegsPerRow * GuessGame::MaxSteps> Shape1{};
    std::array<QLabel *, GuessGame::MaxSteps> Label2{};
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text3 = nullptr;      // hidden: the secret
    QPlainTextEdit *Text4 = nullptr; // hidden: the help text

    // Makes every control in a new root, which the layout of form takes
    // below its menu bar. Made in reading order, which the Tab key follows.
    void build(QWidget *form);

private:
    void buildEntry();
    void buildKeypad();
    void buildHistory();
    void buildFooter();
};

} // namespace guess
