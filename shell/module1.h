// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The main window's launcher: the entries appended to its system menu and the
// window procedure that opens the About window and the games from them.
#include "topmost.h"
#include "winapi.h"

#include <cstdint>

class Launcher;
class QWidget;

namespace Module1 {

// The window procedure that SysMenuProc replaced and forwards to.
extern std::intptr_t OldWndProc;

// The command number of the separators; the windows' numbers are in the
// launcher's table (toolboxwindows.cpp).
inline constexpr int Separator = 1;

// Appends the launcher's system-menu rows to form's system menu and installs SysMenuProc
// as its window procedure. The launcher must outlive the window.
void HookSystemMenu(QWidget *form, Launcher &launcher);

// A system command that the launcher of hwnd opens a window for opens it;
// every other message goes on to OldWndProc.
platform::LRESULT SysMenuProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                              platform::LPARAM lParam);

} // namespace Module1
