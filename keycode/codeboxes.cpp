// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "codeboxes.h"

#include "keycodes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>

namespace keycode {

void CodeBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A mouse press that brought the focus places the caret after this
    // handler; selecting once the press is done keeps the whole text selected.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void KeyBox::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(platform::virtualKey(*event), platform::modifierState(*event));
    if (const std::optional<char32_t> c = platform::typedCharacter(*event))
        emit characterTyped(uint(*c));
    event->accept();
}

void KeyBox::inputMethodEvent(QInputMethodEvent *event)
{
    for (const uint c : event->commitString().toUcs4())
        emit characterTyped(c);
    event->accept();
}

} // namespace keycode
