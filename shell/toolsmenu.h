// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The main window's menu "工具(T)", right of "系统(S)": the launcher's tool
// windows in table order. The menu bar gets it only where the launcher has
// tool rows.
class Launcher;
class QMenu;
class QMenuBar;
class QWidget;

// Returns the menu, or nullptr where the launcher has no tool windows.
QMenu *addToolsMenu(QMenuBar *bar, Launcher &launcher, QWidget *mainWindow);
