// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "keyrules.h"

#include "numbers.h"

#include <array>
#include <cmath>

namespace keycode {

namespace {

constexpr std::array<const char *, 8> ModifierNames = {
    "", "Shift", "Ctrl", "Shift+Ctrl", "Alt", "Shift+Alt", "Ctrl+Alt", "Shift+Ctrl+Alt",
};

constexpr int FirstFunctionKey = 112;
constexpr int LastFunctionKey = 123;
constexpr int LargestCode = 255;

} // namespace

QString KeyName(int16_t n)
{
    if (n >= 0 && n < int(ModifierNames.size()))
        return QString::fromLatin1(ModifierNames[std::size_t(n)]);
    if (n >= FirstFunctionKey && n <= LastFunctionKey)
        return QStringLiteral("F") + QString::number(n - (FirstFunctionKey - 1));
    return {};
}

std::optional<int> acceptAscii(QStringView text)
{
    if (!platform::isNumeric(text))
        return std::nullopt;
    const double v = platform::leadingValue(text);
    if (v != std::floor(v) || v < 0 || v > LargestCode)
        return std::nullopt;
    return int(v);
}

std::optional<int> acceptHex(QStringView text)
{
    if (!platform::isHexNumber(text))
        return std::nullopt;
    int v = 0;
    for (const QChar ch : text) {
        // Leading zeros may run long; any other digit past 255 decides.
        const char16_t u = ch.unicode();
        const int digit = u <= u'9' ? u - u'0' : (u | 0x20) - u'a' + 10;
        v = v * 16 + digit;
        if (v > LargestCode)
            return std::nullopt;
    }
    return v;
}

} // namespace keycode
