// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The context menu of the calculator's code box: the standard entries, then
// "复制为" (the codes the box shows, in each firmware dialect) and
// "转换码表…" (the re-map dialog).
#include "wiring.h"

#include <functional>

class QPlainTextEdit;
class RemapDialog;

struct Text1MenuHooks {
    std::function<QString()> content;           // the box's text, as written
    std::function<segcalc::Wiring()> wiring;    // the editor's wiring
    std::function<void()> copied;               // the status line's copy notice
};

// Installs the menu on the box. The dialog is made on first use, as a child
// of the box's window.
void installText1Menu(QPlainTextEdit *text1, Text1MenuHooks hooks);
