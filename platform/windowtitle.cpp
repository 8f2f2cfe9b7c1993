// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "windowtitle.h"

#include <QWidget>

namespace platform {

namespace {
// A zero-width space shows as an empty title bar.
constexpr char16_t EmptyTitle = u'\u200B';
} // namespace

void setPlainWindowTitle(QWidget *window, const QString &title)
{
    if (title.isEmpty()) {
        window->setWindowTitle(QString(QChar(EmptyTitle)));
        return;
    }
    // Qt drops "[*]" from titles; "[*][*]" is how one literal "[*]" is written.
    QString escaped = title;
    escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    window->setWindowTitle(escaped);
}

QString plainWindowTitle(const QWidget *window)
{
    QString t = window->windowTitle();
    if (t == QString(QChar(EmptyTitle)))
        return {};
    return t.replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
}

} // namespace platform
