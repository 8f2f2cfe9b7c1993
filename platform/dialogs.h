// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The modal message box and input box. Every box of the program goes through
// one service, so tests can answer boxes and read what was shown without a
// modal loop.
#include <QString>

class QWidget;

namespace platform {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MsgResult message(QWidget *parent, const MessageBoxRequest &request) = 0;
    // The text typed, or the empty text when the box was cancelled.
    virtual QString input(QWidget *parent, const InputBoxRequest &request) = 0;
};

// The real modal boxes. Windows take theirs from their Services.
DialogService &realDialogs();

// The width a box needs so that the window manager shows its whole title:
// the title in a title-bar font with room for the icon and the buttons,
// at most the width of the screen the box opens on.
int widthForTitle(const QString &title, const QWidget *onScreenOf = nullptr);

// Texts are always shown as plain text, never as markup.
MsgResult msgBox(DialogService &dialogs, QWidget *parent, const QString &text, MsgButtons buttons, MsgIcon icon,
                 const QString &title);
QString inputBox(DialogService &dialogs, QWidget *parent, const QString &prompt, const QString &title,
                 const QString &defaultText = {});

} // namespace platform
