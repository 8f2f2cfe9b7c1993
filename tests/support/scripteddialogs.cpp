// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "scripteddialogs.h"

using platform::MsgButtons;
using platform::MsgResult;

ScriptedDialogs::ScriptedDialogs() = default;

ScriptedDialogs::~ScriptedDialogs() = default;

void ScriptedDialogs::answer(MsgResult result) { script_.emplace_back(result); }

void ScriptedDialogs::answer(const QString &text) { script_.emplace_back(text); }

MsgResult ScriptedDialogs::message(QWidget *, const platform::MessageBoxRequest &r)
{
    shown_.append({ShownBox::Kind::Message, r.text, r.title, r.buttons, r.icon, {}});
    if (!script_.empty() && std::holds_alternative<MsgResult>(script_.front())) {
        const MsgResult res = std::get<MsgResult>(script_.front());
        script_.pop_front();
        return res;
    }
    switch (r.buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    default: return MsgResult::Ok;
    }
}

QString ScriptedDialogs::input(QWidget *, const platform::InputBoxRequest &r)
{
    shown_.append({ShownBox::Kind::Input, r.prompt, r.title, MsgButtons::OkCancel,
                   platform::MsgIcon::None, r.defaultText});
    if (!script_.empty() && std::holds_alternative<QString>(script_.front())) {
        QString res = std::get<QString>(script_.front());
        script_.pop_front();
        return res;
    }
    return {};
}
