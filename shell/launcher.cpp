#include "launcher.h"

void Launcher::registerWindow(int command, Factory factory)
{
    entries_[command] = Entry{std::move(factory), nullptr};
}

bool Launcher::open(int command)
{
    const auto it = entries_.find(command);
    if (it == entries_.end() || !it->second.factory)
        return false;
    Entry &e = it->second;
    if (!e.form)
        e.form = e.factory();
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
