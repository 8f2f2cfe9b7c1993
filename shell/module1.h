#pragma once
// The main window's launcher: the entries appended to its system menu and the
// window procedure that opens the About window and the games from them.
#include "topmost.h"
#include "winapi.h"

#include <cstdint>

class Launcher;
class QWidget;

namespace Module1 {

// The window procedure that SysMenuProc replaced and forwards to.
extern std::intptr_t OldWndProc;

// The launcher's command numbers; both separators carry 1.
enum Command : int { About = 0, Separator = 1, Blocks = 2, Guess = 3, Slide = 4, Gomoku = 5 };

// The main window and the windows it opens. Set once by the main window.
void setMainWindow(QWidget *form, Launcher *launcher);
QWidget *mainWindow();
Launcher *launcher();

// Appends the launcher entries to the main window's system menu and installs
// SysMenuProc as its window procedure.
void HookSystemMenu();

platform::LRESULT SysMenuProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                              platform::LPARAM lParam);

} // namespace Module1
