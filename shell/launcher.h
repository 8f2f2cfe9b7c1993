// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The windows that the main window opens. One table of rows (command number,
// id, caption, how to make the window, which menu offers it) fills the system
// menu and the tools menu, tells the window procedure which commands open a
// window, and names the windows for the command line (--window ID,
// --list-windows) and the desktop entry's actions.
// At most one object of each window exists; it is made the first time its
// command is chosen and kept until the program ends, so a closed window is
// loaded anew on the next choice and keeps its own members meanwhile.
#include "form.h"
#include "services.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class Launcher;

// The menu that offers a row: the main window's system menu, or "工具(T)" in
// its menu bar, which shows only when some row is in it.
enum class LauncherMenu { System, Tools };

// One entry of a menu, in menu order. A row that makes no window is a
// separator; separators carry command 1 and no id.
struct LauncherRow {
    using MakeWindow = std::unique_ptr<platform::Form> (*)(Launcher &launcher, platform::Services &services,
                                                           QWidget *mainWindow);
    int command;
    // Stable: the command line and the desktop entry name the window by it.
    std::string_view id;
    std::u16string_view caption;
    MakeWindow make = nullptr;
    LauncherMenu menu = LauncherMenu::System;

    constexpr bool isSeparator() const { return make == nullptr; }
};

class Launcher {
public:
    // Makes a window; mainWindow is the window whose menu chose it.
    using Factory = std::function<std::unique_ptr<platform::Form>(Launcher &launcher, QWidget *mainWindow)>;

    // The toolbox's own windows (toolboxwindows.cpp).
    explicit Launcher(platform::Services &services = platform::systemServices());
    // rows must outlive the launcher (a constexpr table does).
    explicit Launcher(std::span<const LauncherRow> rows,
                      platform::Services &services = platform::systemServices());

    std::span<const LauncherRow> rows() const { return rows_; }
    platform::Services &services() const { return services_; }

    // The window row with this id, or nullptr.
    const LauncherRow *row(std::string_view id) const;
    // Whether some row goes into the tools menu.
    bool hasTools() const;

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
    platform::Services &services_;
    std::map<int, Entry> entries_;
};
