// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "toolsmenu.h"

#include "launcher.h"
#include "placement.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {
constexpr std::u16string_view ToolsTitle = u"工具(&T)";
}

QMenu *addToolsMenu(QMenuBar *bar, Launcher &launcher, QWidget *mainWindow)
{
    if (!launcher.hasTools())
        return nullptr;
    QMenu *menu = bar->addMenu(platform::toQString(ToolsTitle));
    menu->setObjectName(QStringLiteral("toolsMenu"));
    for (const LauncherRow &row : launcher.rows()) {
        if (row.menu != LauncherMenu::Tools)
            continue;
        if (row.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction *entry = menu->addAction(platform::toQString(row.caption));
        QObject::connect(entry, &QAction::triggered, menu,
                         [&launcher, command = row.command, main = QPointer<QWidget>(mainWindow)] {
                             launcher.open(command, main);
                         });
    }
    return menu;
}
