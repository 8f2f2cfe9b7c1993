// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "launcher.h"

#include "toolboxwindows.h"

#include <algorithm>
#include <limits>

Launcher::Launcher(platform::Services &services) : Launcher(toolboxWindows(), services) {}

Launcher::Launcher(std::span<const LauncherRow> rows, platform::Services &services)
    : rows_(rows), services_(services)
{
    for (const LauncherRow &row : rows_) {
        if (row.isSeparator())
            continue;
        entries_[row.command] = Entry{[make = row.make](Launcher &launcher, QWidget *mainWindow) {
                                          return make(launcher, launcher.services(), mainWindow);
                                      },
                                      nullptr};
    }
}

const LauncherRow *Launcher::row(std::string_view id) const
{
    const auto it = std::ranges::find_if(rows_, [id](const LauncherRow &r) { return !r.isSeparator() && r.id == id; });
    return it == rows_.end() ? nullptr : &*it;
}

bool Launcher::hasTools() const
{
    return std::ranges::any_of(rows_, [](const LauncherRow &r) { return r.menu == LauncherMenu::Tools; });
}

bool Launcher::opens(std::uintptr_t command) const
{
    if (command > std::uintptr_t(std::numeric_limits<int>::max()))
        return false;
    const auto it = entries_.find(int(command));
    return it != entries_.end() && it->second.factory;
}

void Launcher::registerWindow(int command, Factory factory)
{
    entries_[command] = Entry{std::move(factory), nullptr};
}

bool Launcher::open(int command, QWidget *mainWindow)
{
    const auto it = entries_.find(command);
    if (it == entries_.end() || !it->second.factory)
        return false;
    Entry &e = it->second;
    if (!e.form)
        e.form = e.factory(*this, mainWindow);
    if (!e.form)
        return false;
    e.form->showModeless();
    return true;
}

platform::Form *Launcher::window(int command) const
{
    const auto it = entries_.find(command);
    return it == entries_.end() ? nullptr : it->second.form.get();
}

void Launcher::clear()
{
    for (auto &[command, entry] : entries_)
        entry.form.reset();
}
