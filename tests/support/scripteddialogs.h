// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Answers a window's boxes from a script and records what they showed.
#include "dialogs.h"

#include <QList>
#include <QString>
#include <deque>
#include <variant>

struct ShownBox {
    enum class Kind { Message, Input } kind;
    QString text;  // the message, or the input box's prompt
    QString title;
    platform::MsgButtons buttons = platform::MsgButtons::Ok;
    platform::MsgIcon icon = platform::MsgIcon::None;
    QString defaultText;
};

class ScriptedDialogs final : public platform::DialogService {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // The next box gets this answer. A message box with no scripted answer
    // gets its first button (Ok or Yes); an input box gets the empty text,
    // as if cancelled.
    void answer(platform::MsgResult result);
    void answer(const QString &text);
    void answerCancel() { answer(QString()); }

    const QList<ShownBox> &shown() const { return shown_; }
    const ShownBox &last() const { return shown_.back(); }
    int count() const { return int(shown_.size()); }
    void clear() { shown_.clear(); }
    int unanswered() const { return int(script_.size()); }

    platform::MsgResult message(QWidget *parent, const platform::MessageBoxRequest &r) override;
    QString input(QWidget *parent, const platform::InputBoxRequest &r) override;

private:
    std::deque<std::variant<platform::MsgResult, QString>> script_;
    QList<ShownBox> shown_;
};
