// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The topmost band of the window stack.
class QWidget;

namespace platform {

// Puts a top-level window into the topmost band or takes it out, without
// moving, resizing or hiding it. The state is kept and applied again whenever
// Qt creates a new native window for the widget. Does nothing where the
// window system offers no such band (Wayland).
void setWindowTopmost(QWidget *window, bool onTop);

// Whether the window system lets a program keep a window on top.
bool topmostSupported();

// The state last asked for, whether or not the window system could apply it.
bool wantsTopmost(const QWidget *window);

} // namespace platform

// Errors are ignored: a window that is null or not top-level is left alone.
// onTop is non-zero for true.
void SetTopMost(QWidget *frm, int onTop);
