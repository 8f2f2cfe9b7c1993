// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "core.h"

#include <array>

namespace timing {

namespace {

struct CoreName {
    Core core;
    std::u16string_view key;
    std::u16string_view title;
};

constexpr std::array CoreNames = {
    CoreName{Core::Classic12T, u"12T", u"8051 (12T)"},
    CoreName{Core::Classic6T, u"6T", u"8051 6T (X2)"},
    CoreName{Core::Stc1T, u"1T", u"STC 1T"},
    CoreName{Core::Stc12T, u"stc12T", u"STC 12T"},
    CoreName{Core::Avr, u"avr", u"AVR"},
    CoreName{Core::Stm32, u"stm32", u"STM32"},
};

} // namespace

QString coreKey(Core c)
{
    for (const CoreName &n : CoreNames)
        if (n.core == c)
            return QString::fromUtf16(n.key.data(), qsizetype(n.key.size()));
    return {};
}

std::optional<Core> coreFromKey(QStringView key)
{
    for (const CoreName &n : CoreNames)
        if (key.compare(QStringView(n.key), Qt::CaseInsensitive) == 0)
            return n.core;
    return std::nullopt;
}

QString coreTitle(Core c)
{
    for (const CoreName &n : CoreNames)
        if (n.core == c)
            return QString::fromUtf16(n.title.data(), qsizetype(n.title.size()));
    return {};
}

QString hex(const Register &r)
{
    return QStringLiteral("0x") + QString::number(r.value, 16).toUpper().rightJustified((r.bits + 3) / 4, u'0');
}

const Register *findRegister(const std::vector<Register> &registers, QStringView name)
{
    for (const Register &r : registers)
        if (name.compare(r.name, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

} // namespace timing
