// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "reverse.h"

#include <QRegularExpression>

#include <array>

namespace timing {

namespace {

ReverseResult failed(Reason why)
{
    ReverseResult r;
    r.fault = std::move(why);
    return r;
}

std::optional<unsigned> value(const InitCode &code, const QString &name)
{
    if (const Register *r = findRegister(code.registers, name))
        return r->value;
    return std::nullopt;
}

// The nibble of TMOD for the timer, or the request's mode.
int modeOf(const InitCode &code, const TimerRequest &q, int timer)
{
    if (const std::optional<unsigned> tmod = value(code, QStringLiteral("TMOD")))
        return int((*tmod >> (4 * timer)) & 3);
    return q.mode;
}

ReverseResult reverse8051(const InitCode &code, const TimerRequest &q, int timer, unsigned reload)
{
    if (!is8051(q.core))
        return failed(reason(u"这是 8051 的寄存器：请选 8051 内核", u"these are 8051 registers: choose an 8051 core"));
    ReverseResult r;
    r.clocksPerCount = clocksPerCount(q.core);
    const int mode = timer == 2 ? 1 : modeOf(code, q, timer);
    if (timer == 2 || mode == 1 || (mode == 0 && isStc(q.core))) {
        r.counts = 65536 - (reload & 0xFFFF);
    } else if (mode == 0) {
        r.counts = 8192 - ((((reload >> 8) & 0xFF) << 5) | (reload & 0x1F));
    } else if (mode == 2) {
        r.counts = 256 - ((reload >> 8) & 0xFF);
    } else {
        return failed(reason(u"方式 3 不是定时方式", u"mode 3 is not a timer mode"));
    }
    r.timer = timer == 2 ? QStringLiteral("T2") : QStringLiteral("T%1 mode %2").arg(timer).arg(mode);
    return r;
}

ReverseResult reverseAvr(const InitCode &code, const TimerRequest &q, int timer, unsigned ocr)
{
    if (q.core != Core::Avr)
        return failed(reason(u"这是 AVR 的寄存器：请选 AVR", u"these are AVR registers: choose AVR"));
    const std::optional<unsigned> b = value(code, QStringLiteral("TCCR%1B").arg(timer));
    if (!b)
        return failed(reason(u"缺少 TCCR%1B：不知道分频", u"TCCR%1B is missing: the prescaler is unknown", QString::number(timer)));
    static constexpr std::array<int, 8> Divides = {0, 1, 8, 64, 256, 1024, 0, 0};
    static constexpr std::array<int, 8> Timer2Divides = {0, 1, 8, 32, 64, 128, 256, 1024};
    const int divide = (timer == 2 ? Timer2Divides : Divides)[*b & 7];
    if (divide == 0)
        return failed(reason(u"TCCR%1B 的 CS 位没有选内部时钟", u"the CS bits of TCCR%1B select no internal clock", QString::number(timer)));
    ReverseResult r;
    r.counts = std::int64_t(timer == 1 ? ocr & 0xFFFF : ocr & 0xFF) + 1;
    r.clocksPerCount = divide;
    r.timer = QStringLiteral("Timer%1 /%2").arg(timer).arg(divide);
    return r;
}

} // namespace

std::optional<std::uint32_t> readNumber(QStringView text)
{
    QStringView t = text.trimmed();
    while (!t.isEmpty() && (t.endsWith(u'u') || t.endsWith(u'U') || t.endsWith(u'L') || t.endsWith(u'l')) &&
           !t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t.chop(1);
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    } else if (t.startsWith(QLatin1String("0b"), Qt::CaseInsensitive)) {
        base = 2;
        t = t.mid(2);
    } else if (t.endsWith(u'h') || t.endsWith(u'H')) {
        base = 16;
        t.chop(1);
    }
    if (t.isEmpty() || t.size() > 10)
        return std::nullopt;
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok, base);
    if (!ok || v > 0xFFFFFFFFull)
        return std::nullopt;
    return std::uint32_t(v);
}

