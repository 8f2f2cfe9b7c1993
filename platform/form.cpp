// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "form.h"

#include <QCloseEvent>

namespace platform {

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window) {}

void Form::showModeless()
{
    load();
    if (!loaded_) // the load handler closed the window again
        return;
    show();
    raise();
    activateWindow();
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    formLoad();
}

bool Form::unload() { return close(); }

void Form::retire(QWidget *root)
{
    if (!root)
        return;
    root->hide();
    root->setParent(nullptr);
    root->deleteLater();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!loaded_) {
        event->accept();
        return;
    }
    if (!formQueryUnload()) {
        event->ignore();
        return;
    }
    loaded_ = false;
    formUnload();
    event->accept();
}

} // namespace platform
