// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "winapi.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

struct WindowRecord {
    WNDPROC proc = &DefWindowProc;
    QPointer<QMenu> systemMenu;
};

QHash<const QWidget *, WindowRecord> &records()
{
    static QHash<const QWidget *, WindowRecord> table;
    return table;
}

WindowRecord &recordOf(HWND hwnd)
{
    auto &table = records();
    auto it = table.find(hwnd);
    if (it == table.end()) {
        it = table.insert(hwnd, {});
        // The record dies with its window.
        QObject::connect(hwnd, &QObject::destroyed, [hwnd] { records().remove(hwnd); });
    }
    return *it;
}

void addCommand(HMENU menu, HWND owner, WPARAM id, const QString &caption,
                const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        owner->addAction(action);
    }
    QObject::connect(action, &QAction::triggered, owner, [owner, id] {
        SendMessage(owner, WM_SYSCOMMAND, id, 0);
    });
}

} // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    if (!hwnd || msg != WM_SYSCOMMAND)
        return 0;
    switch (wParam & 0xFFF0) {
    case SC_MOVE:
        if (QWindow *w = hwnd->windowHandle())
            w->startSystemMove();
        break;
    case SC_MINIMIZE:
        hwnd->showMinimized();
        break;
    case SC_CLOSE:
        hwnd->close();
        break;
    default:
        break;
    }
    return 0;
}

HMENU GetSystemMenu(HWND hwnd, bool)
{
    if (!hwnd)
        return nullptr;
    WindowRecord &rec = recordOf(hwnd);
    if (!rec.systemMenu) {
        rec.systemMenu = new QMenu(QStringLiteral("系统(&S)"), hwnd);
        addCommand(rec.systemMenu, hwnd, SC_MOVE, QStringLiteral("移动(&M)"));
        rec.systemMenu->addSeparator();
        addCommand(rec.systemMenu, hwnd, SC_CLOSE, QStringLiteral("关闭(&C)"),
                   QKeySequence(Qt::ALT | Qt::Key_F4));
    }
    return rec.systemMenu;
}

bool AppendMenuA(HMENU menu, UINT flags, std::uintptr_t id, const QString &caption)
{
    if (!menu)
        return false;
    auto *owner = qobject_cast<QWidget *>(menu->parent());
    if (!owner)
        return false;
    if (flags & MF_SEPARATOR) {
        QAction *sep = menu->addSeparator();
        sep->setData(QVariant::fromValue<qulonglong>(id));
        return true;
    }
    addCommand(menu, owner, id, caption);
    menu->actions().constLast()->setData(QVariant::fromValue<qulonglong>(id));
    return true;
}

std::intptr_t SetWindowLongA(HWND hwnd, int index, std::intptr_t newValue)
{
    if (!hwnd || index != GWL_WNDPROC || newValue == 0)
        return 0;
    WindowRecord &rec = recordOf(hwnd);
    const auto old = reinterpret_cast<std::intptr_t>(rec.proc);
    rec.proc = reinterpret_cast<WNDPROC>(newValue);
    return old;
}

LRESULT CallWindowProcA(std::intptr_t proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto fn = reinterpret_cast<WNDPROC>(proc);
    return fn ? fn(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!hwnd)
        return 0;
    return recordOf(hwnd).proc(hwnd, msg, wParam, lParam);
}

} // namespace platform
