// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The rows of the main window's system menu: the About window and the four
// games under their command numbers, in menu order.
#include "launcher.h"

std::span<const LauncherRow> toolboxWindows();
