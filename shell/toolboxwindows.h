// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The toolbox's windows, the one list of them: the About window and the four
// games in the system menu under their command numbers, in menu order, then
// the tool windows of the tools menu.
#include "launcher.h"

std::span<const LauncherRow> toolboxWindows();
