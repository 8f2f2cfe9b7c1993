// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The options the subcommands share, read into the calculator's types, and
// the printers of their results. Bad input throws platform::cli::Fault.
#include "baud.h"
#include "code.h"
#include "delay.h"
#include "reverse.h"
#include "timer.h"

#include <subcommand.h>

#include <array>
#include <optional>

namespace timing {

// A Reason in the language of the command line.
QString say(const Reason &why);

Rational clockOption(platform::cli::Args &args);
Core coreOption(platform::cli::Args &args);
int intOption(platform::cli::Args &args, const QString &name, int fallback);
Rational timeOption(const QString &name, const QString &text);
std::int64_t baudOption(const QString &text);

struct Format {
    bool json = false;
    std::optional<Dialect> dialect; // none: table or json
};
// --format, checked against the dialects that fit the core.
Format formatOption(platform::cli::Args &args, Core core);

void printCode(platform::cli::Streams &io, const Code &code);
void printTimer(platform::cli::Streams &io, const TimerRequest &q, const TimerResult &r, bool json);
void printReverse(platform::cli::Streams &io, const TimerRequest &q, const ReverseResult &r, bool json);
void printBaud(platform::cli::Streams &io, const BaudRequest &q, const BaudResult &r, bool json);
void printRates(platform::cli::Streams &io, const BaudRequest &q, bool json);
void printDelay(platform::cli::Streams &io, const DelayRequest &q, const DelayResult &r, bool json);

// Joins string literals at compile time, for help texts that share lines.
template <std::size_t... N>
constexpr auto joined(const char16_t (&...parts)[N])
{
    std::array<char16_t, (N + ...) - sizeof...(N) + 1> out{};
    std::size_t at = 0;
    ((std::copy(parts, parts + N - 1, out.begin() + at), at += N - 1), ...);
    return out;
}
template <std::size_t N>
constexpr std::u16string_view view(const std::array<char16_t, N> &text)
{
    return {text.data(), N - 1};
}

} // namespace timing