InitCode readInitCode(QStringView text)
{
    InitCode code;
    QString plain = text.toString();
    static const QRegularExpression comments(QStringLiteral(R"(//[^\n]*|/\*.*?\*/)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    plain.remove(comments);
    if (const std::optional<std::uint32_t> n = readNumber(plain)) {
        code.bare = n;
        return code;
    }
    static const QRegularExpression assignment(
        QStringLiteral(R"((?:[A-Za-z_]\w*\s*->\s*)?([A-Za-z_]\w*)\s*(\|?=)\s*([^;,\n]*))"));
    for (auto it = assignment.globalMatch(plain); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toUpper();
        const std::optional<std::uint32_t> v = readNumber(m.capturedView(3));
        if (!v)
            continue; // bit names and expressions: not a register this reads
        const bool orIn = m.capturedView(2) == u"|=";
        auto found = std::find_if(code.registers.begin(), code.registers.end(),
                                  [&](const Register &r) { return r.name == name; });
        if (found == code.registers.end())
            code.registers.push_back({name, *v, 16});
        else
            found->value = orIn ? found->value | *v : *v;
    }
    if (code.registers.empty())
        code.fault = reason(u"读不出重装值或寄存器赋值", u"no reload value or register assignment found");
    return code;
}

ReverseResult reverseTimer(const TimerRequest &q, QStringView text)
{
    const InitCode code = readInitCode(text);
    if (!code.fault.isEmpty())
        return failed(code.fault);
    ReverseResult r;
    if (code.bare) {
        const unsigned v = *code.bare;
        if (q.core == Core::Avr)
            r = reverseAvr(InitCode{{}, {{QStringLiteral("TCCR%1B").arg(q.timer), 1}}, {}}, q, q.timer, v);
        else if (q.core == Core::Stm32)
            r = ReverseResult{{}, std::int64_t(v & 0xFFFF) + 1, 1, {}, QStringLiteral("ARR")};
        else
            r = reverse8051(code, q, q.timer, q.mode == 2 && q.timer != 2 ? (v & 0xFF) << 8 : v);
    } else if (const auto psc = value(code, QStringLiteral("PSC")), arr = value(code, QStringLiteral("ARR")); arr) {
        if (q.core != Core::Stm32)
            return failed(reason(u"这是 STM32 的寄存器：请选 STM32", u"these are STM32 registers: choose STM32"));
        r = ReverseResult{{}, std::int64_t(*arr & 0xFFFF) + 1, std::int64_t(psc.value_or(0) & 0xFFFF) + 1, {},
                          QStringLiteral("PSC/ARR")};
    } else {
        r = failed(reason(u"没有定时器的重装寄存器（THx/TLx、RCAP2H/L、T2H/L、OCRnA、PSC/ARR）",
                          u"no reload register of a timer (THx/TLx, RCAP2H/L, T2H/L, OCRnA, PSC/ARR)"));
        for (int t = 0; t <= 2; ++t) {
            const auto th = value(code, QStringLiteral("TH%1").arg(t));
            const auto tl = value(code, QStringLiteral("TL%1").arg(t));
            const auto ocr = value(code, QStringLiteral("OCR%1A").arg(t));
            if (th || tl) {
                r = reverse8051(code, q, t, (th.value_or(0) & 0xFF) << 8 | (tl.value_or(0) & 0xFF));
                break;
            }
            if (ocr) {
                r = reverseAvr(code, q, t, *ocr);
                break;
            }
        }
        const auto hi = value(code, QStringLiteral("RCAP2H")), lo = value(code, QStringLiteral("RCAP2L"));
        const auto stcHi = value(code, QStringLiteral("T2H")), stcLo = value(code, QStringLiteral("T2L"));
        if (hi || lo)
            r = reverse8051(code, q, 2, (hi.value_or(0) & 0xFF) << 8 | (lo.value_or(0) & 0xFF));
        else if (stcHi || stcLo)
            r = reverse8051(code, q, 2, (stcHi.value_or(0) & 0xFF) << 8 | (stcLo.value_or(0) & 0xFF));
    }
    if (r.ok())
        r.interval = Rational{r.counts * r.clocksPerCount} / q.clock;
    return r;
}

} // namespace timing
