// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "clioptions.h"

#include "quantity.h"

namespace timing {

using platform::cli::Fault;
using platform::cli::quote;
using platform::cli::tr;

QString say(const Reason &why)
{
    return why.text(platform::cli::chinese());
}

namespace {

Rational reading(const QString &name, const QString &text, const Reading &r)
{
    if (!r.value)
        throw Fault{QStringLiteral("%1 %2: %3").arg(name, quote(text), say(r.fault))};
    return *r.value;
}

} // namespace

Rational clockOption(platform::cli::Args &args)
{
    const QString text = args.required(QStringLiteral("--clock"));
    return reading(QStringLiteral("--clock"), text, parseFrequency(text));
}

Rational timeOption(const QString &name, const QString &text)
{
    return reading(name, text, parseTime(text));
}

std::int64_t baudOption(const QString &text)
{
    return reading(QStringLiteral("--baud"), text, parseBaud(text)).num;
}

Core coreOption(platform::cli::Args &args)
{
    const QString key = args.value(QStringLiteral("--core")).value_or(QStringLiteral("12T"));
    const std::optional<Core> core = coreFromKey(key);
    if (!core)
        throw Fault{tr(u"--core %1: 不认识的内核（12T、6T、1T、stc12T、avr、stm32）",
                       u"--core %1: unknown core (12T, 6T, 1T, stc12T, avr, stm32)")
                        .arg(quote(key))};
    return *core;
}

int intOption(platform::cli::Args &args, const QString &name, int fallback)
{
    const std::optional<QString> text = args.value(name);
    if (!text)
        return fallback;
    bool ok = false;
    const int v = text->toInt(&ok);
    if (!ok || v < 0 || v > 99)
        throw Fault{tr(u"%1 %2: 应是一个小的整数", u"%1 %2: must be a small whole number").arg(name, quote(*text))};
    return v;
}

Format formatOption(platform::cli::Args &args, Core core)
{
    const QString key = args.value(QStringLiteral("--format")).value_or(QStringLiteral("table"));
    if (key == u"table")
        return {};
    if (key == u"json")
        return {true, std::nullopt};
    const std::optional<Dialect> d = dialectFromKey(key);
    if (!d)
        throw Fault{tr(u"--format %1: 不认识的格式（table、json、keil、sdcc、asm、avr、stm32）",
                       u"--format %1: unknown format (table, json, keil, sdcc, asm, avr, stm32)")
                        .arg(quote(key))};
    if (const Reason no = detail::misfit(*d, core); !no.isEmpty())
        throw Fault{say(no)};
    return {false, d};
}

} // namespace timing
