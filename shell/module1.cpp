#include "module1.h"

#include "launcher.h"

#include <QPointer>
#include <QWidget>

namespace Module1 {

std::intptr_t OldWndProc = 0;

namespace {
QPointer<QWidget> mainForm;
Launcher *windows = nullptr;

struct MenuItem {
    platform::UINT flags;
    int command;
    const char16_t *caption;
};

constexpr MenuItem LauncherItems[] = {
    {platform::MF_SEPARATOR, Separator, u""},
    {platform::MF_STRING, About, u"关于Tovu... "},
    {platform::MF_SEPARATOR, Separator, u""},
    {platform::MF_STRING, Blocks, u"Zintar"},
    {platform::MF_STRING, Guess, u"猜数字"},
    {platform::MF_STRING, Slide, u"拼数字"},
    {platform::MF_STRING, Gomoku, u"五子棋"},
};
} // namespace

void setMainWindow(QWidget *form, Launcher *launcher)
{
    mainForm = form;
    windows = launcher;
}

QWidget *mainWindow() { return mainForm; }

Launcher *launcher() { return windows; }

void HookSystemMenu()
{
    using namespace platform;
    if (HMENU menu = GetSystemMenu(mainForm, false)) {
        for (const MenuItem &item : LauncherItems)
            AppendMenuA(menu, item.flags, std::uintptr_t(item.command), QString::fromUtf16(item.caption));
    }
    OldWndProc = SetWindowLongA(mainForm, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&SysMenuProc));
}

platform::LRESULT SysMenuProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                              platform::LPARAM lParam)
{
    if (msg == platform::WM_SYSCOMMAND) {
        switch (wParam) {
        case About:
        case Blocks:
        case Guess:
        case Slide:
        case Gomoku:
            if (windows)
                windows->open(int(wParam));
            return 0;
        default:
            break;
        }
    }
    return platform::CallWindowProcA(OldWndProc, hwnd, msg, wParam, lParam);
}

} // namespace Module1
