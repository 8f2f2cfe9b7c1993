// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
#include <QString>

class QWidget;

namespace platform {

// Sets a window title exactly as given. Qt would show the application name in
// place of an empty title and treats "[*]" as a placeholder; neither may
// change a title that the program or a player wrote.
void setPlainWindowTitle(QWidget *window, const QString &title);

// The title as the program set it, without the stand-in for an empty title.
QString plainWindowTitle(const QWidget *window);

} // namespace platform
