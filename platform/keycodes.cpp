// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "keycodes.h"

#include <QKeyEvent>

#include <algorithm>

namespace platform {

namespace {

template <std::size_t N>
int lookup(const std::array<VirtualKey, N> &table, int qtKey)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [qtKey](const VirtualKey &k) { return k.qtKey == qtKey; });
    return it == table.end() ? 0 : it->code;
}

int modifierBit(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift: return 1;
    case Qt::Key_Control: return 2;
    case Qt::Key_Alt: return 4;
    default: return 0;
    }
}

} // namespace

int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 96 + (qtKey - Qt::Key_0);
        if (const int code = lookup(KeypadTable, qtKey))
            return code;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    return lookup(VirtualKeyTable, qtKey);
}

int virtualKey(const QKeyEvent &event) { return virtualKey(event.key(), event.modifiers()); }

int modifierState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0)
        | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int modifierState(const QKeyEvent &event)
{
    int state = modifierState(event.modifiers());
    if (event.type() == QEvent::KeyPress)
        state |= modifierBit(event.key());
    return state;
}

std::optional<char32_t> typedCharacter(const QKeyEvent &event)
{
    // Delete types nothing on the desktops the key numbers come from, though
    // X11 reports it as the character 127.
    if (event.text().isEmpty() || event.key() == Qt::Key_Delete)
        return std::nullopt;
    const QList<uint> codes = event.text().toUcs4();
    if (codes.isEmpty())
        return std::nullopt;
    return char32_t(codes.front());
}

} // namespace platform
