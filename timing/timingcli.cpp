// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "timingcli.h"

#include "clioptions.h"
#include "code.h"
#include "figures.h"
#include "quantity.h"

#include <array>

namespace timing {

using platform::cli::Args;
using platform::cli::Fault;
using platform::cli::Streams;
using platform::cli::tr;

namespace {

void timer(Args &args, Streams &io)
{
    const Rational clock = clockOption(args);
    const Core core = coreOption(args);
    TimerRequest q;
    q.core = core;
    q.clock = clock;
    q.timer = intOption(args, QStringLiteral("--timer"), core == Core::Stm32 ? 2 : 0);
    q.mode = intOption(args, QStringLiteral("--mode"), isStc(core) ? 0 : 1);
    const std::optional<QString> reverse = args.value(QStringLiteral("--reverse"));
    const std::optional<QString> interval = args.value(QStringLiteral("--interval"));
    const Format format = formatOption(args, core);
    args.operands(0);
    if (reverse) {
        const ReverseResult r = reverseTimer(q, *reverse);
        if (!r.ok())
            throw Fault{tr(u"--reverse %1: %2", u"--reverse %1: %2").arg(platform::cli::quote(*reverse), say(r.fault))};
        if (format.dialect)
            throw Fault{tr(u"--reverse 只有 table 和 json 格式", u"--reverse prints table or json only")};
        printReverse(io, q, r, format.json);
        return;
    }
    if (!interval)
        throw Fault{tr(u"缺少选项 --interval（或 --reverse）", u"the option --interval (or --reverse) is required")};
    q.interval = timeOption(QStringLiteral("--interval"), *interval);
    const TimerResult r = computeTimer(q);
    if (!r.ok())
        throw Fault{say(r.fault)};
    if (format.dialect)
        return printCode(io, timerCode(q, r, *format.dialect));
    printTimer(io, q, r, format.json);
}

void baud(Args &args, Streams &io)
{
    BaudRequest q;
    q.clock = clockOption(args);
    q.core = coreOption(args);
    q.timer = intOption(args, QStringLiteral("--timer"), 1);
    q.mode = intOption(args, QStringLiteral("--mode"), isStc(q.core) ? 0 : 2);
    q.smod = intOption(args, QStringLiteral("--smod"), 0) != 0;
    q.u2x = args.flag(QStringLiteral("--u2x"));
    q.over8 = args.flag(QStringLiteral("--over8"));
    const bool rates = args.flag(QStringLiteral("--rates"));
    const Format format = formatOption(args, q.core);
    const std::optional<QString> rate = args.value(QStringLiteral("--baud"));
    args.operands(0);
    if (rates) {
        if (format.dialect)
            throw Fault{tr(u"--rates 只有 table 和 json 格式", u"--rates prints table or json only")};
        return printRates(io, q, format.json);
    }
    if (!rate)
        throw Fault{tr(u"缺少选项 --baud（或 --rates）", u"the option --baud (or --rates) is required")};
    q.baud = baudOption(*rate);
    const BaudResult r = computeBaud(q);
    if (!r.ok())
        throw Fault{say(r.fault)};
    if (format.dialect)
        return printCode(io, baudCode(q, r, *format.dialect));
    printBaud(io, q, r, format.json);
}

void delay(Args &args, Streams &io)
{
    DelayRequest q;
    q.clock = clockOption(args);
    q.core = coreOption(args);
    q.time = timeOption(QStringLiteral("--time"), args.required(QStringLiteral("--time")));
    const Format format = formatOption(args, q.core);
    args.operands(0);
    const DelayResult r = computeDelay(q);
    if (!r.ok())
        throw Fault{say(r.fault)};
    if (format.dialect)
        return printCode(io, delayCode(q, r, *format.dialect));
    printDelay(io, q, r, format.json);
}

// Help texts are whole texts per language; the lines every subcommand has
// are joined in at compile time.
constexpr char16_t CommonZh[] =
    u"  --clock F         时钟：11.0592MHz、11.0592、32768Hz（不带单位时小于 1000 为 MHz）\n"
    u"  --core C          12T（默认）、6T、1T（STC 1T）、stc12T、avr、stm32\n"
    u"  --format F        table（默认）、json、keil、sdcc、asm、avr、stm32\n";
constexpr char16_t CommonEn[] =
    u"  --clock F         clock: 11.0592MHz, 11.0592, 32768Hz (a bare number below 1000 is MHz)\n"
    u"  --core C          12T (default), 6T, 1T (STC 1T), stc12T, avr, stm32\n"
    u"  --format F        table (default), json, keil, sdcc, asm, avr, stm32\n";

constexpr auto TimerHelpZh = joined(
    u"用法: tovu-toolbox timer --clock F (--interval T | --reverse CODE) [选项]\n", CommonZh,
    u"  --interval T      定时：1ms、500us、0.5 s（不带单位为 ms）\n"
    u"  --timer N         8051: 0、1、2（8052 或 STC 的定时器 2）；AVR: 0、1、2；STM32: 2～5（TIM2～TIM5）\n"
    u"  --mode M          8051 定时器 0/1 的方式 0、1、2（STC 的方式 0 是 16 位自动重装）\n"
    u"  --reverse CODE    由重装值或初始化代码求定时，如 TH0=0xFC,TL0=0x18\n"
    u"例: tovu-toolbox timer --clock 12MHz --interval 1ms --mode 1 --format keil\n");
constexpr auto TimerHelpEn = joined(
    u"usage: tovu-toolbox timer --clock F (--interval T | --reverse CODE) [options]\n", CommonEn,
    u"  --interval T      interval: 1ms, 500us, 0.5 s (a bare number is ms)\n"
    u"  --timer N         8051: 0, 1, 2 (8052 or STC Timer 2); AVR: 0, 1, 2; STM32: 2 to 5 (TIM2 to TIM5)\n"
    u"  --mode M          mode 0, 1 or 2 of 8051 Timer 0/1 (on STC cores mode 0 is 16-bit auto-reload)\n"
    u"  --reverse CODE    the interval of a reload or of init code, e.g. TH0=0xFC,TL0=0x18\n"
    u"example: tovu-toolbox timer --clock 12MHz --interval 1ms --mode 1 --format keil\n");
constexpr auto BaudHelpZh = joined(
    u"用法: tovu-toolbox baud --clock F (--baud B | --rates) [选项]\n", CommonZh,
    u"  --baud B          波特率：9600、115200\n"
    u"  --rates           列出 1200～921600 的全部标准波特率\n"
    u"  --timer N         8051: 1 或 2\n"
    u"  --mode M          STC 定时器 1: 0（16 位自动重装，默认）或 2（8 位自动重装）\n"
    u"  --smod S          0 或 1（定时器 1 方式 2）\n"
    u"  --u2x             AVR: 倍速\n"
    u"  --over8           STM32: 8 倍过采样\n"
    u"例: tovu-toolbox baud --clock 11.0592MHz --baud 9600 --smod 1\n");
constexpr auto BaudHelpEn = joined(
    u"usage: tovu-toolbox baud --clock F (--baud B | --rates) [options]\n", CommonEn,
    u"  --baud B          baud rate: 9600, 115200\n"
    u"  --rates           every standard rate from 1200 to 921600\n"
    u"  --timer N         8051: 1 or 2\n"
    u"  --mode M          STC Timer 1: 0 (16-bit auto-reload, the default) or 2 (8-bit auto-reload)\n"
    u"  --smod S          0 or 1 (Timer 1 mode 2)\n"
    u"  --u2x             AVR: double speed\n"
    u"  --over8           STM32: oversampling by 8\n"
    u"example: tovu-toolbox baud --clock 11.0592MHz --baud 9600 --smod 1\n");
// The delay runs on the classic cores only, in the dialects that have an
// exact busy-wait.
constexpr auto DelayHelpZh = joined(
    u"用法: tovu-toolbox delay --clock F --time T [--core 12T|6T] [--format F]\n",
    u"  --clock F         时钟：11.0592MHz、11.0592、32768Hz（不带单位时小于 1000 为 MHz）\n"
    u"  --core C          12T（默认）、6T\n"
    u"  --format F        table（默认）、json、keil、sdcc、asm\n"
    u"  --time T          延时：10ms、500us（不带单位为 ms）\n"
    u"只为经典 8051（12T、6T）计算；STC 1T 内核没有可查证的指令周期表，不提供。\n"
    u"例: tovu-toolbox delay --clock 12MHz --time 10ms --format sdcc\n");
constexpr auto DelayHelpEn = joined(
    u"usage: tovu-toolbox delay --clock F --time T [--core 12T|6T] [--format F]\n",
    u"  --clock F         clock: 11.0592MHz, 11.0592, 32768Hz (a bare number below 1000 is MHz)\n"
    u"  --core C          12T (default), 6T\n"
    u"  --format F        table (default), json, keil, sdcc, asm\n"
    u"  --time T          time: 10ms, 500us (a bare number is ms)\n"
    u"For the classic 8051 (12T, 6T) only; not offered for STC cores: no documented cycle table for them is at hand.\n"
    u"example: tovu-toolbox delay --clock 12MHz --time 10ms --format sdcc\n");

constexpr std::array<platform::cli::Subcommand, 3> Rows = {{
    {u"timer", timer, {u"定时器重装值、实际定时和误差", u"timer reload values, the interval reached and its error"},
     {view(TimerHelpZh), view(TimerHelpEn)}},
    {u"baud", baud, {u"串口波特率的寄存器值、实际波特率和误差", u"UART baud-rate registers, the real rate and its error"},
     {view(BaudHelpZh), view(BaudHelpEn)}},
    {u"delay", delay, {u"经典 8051 的软件延时，精确到机器周期", u"a busy-wait for the classic 8051, exact to the machine cycle"},
     {view(DelayHelpZh), view(DelayHelpEn)}},
}};

} // namespace

std::span<const platform::cli::Subcommand> subcommands()
{
    return Rows;
}

} // namespace timing
