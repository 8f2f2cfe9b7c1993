#pragma once
// The windows that the main window's system menu opens, by command number.
// At most one object of each window exists; it is made the first time its
// command is chosen and kept until the program ends, so a closed window is
// loaded anew on the next choice and keeps its own members meanwhile.
#include "form.h"

#include <functional>
#include <map>
#include <memory>

class Launcher {
public:
    using Factory = std::function<std::unique_ptr<platform::Form>()>;

    // Registers (or replaces) the window of a command number.
    void registerWindow(int command, Factory factory);

    // Shows the command's window modeless, loading it if it is closed and
    // bringing it to the front. Returns false for a number with no window.
    bool open(int command);

    // The command's window object, or nullptr before its first opening.
    platform::Form *window(int command) const;

    // Destroys the window objects, before the application object goes.
    void clear();

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<platform::Form> form;
    };
    std::map<int, Entry> entries_;
};
