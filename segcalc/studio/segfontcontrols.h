// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the display font studio, laid out on every load: the
// digit and its glyph set on the left, the driver, the module and the text
// on the right, the bytes to send and the table check below.
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace segstudio {

class DigitEditor;
class DigitView;

struct SegFontControls {
    QWidget *root = nullptr;
    QComboBox *kind = nullptr;
    QComboBox *set = nullptr;
    QPushButton *openSet = nullptr;
    QPushButton *saveSet = nullptr;
    QListWidget *glyphs = nullptr;
    QComboBox *variant = nullptr;
    QLabel *variantNote = nullptr;
    DigitEditor *editor = nullptr;
    QComboBox *driver = nullptr;
    QLineEdit *wiring = nullptr;
    QCheckBox *anode = nullptr;
    QLineEdit *text = nullptr;
    QSpinBox *digits = nullptr;
    QLineEdit *order = nullptr;
    QComboBox *align = nullptr;
    QComboBox *frames = nullptr;
    QSpinBox *speed = nullptr;
    QPushButton *play = nullptr;
    QWidget *previewRow = nullptr;
    std::vector<DigitView *> preview;
    QLabel *textNote = nullptr;
    QComboBox *format = nullptr;
    QComboBox *byteOrder = nullptr;
    QPlainTextEdit *output = nullptr;
    QPushButton *copy = nullptr;
    QPlainTextEdit *table = nullptr;
    QLabel *tableNote = nullptr;
    QWidget *tableGrid = nullptr;
    std::vector<DigitView *> tableViews;

    void build(QWidget *form);
};

} // namespace segstudio
