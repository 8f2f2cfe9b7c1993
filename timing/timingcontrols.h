// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the timer and baud-rate window: three pages, each with its
// inputs in a form on the left, the results on the right and the generated
// code below.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace timing {

// What each page has below its inputs.
struct CodeBox {
    QComboBox *dialect = nullptr;
    QPushButton *copy = nullptr;
    QPlainTextEdit *text = nullptr;
};

struct TimingControls {
    QWidget *root = nullptr;
    QTabWidget *pages = nullptr;

    // 定时器
    QComboBox *timerCore = nullptr;
    QComboBox *timerNumber = nullptr;
    QComboBox *timerMode = nullptr;
    QLabel *timerModeNote = nullptr;
    QComboBox *timerClock = nullptr;
    QLineEdit *timerInterval = nullptr;
    QLineEdit *timerReverse = nullptr;
    QLabel *timerFault = nullptr;
    QTableWidget *timerResults = nullptr;
    CodeBox timerCode;

    // 波特率
    QComboBox *baudCore = nullptr;
    QComboBox *baudTimer = nullptr;
    QComboBox *baudMode = nullptr;
    QCheckBox *baudSmod = nullptr;
    QCheckBox *baudU2x = nullptr;
    QCheckBox *baudOver8 = nullptr;
    QComboBox *baudClock = nullptr;
    QComboBox *baudRate = nullptr;
    QLabel *baudFault = nullptr;
    QTableWidget *baudResults = nullptr;
    QLabel *baudMark = nullptr;
    QListWidget *baudBetter = nullptr;
    QTableWidget *baudRates = nullptr;
    QPushButton *baudCopyRates = nullptr;
    CodeBox baudCode;

    // 软件延时
    QComboBox *delayCore = nullptr;
    QComboBox *delayClock = nullptr;
    QLineEdit *delayTime = nullptr;
    QLabel *delayFault = nullptr;
    QTableWidget *delayResults = nullptr;
    CodeBox delayCode;

    void build(QWidget *form);
};

} // namespace timing
