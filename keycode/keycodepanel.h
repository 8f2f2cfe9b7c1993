// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The frame "ASCII键码表" of the main window: the key code and modifiers of a
// key press, and the character code in decimal and hexadecimal, editable in
// both directions.
#include "keycodemodel.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace keycode {

class CodeBox;
class KeyBox;

class KeyCodePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit KeyCodePanel(QWidget *parent = nullptr);

    // Puts the boxes back to their design texts.
    void reset();
    // The load sequence's first step: the last accepted codes are the
    // boxes' starting values.
    void recordStart();

    const KeyCodeModel &model() const { return model_; }

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    KeyBox *Text6;
    CodeBox *Text2;
    CodeBox *Text3;
    QLineEdit *Text4;
    QLineEdit *Text5;

private:
    void showBox(Box b, QLineEdit *box);
    void sync();

    KeyCodeModel model_;
};

} // namespace keycode
