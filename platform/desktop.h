// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What the program sets up on any desktop before its first window: the
// toolkit's own texts in Simplified Chinese and a font that no theme replaces.

namespace platform {

// Call once, right after the application object is created.
void prepareDesktop();

// Installs Qt's Simplified Chinese translation (context menus, standard
// buttons, key names) whatever the locale; where it is not installed, the
// texts of the text boxes' context menus are translated all the same.
// Returns whether Qt's own translation was found.
bool loadToolkitTexts();

} // namespace platform
