// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What a keyboard user and a screen reader meet in a window: the controls the
// Tab key visits, what each is called, and whether its focus can be seen.
#include <QAccessible>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

// The controls that take the focus from the Tab key, in the window's focus
// chain order, from its first control on.
inline QList<QWidget *> tabOrder(QWidget *window)
{
    QList<QWidget *> order;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            order << w;
    }
    return order;
}

inline QString accessibleName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The controls of tabOrder(window) that a screen reader cannot tell apart:
// those without a name and those whose name an earlier one has.
inline QStringList namelessOrRepeated(QWidget *window)
{
    QStringList seen;
    QStringList bad;
    for (QWidget *w : tabOrder(window)) {
        const QString name = accessibleName(w);
        if (name.isEmpty() || seen.contains(name))
            bad << w->objectName();
        seen << name;
    }
    return bad;
}

// Whether the control looks different with the focus than without it, once
// the focus has moved by the keyboard (styles may draw focus frames only
// then). The window must be active.
inline bool showsFocus(QWidget *w)
{
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->clearFocus();
    const QImage without = w->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    const QImage with = w->grab().toImage();
    return w->hasFocus() && with != without;
}
