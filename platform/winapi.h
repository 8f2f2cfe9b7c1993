// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Window procedures and system menus for the program's top-level windows.
// A window's messages go through its current procedure, which a program may
// replace and chain to the previous one; the default procedure carries out
// the standard system commands.
#include <QString>
#include <cstdint>

class QMenu;
class QWidget;

namespace platform {

using HWND = QWidget *;
using HMENU = QMenu *;
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr UINT WM_SYSCOMMAND = 0x112;
inline constexpr int GWL_WNDPROC = -4;
inline constexpr UINT MF_STRING = 0;
inline constexpr UINT MF_SEPARATOR = 0x800;
inline constexpr WPARAM SC_MOVE = 0xF010;
inline constexpr WPARAM SC_MINIMIZE = 0xF020;
inline constexpr WPARAM SC_CLOSE = 0xF060;

// The standard procedure: SC_MOVE starts an interactive move through the
// window manager, SC_MINIMIZE minimises, SC_CLOSE closes; anything else is
// answered 0.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The window's system menu, created with its standard entries on first use.
// revert is accepted for the call's shape; a system menu is never reverted.
HMENU GetSystemMenu(HWND hwnd, bool revert);

// Appends a text item (flags MF_STRING) or a separator (MF_SEPARATOR) whose
// identifier comes back as the wParam of WM_SYSCOMMAND when it is chosen.
bool AppendMenuA(HMENU menu, UINT flags, std::uintptr_t id, const QString &caption);

// With GWL_WNDPROC: installs newValue (a WNDPROC) and returns the previous
// procedure. Other indexes are not supported and return 0.
std::intptr_t SetWindowLongA(HWND hwnd, int index, std::intptr_t newValue);

LRESULT CallWindowProcA(std::intptr_t proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Delivers a message through the window's current procedure.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace platform
