// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "topmost.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr char TopmostProperty[] = "toolbox_topmost";
constexpr char FilterProperty[] = "toolbox_topmost_filter";

void apply(QWidget *w)
{
    QWindow *handle = w->windowHandle();
    if (!handle)
        return;
    const bool on = w->property(TopmostProperty).toBool();
    if (handle->flags().testFlag(Qt::WindowStaysOnTopHint) != on)
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

// Qt may give the widget a new native window after a hide and show; the wanted
// state goes with it.
class Reapplier final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            apply(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

bool topmostSupported()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool wantsTopmost(const QWidget *window)
{
    return window && window->property(TopmostProperty).toBool();
}

void setWindowTopmost(QWidget *w, bool onTop)
{
    if (!w || !w->isWindow())
        return;
    w->setProperty(TopmostProperty, onTop);
    if (!w->property(FilterProperty).toBool()) {
        w->setProperty(FilterProperty, true);
        w->installEventFilter(new Reapplier(w));
    }
    if (!topmostSupported())
        return;
    // Before the native window exists the widget's flags are what creates it.
    if (!w->testAttribute(Qt::WA_WState_Created)) {
        w->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        return;
    }
    // Setting the flag on the QWindow sends the state change to the window
    // manager; QWidget::setWindowFlags would hide the window instead.
    apply(w);
}

} // namespace platform

void SetTopMost(QWidget *frm, int onTop)
{
    platform::setWindowTopmost(frm, onTop != 0);
}
