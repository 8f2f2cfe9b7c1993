// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The text boxes of the key-code panel.
#include <QLineEdit>

namespace keycode {

// Selects its whole text when it gains the focus, so typing replaces it.
class CodeBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// Reports each key going down and each character typed, and inserts nothing
// itself: what it shows is written by the panel.
class KeyBox : public CodeBox {
    Q_OBJECT
public:
    using CodeBox::CodeBox;

signals:
    void keyDown(int keyCode, int modifiers);
    void characterTyped(uint code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Input methods commit whole strings; each character counts as typed.
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace keycode
