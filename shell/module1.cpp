// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "module1.h"

#include "launcher.h"
#include "placement.h"

#include <QObject>
#include <QWidget>

namespace Module1 {

std::intptr_t OldWndProc = 0;

namespace {

// The window keeps its launcher as a child object, so the window procedure,
// which gets only the window, finds it there.
class LauncherLink final : public QObject {
public:
    LauncherLink(QWidget *form, Launcher &owner) : QObject(form), launcher(owner)
    {
        setObjectName(QStringLiteral("launcher"));
    }
    Launcher &launcher;
};

Launcher *launcherOf(QWidget *form)
{
    if (!form)
        return nullptr;
    auto *link = dynamic_cast<LauncherLink *>(
        form->findChild<QObject *>(QStringLiteral("launcher"), Qt::FindDirectChildrenOnly));
    return link ? &link->launcher : nullptr;
}

} // namespace

void HookSystemMenu(QWidget *form, Launcher &launcher)
{
    using namespace platform;
    new LauncherLink(form, launcher);
    if (HMENU menu = GetSystemMenu(form, false)) {
        for (const LauncherRow &row : launcher.rows())
            if (row.menu == LauncherMenu::System)
                AppendMenuA(menu, row.isSeparator() ? MF_SEPARATOR : MF_STRING, std::uintptr_t(row.command),
                        toQString(row.caption));
    }
    OldWndProc = SetWindowLongA(form, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&SysMenuProc));
}

platform::LRESULT SysMenuProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                              platform::LPARAM lParam)
{
    if (msg == platform::WM_SYSCOMMAND) {
        if (Launcher *launcher = launcherOf(hwnd); launcher && launcher->opens(wParam)) {
            launcher->open(int(wParam), hwnd);
            return 0;
        }
    }
    return platform::CallWindowProcA(OldWndProc, hwnd, msg, wParam, lParam);
}

} // namespace Module1
