// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The command line's options about the launcher's windows:
//   --list-windows  prints each window's id, menu ("system" or "tools") and
//                   caption, separated by tabs, one window a line;
//   --window ID     opens that window beside the main window.
// The ids are the launcher table's, so scripts, the desktop entry's actions
// and the program name the windows alike.
#include "launcher.h"

#include <optional>
#include <span>

class QCommandLineParser;
class QTextStream;

namespace shell {

void addWindowOptions(QCommandLineParser &parser);

// After parsing: --list-windows prints the rows' windows and gives status 0,
// or 1 with a message on err when the listing cannot be written; --window
// with an id that no row has gives one line on err and status 2. Nothing
// when the program goes on to its windows.
std::optional<int> handleWindowOptions(const QCommandLineParser &parser, std::span<const LauncherRow> rows,
                                       QTextStream &out, QTextStream &err);

// The id that --window asks for, or nothing.
std::optional<QString> requestedWindow(const QCommandLineParser &parser);

} // namespace shell
