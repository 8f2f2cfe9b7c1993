// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "code.h"

#include "quantity.h"

#include <QStringList>

#include <array>

namespace timing {

using detail::asmHex;
using detail::cHex;

namespace {

unsigned reg(const TimerResult &r, const QString &name)
{
    const Register *found = findRegister(r.registers, name);
    return found ? found->value : 0;
}

QString headline(const TimerRequest &q, const TimerResult &r, const QString &what)
{
    QString s = QStringLiteral("%1, %2 clock: every %3").arg(what, frequencyText(q.clock), asciiTime(q.interval));
    if (r.softwareCount > 1)
        s += QStringLiteral(" = %1 x %2").arg(asciiTime(r.period)).arg(r.softwareCount);
    return s + QStringLiteral(", reached %1, error %2").arg(asciiTime(r.actual), percentText(r.errorPercent).replace(u'−', u'-'));
}

QString what8051(const TimerRequest &q)
{
    const QString core = coreKey(q.core);
    if (q.timer == 2)
        return isStc(q.core) ? QStringLiteral("STC Timer 2, 16-bit auto-reload, %1").arg(core)
                             : QStringLiteral("8052 Timer 2, 16-bit auto-reload, %1").arg(core);
    static const std::array<const char *, 3> Modes = {"13-bit", "16-bit", "8-bit auto-reload"};
    const QString mode = isStc(q.core) && q.mode == 0 ? QStringLiteral("16-bit auto-reload") : QString::fromLatin1(Modes[q.mode]);
    return QStringLiteral("Timer %1, mode %2 (%3), %4").arg(q.timer).arg(q.mode).arg(mode, core);
}

// Machine cycles the compensated reload keeps the timer stopped: the six
// one-cycle instructions between CLR TRn and SETB TRn, and the cycle of SETB
// itself, whose write comes after that cycle's count (classic MCS-51 timing).
constexpr unsigned StoppedCycles = 7;

// Whether the routine adds the reload to what the timer counted since the
// overflow, which makes a mode 1 period exact however late the interrupt is
// taken: on the classic cores, whose instruction cycles are known.
bool compensated(const TimerRequest &q, const TimerResult &r)
{
    return !r.autoReload && q.timer != 2 && q.mode == 1 && !isStc(q.core);
}

// The compensated reload in the assembler's syntax (SDCC's or the classic one).
QStringList compensatedReload(const TimerRequest &q, const TimerResult &r, bool sdcc)
{
    const QString n = QString::number(q.timer);
    const unsigned value = ((reg(r, QStringLiteral("TH") + n) << 8) | reg(r, QStringLiteral("TL") + n)) + StoppedCycles;
    auto num = [&](unsigned v) { return sdcc ? cHex(v & 0xFF) : asmHex(v & 0xFF); };
    const QString sfr = sdcc ? QStringLiteral("_") : QString();
    const QString acc = sdcc ? QStringLiteral("acc") : QStringLiteral("ACC");
    QStringList s{QStringLiteral("push    %1").arg(acc), QStringLiteral("push    psw"),
                  QStringLiteral("clr     %1TR%2").arg(sfr, n),
                  QStringLiteral("mov     a,%1TL%2").arg(sfr, n),
                  QStringLiteral("add     a,#%1").arg(num(value)),
                  QStringLiteral("mov     %1TL%2,a").arg(sfr, n),
                  QStringLiteral("mov     a,%1TH%2").arg(sfr, n),
                  QStringLiteral("addc    a,#%1").arg(num(value >> 8)),
                  QStringLiteral("mov     %1TH%2,a").arg(sfr, n),
                  QStringLiteral("setb    %1TR%2").arg(sfr, n), QStringLiteral("pop     psw"),
                  QStringLiteral("pop     %1").arg(acc)};
    if (!sdcc)
        for (QString &l : s)
            l = l.section(u' ', 0, 0).toUpper().leftJustified(8, u' ') + l.section(u' ', 1).trimmed().toUpper();
    return s;
}

QString compensationNote(unsigned stopped)
{
    return QStringLiteral("The reload is added to what the timer counted since the overflow, the\n"
                          "   timer stopped for %1 cycles that the reload makes up: every period is exact.")
        .arg(stopped);
}

// The statements the interrupt routine starts with: a reload where the mode
// has none, the flag of Timer 2 (cleared by software).
QStringList isrReload(const TimerRequest &q, const TimerResult &r, bool sdcc)
{
    const QString n = QString::number(q.timer);
    if (sdcc && compensated(q, r)) {
        QStringList s{QStringLiteral("/* %1 */").arg(compensationNote(StoppedCycles)), QStringLiteral("__asm")};
        for (const QString &l : compensatedReload(q, r, true))
            s << QStringLiteral("    ") + l;
        return s << QStringLiteral("__endasm;");
    }
    if (q.timer == 2)
        return isStc(q.core) ? QStringList{} : QStringList{QStringLiteral("TF2 = 0;")};
    if (r.autoReload)
        return {};
    return {QStringLiteral("/* this mode does not reload by itself: the cycles from the overflow"),
            QStringLiteral("   to these writes lengthen each period (auto-reload modes do not) */"),
            QStringLiteral("TH%1 = %2;").arg(n, cHex(reg(r, QStringLiteral("TH") + n))),
            QStringLiteral("TL%1 = %2;").arg(n, cHex(reg(r, QStringLiteral("TL") + n)))};
}

QStringList cInit(const TimerRequest &q, const TimerResult &r)
{
    const QString n = QString::number(q.timer);
    const bool oneT = q.core == Core::Stc1T;
    if (q.timer == 2 && !isStc(q.core))
        return {QStringLiteral("T2CON = 0x00;"),
                QStringLiteral("RCAP2H = %1;").arg(cHex(reg(r, QStringLiteral("RCAP2H")))),
                QStringLiteral("RCAP2L = %1;").arg(cHex(reg(r, QStringLiteral("RCAP2L")))),
                QStringLiteral("TH2 = RCAP2H;"), QStringLiteral("TL2 = RCAP2L;"), QStringLiteral("TR2 = 1;"),
                QStringLiteral("ET2 = 1;"), QStringLiteral("EA = 1;")};
    if (q.timer == 2)
        return {oneT ? QStringLiteral("AUXR |= 0x04;        /* T2x12: 1T */") : QStringLiteral("AUXR &= ~0x04;       /* 12T */"),
                QStringLiteral("T2L = %1;").arg(cHex(reg(r, QStringLiteral("T2L")))),
                QStringLiteral("T2H = %1;").arg(cHex(reg(r, QStringLiteral("T2H")))),
                QStringLiteral("AUXR |= 0x10;        /* T2R: run */"), QStringLiteral("IE2 |= 0x04;         /* ET2 */"),
                QStringLiteral("EA = 1;")};
    QStringList s;
    if (isStc(q.core)) {
        const unsigned bit = q.timer == 0 ? 0x80 : 0x40;
        s << (oneT ? QStringLiteral("AUXR |= %1;        /* T%2x12: 1T */").arg(cHex(bit), n)
                   : QStringLiteral("AUXR &= %1;        /* 12T */").arg(cHex(~bit & 0xFF)));
    }
    const unsigned keep = q.timer == 0 ? 0xF0 : 0x0F;
    s << QStringLiteral("TMOD = (TMOD & %1) | %2;").arg(cHex(keep), cHex(reg(r, QStringLiteral("TMOD"))))
      << QStringLiteral("TH%1 = %2;").arg(n, cHex(reg(r, QStringLiteral("TH") + n)))
      << QStringLiteral("TL%1 = %2;").arg(n, cHex(reg(r, QStringLiteral("TL") + n)))
      << QStringLiteral("TF%1 = 0;").arg(n) << QStringLiteral("TR%1 = 1;").arg(n) << QStringLiteral("ET%1 = 1;").arg(n)
      << QStringLiteral("EA = 1;");
    return s;
}

int vector8051(const TimerRequest &q)
{
    if (q.timer == 2)
        return isStc(q.core) ? 12 : 5;
    return q.timer == 0 ? 1 : 3;
}

QString indent(const QStringList &lines)
{
    QString s;
    for (const QString &l : lines)
        s += QStringLiteral("    ") + l + u'\n';
    return s;
}

QStringList softwareCount(const TimerResult &r, const QString &every)
{
    if (r.softwareCount <= 1)
        return {QStringLiteral("/* every %1 */").arg(every)};
    return {QStringLiteral("if (++ticks >= %1) {").arg(r.softwareCount), QStringLiteral("    ticks = 0;"),
            QStringLiteral("    /* every %1 */").arg(every), QStringLiteral("}")};
}

QString c8051(const TimerRequest &q, const TimerResult &r, bool sdcc)
{
    const bool t2of8052 = q.timer == 2 && !isStc(q.core);
    QString s = QStringLiteral("/* %1 */\n").arg(headline(q, r, what8051(q)));
    if (sdcc)
        s += t2of8052 ? QStringLiteral("#include <8052.h>\n") : QStringLiteral("#include <8051.h>\n");
    else
        s += t2of8052 ? QStringLiteral("#include <reg52.h>\n") : QStringLiteral("#include <reg51.h>\n");
    auto sfr = [&](const char *name, unsigned address) {
        return sdcc ? QStringLiteral("__sfr __at(%1) %2;\n").arg(cHex(address), QLatin1String(name))
                    : QStringLiteral("sfr %1 = %2;\n").arg(QLatin1String(name), cHex(address));
    };
    if (isStc(q.core))
        s += sfr("AUXR", 0x8E);
    if (isStc(q.core) && q.timer == 2)
        s += sfr("T2H", 0xD6) + sfr("T2L", 0xD7) + sfr("IE2", 0xAF);
    if (r.softwareCount > 1)
        s += QStringLiteral("\nstatic unsigned int ticks;\n");
    const QString n = QString::number(q.timer);
    s += QStringLiteral("\nvoid timer%1_init(void)\n{\n").arg(n) + indent(cInit(q, r)) + QStringLiteral("}\n\n");
    const QString isr = sdcc ? QStringLiteral("void timer%1_isr(void) __interrupt(%2)\n")
                             : QStringLiteral("void timer%1_isr(void) interrupt %2\n");
    s += isr.arg(n).arg(vector8051(q)) + QStringLiteral("{\n") +
         indent(isrReload(q, r, sdcc) + softwareCount(r, asciiTime(q.interval))) + QStringLiteral("}\n");
    return s;
}

QString asm8051(const TimerRequest &q, const TimerResult &r);

QString avrCode(const TimerRequest &q, const TimerResult &r)
{
    const QString n = QString::number(q.timer);
    const unsigned cs = reg(r, QStringLiteral("TCCR%1B").arg(n)) & 7;
    QStringList bits;
    if (q.timer == 1)
        bits << QStringLiteral("(1 << WGM12)");
    for (int b = 2; b >= 0; --b)
        if (cs & (1u << b))
            bits << QStringLiteral("(1 << CS%1%2)").arg(n).arg(b);
    QString s = QStringLiteral("/* %1 */\n/* Register names of the ATmega48/88/168/328 family. */\n"
                               "#include <avr/io.h>\n#include <avr/interrupt.h>\n")
                    .arg(headline(q, r, QStringLiteral("Timer%1 CTC, prescaler %2, OCR%1A = %3")
                                            .arg(n).arg(r.prescaler).arg(r.counts - 1)));
    if (r.softwareCount > 1)
        s += QStringLiteral("\nstatic volatile uint16_t ticks;\n");
    s += QStringLiteral("\nvoid timer%1_init(void)\n{\n").arg(n);
    QStringList init;
    init << (q.timer == 1 ? QStringLiteral("TCCR1A = 0;") : QStringLiteral("TCCR%1A = (1 << WGM%2);").arg(n, n + u'1'))
         << QStringLiteral("OCR%1A = %2;").arg(n).arg(r.counts - 1)
         << QStringLiteral("TCCR%1B = %2;").arg(n, bits.join(QStringLiteral(" | ")))
         << QStringLiteral("TIMSK%1 = (1 << OCIE%1A);").arg(n) << QStringLiteral("sei();");
    s += indent(init) + QStringLiteral("}\n\nISR(TIMER%1_COMPA_vect)\n{\n").arg(n);
    return s + indent(softwareCount(r, asciiTime(q.interval))) + QStringLiteral("}\n");
}

QString stm32Code(const TimerRequest &q, const TimerResult &r)
{
    const QString t = QStringLiteral("TIM%1").arg(q.timer);
    QString s = QStringLiteral("/* %1 */\n/* The timer clock is the clock above (APB1 timer clock). */\n")
                    .arg(headline(q, r, QStringLiteral("%1, PSC = %2, ARR = %3")
                                            .arg(t).arg(reg(r, QStringLiteral("PSC"))).arg(reg(r, QStringLiteral("ARR")))));
    if (r.softwareCount > 1)
        s += QStringLiteral("\nstatic volatile uint32_t ticks;\n");
    QStringList init{QStringLiteral("RCC->APB1ENR |= RCC_APB1ENR_%1EN;").arg(t),
                     QStringLiteral("%1->PSC = %2;").arg(t).arg(reg(r, QStringLiteral("PSC"))),
                     QStringLiteral("%1->ARR = %2;").arg(t).arg(reg(r, QStringLiteral("ARR"))),
                     QStringLiteral("%1->EGR = TIM_EGR_UG;          /* load PSC now */").arg(t),
                     QStringLiteral("%1->SR = 0;").arg(t), QStringLiteral("%1->DIER = TIM_DIER_UIE;").arg(t),
                     QStringLiteral("%1->CR1 = TIM_CR1_CEN;").arg(t), QStringLiteral("NVIC_EnableIRQ(%1_IRQn);").arg(t)};
    s += QStringLiteral("\nvoid %1_init(void)\n{\n").arg(t.toLower()) + indent(init) +
         QStringLiteral("}\n\nvoid %1_IRQHandler(void)\n{\n").arg(t);
    QStringList isr{QStringLiteral("if (%1->SR & TIM_SR_UIF) {").arg(t), QStringLiteral("    %1->SR = ~TIM_SR_UIF;").arg(t)};
    for (const QString &l : softwareCount(r, asciiTime(q.interval)))
        isr << QStringLiteral("    ") + l;
    isr << QStringLiteral("}");
    return s + indent(isr) + QStringLiteral("}\n");
}

} // namespace

Code timerCode(const TimerRequest &q, const TimerResult &r, Dialect d)
{
    if (!r.ok())
        return {r.fault, {}};
    if (Reason no = detail::misfit(d, q.core); !no.isEmpty())
        return {no, {}};
    switch (d) {
    case Dialect::Keil: return {{}, c8051(q, r, false)};
    case Dialect::Sdcc: return {{}, c8051(q, r, true)};
    case Dialect::Asm: return {{}, asm8051(q, r)};
    case Dialect::Avr: return {{}, avrCode(q, r)};
    case Dialect::Stm32: return {{}, stm32Code(q, r)};
    }
    return {};
}

namespace {

// The software count in two bytes: DJNZ on the low byte, then on the high
// one, counts low + 256 (high - 1) interrupts, with low in 1..256 (0 for 256).
struct ByteCount {
    unsigned low;
    unsigned high;
};
ByteCount byteCount(std::int64_t k)
{
    const std::int64_t high = (k + 255) / 256;
    return {unsigned(k - 256 * (high - 1)) & 0xFF, unsigned(high)};
}

QString asmDeclarations(const TimerRequest &q, const TimerResult &r)
{
    QString s;
    if (q.timer == 2 && !isStc(q.core))
        s += QStringLiteral("T2CON   DATA    0C8H\nRCAP2L  DATA    0CAH\nRCAP2H  DATA    0CBH\nTL2     DATA    0CCH\n"
                            "TH2     DATA    0CDH\nTR2     BIT     0CAH\nTF2     BIT     0CFH\nET2     BIT     0ADH\n");
    if (isStc(q.core))
        s += QStringLiteral("AUXR    DATA    8EH\n");
    if (q.timer == 2 && isStc(q.core))
        s += QStringLiteral("T2H     DATA    0D6H\nT2L     DATA    0D7H\nIE2     DATA    0AFH\n");
    if (r.softwareCount > 1)
        s += QStringLiteral("CNTL    DATA    30H             ; software count, low\n"
                            "CNTH    DATA    31H             ; software count, high\n");
    return s;
}

QStringList asmInit(const TimerRequest &q, const TimerResult &r)
{
    const QString n = QString::number(q.timer);
    QStringList init;
    if (r.softwareCount > 1) {
        const ByteCount c = byteCount(r.softwareCount);
        init << QStringLiteral("MOV     CNTL,#%1").arg(asmHex(c.low)) << QStringLiteral("MOV     CNTH,#%1").arg(asmHex(c.high));
    }
    if (q.timer == 2 && !isStc(q.core)) {
        init << QStringLiteral("MOV     T2CON,#00H") << QStringLiteral("MOV     RCAP2H,#%1").arg(asmHex(reg(r, QStringLiteral("RCAP2H"))))
             << QStringLiteral("MOV     RCAP2L,#%1").arg(asmHex(reg(r, QStringLiteral("RCAP2L"))))
             << QStringLiteral("MOV     TH2,RCAP2H") << QStringLiteral("MOV     TL2,RCAP2L") << QStringLiteral("SETB    TR2")
             << QStringLiteral("SETB    ET2");
    } else if (q.timer == 2) {
        init << (q.core == Core::Stc1T ? QStringLiteral("ORL     AUXR,#04H       ; T2x12: 1T") : QStringLiteral("ANL     AUXR,#0FBH      ; 12T"))
             << QStringLiteral("MOV     T2L,#%1").arg(asmHex(reg(r, QStringLiteral("T2L"))))
             << QStringLiteral("MOV     T2H,#%1").arg(asmHex(reg(r, QStringLiteral("T2H"))))
             << QStringLiteral("ORL     AUXR,#10H       ; T2R: run") << QStringLiteral("ORL     IE2,#04H        ; ET2");
    } else {
        const unsigned bit = q.timer == 0 ? 0x80 : 0x40;
        if (isStc(q.core))
            init << (q.core == Core::Stc1T ? QStringLiteral("ORL     AUXR,#%1       ; T%2x12: 1T").arg(asmHex(bit), n)
                                           : QStringLiteral("ANL     AUXR,#%1       ; 12T").arg(asmHex(~bit & 0xFF)));
        init << QStringLiteral("ANL     TMOD,#%1").arg(asmHex(q.timer == 0 ? 0xF0 : 0x0F))
             << QStringLiteral("ORL     TMOD,#%1").arg(asmHex(reg(r, QStringLiteral("TMOD"))))
             << QStringLiteral("MOV     TH%1,#%2").arg(n, asmHex(reg(r, QStringLiteral("TH") + n)))
             << QStringLiteral("MOV     TL%1,#%2").arg(n, asmHex(reg(r, QStringLiteral("TL") + n)))
             << QStringLiteral("CLR     TF%1").arg(n) << QStringLiteral("SETB    TR%1").arg(n) << QStringLiteral("SETB    ET%1").arg(n);
    }
    return init << QStringLiteral("SETB    EA") << QStringLiteral("SJMP    $");
}

QStringList asmIsr(const TimerRequest &q, const TimerResult &r)
{
    const QString n = QString::number(q.timer);
    QStringList isr;
    if (q.timer == 2 && !isStc(q.core))
        isr << QStringLiteral("CLR     TF2");
    else if (compensated(q, r))
        isr << QStringLiteral("; %1").arg(compensationNote(StoppedCycles).replace(QStringLiteral("\n   "), QStringLiteral("\n        ; ")))
            << compensatedReload(q, r, false);
    else if (!r.autoReload)
        isr << QStringLiteral("MOV     TH%1,#%2").arg(n, asmHex(reg(r, QStringLiteral("TH") + n)))
            << QStringLiteral("MOV     TL%1,#%2").arg(n, asmHex(reg(r, QStringLiteral("TL") + n)));
    if (r.softwareCount > 1) {
        const ByteCount c = byteCount(r.softwareCount);
        isr << QStringLiteral("DJNZ    CNTL,T%1_END").arg(n) << QStringLiteral("DJNZ    CNTH,T%1_END").arg(n)
            << QStringLiteral("MOV     CNTL,#%1").arg(asmHex(c.low)) << QStringLiteral("MOV     CNTH,#%1").arg(asmHex(c.high));
    }
    return isr << QStringLiteral("; every %1").arg(asciiTime(q.interval));
}

QString asm8051(const TimerRequest &q, const TimerResult &r)
{
    const QString n = QString::number(q.timer);
    QString s = QStringLiteral("; %1\n").arg(headline(q, r, what8051(q))) + asmDeclarations(q, r);
    s += QStringLiteral("\n        ORG     0000H\n        LJMP    MAIN\n        ORG     %1\n        LJMP    T%2_ISR\n"
                        "        ORG     0080H\nMAIN:\n")
             .arg(asmHex(unsigned(vector8051(q) * 8 + 3)), n);
    for (const QString &l : asmInit(q, r))
        s += QStringLiteral("        ") + l + u'\n';
    s += QStringLiteral("\nT%1_ISR:\n").arg(n);
    for (const QString &l : asmIsr(q, r))
        s += QStringLiteral("        ") + l + u'\n';
    if (r.softwareCount > 1)
        s += QStringLiteral("T%1_END:\n").arg(n);
    return s + QStringLiteral("        RETI\n        END\n");
}

} // namespace

} // namespace timing
