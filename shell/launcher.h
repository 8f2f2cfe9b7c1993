// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The windows that the main window's system menu opens. One table of rows
// (command number, caption, how to make the window) fills the menu and tells
// the window procedure which commands open a window.
// At most one object of each window exists; it is made the first time its
// command is chosen and kept until the program ends, so a closed window is
// loaded anew on the next choice and keeps its own members meanwhile.
#include "form.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>

class Launcher;

// One entry of the system menu, in menu order. A row that makes no window
// is a separator.
struct LauncherRow {
    using MakeWindow = std::unique_ptr<platform::Form> (*)(Launcher &launcher, QWidget *mainWindow);
    int command;
    std::u16string_view caption;
    MakeWindow make = nullptr;

    constexpr bool isSeparator() const { return make == nullptr; }
};

class Launcher {
public:
    // Makes a window; mainWindow is the window whose menu chose it.
    using Factory = std::function<std::unique_ptr<platform::Form>(Launcher &launcher, QWidget *mainWindow)>;

    // The toolbox's own windows (toolboxwindows.cpp).
    Launcher();
    // rows must outlive the launcher (a constexpr table does).
    explicit Launcher(std::span<const LauncherRow> rows);

    std::span<const LauncherRow> rows() const { return rows_; }

    // Whether a system command with this number, taken whole, opens a window.
    bool opens(std::uintptr_t command) const;

    // Replaces (or adds) the window of a command number; the menu keeps the
    // rows' captions.
    void registerWindow(int command, Factory factory);

    // Shows the command's window modeless, loading it if it is closed and
    // bringing it to the front. Returns false for a number with no window.
    bool open(int command, QWidget *mainWindow = nullptr);

    // The command's window object, or nullptr before its first opening.
    platform::Form *window(int command) const;

    // Destroys the window objects, before the application object goes.
    void clear();

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<platform::Form> form;
    };
    std::span<const LauncherRow> rows_;
    std::map<int, Entry> entries_;
};
