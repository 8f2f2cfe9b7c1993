// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Why an input or a request cannot be met, in one line in both languages:
// the window shows the Chinese one, the command line the one of the locale.
#include <QString>

namespace timing {

struct Reason {
    QString zh;
    QString en;

    bool isEmpty() const { return zh.isEmpty(); }
    // The text of the language asked for.
    const QString &text(bool chinese) const { return chinese ? zh : en; }
};

// Both texts with %1 filled in.
inline Reason reason(const char16_t *zh, const char16_t *en, const QString &arg = {})
{
    QString z = QString::fromUtf16(zh);
    QString e = QString::fromUtf16(en);
    if (z.contains(QLatin1String("%1"))) {
        z = z.arg(arg);
        e = e.arg(arg);
    }
    return {z, e};
}

} // namespace timing
