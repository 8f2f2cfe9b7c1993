// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Escape closes a window, as it closes a dialog: for windows that have no
// use of their own for the key. Wherever the focus is in the window, the
// key closes it the way its close box does (so unload handlers may refuse).
class QWidget;

namespace platform {

void closeOnEscape(QWidget *window);

} // namespace platform
