#pragma once
// The rows of the main window's system menu: the About window and the four
// games under their command numbers, in menu order.
#include "launcher.h"

std::span<const LauncherRow> toolboxWindows();
