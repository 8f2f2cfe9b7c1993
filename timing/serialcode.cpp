// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "code.h"

#include "quantity.h"

#include <QStringList>

namespace timing {

using detail::asmHex;
using detail::cHex;

namespace {

unsigned reg(const BaudResult &r, const QString &name)
{
    const Register *found = findRegister(r.registers, name);
    return found ? found->value : 0;
}

QString plainPercent(double p)
{
    return percentText(p).replace(u'−', u'-');
}

QString baudHeadline(const BaudRequest &q, const BaudResult &r)
{
    return QStringLiteral("UART %1 baud, 8 data bits, no parity, 1 stop bit: %2, %3 %4 clock, real %5 baud, error %6")
        .arg(q.baud)
        .arg(generatorText(q).en, coreKey(q.core), frequencyText(q.clock), QString::number(r.actual.toDouble(), 'f', 1),
             plainPercent(r.errorPercent));
}

QString lines(const QStringList &body, const QString &pad = QStringLiteral("    "))
{
    QString s;
    for (const QString &l : body)
        s += pad + l + u'\n';
    return s;
}

QStringList c8051Init(const BaudRequest &q, const BaudResult &r)
{
    QStringList s{QStringLiteral("SCON = 0x50;         /* mode 1, receiver on */")};
    const bool oneT = q.core == Core::Stc1T;
    if (findRegister(r.registers, QStringLiteral("RCAP2H")))
        return s << QStringLiteral("RCAP2H = %1;").arg(cHex(reg(r, QStringLiteral("RCAP2H"))))
                 << QStringLiteral("RCAP2L = %1;").arg(cHex(reg(r, QStringLiteral("RCAP2L"))))
                 << QStringLiteral("TH2 = RCAP2H;") << QStringLiteral("TL2 = RCAP2L;")
                 << QStringLiteral("T2CON = 0x34;        /* RCLK, TCLK, TR2 */");
    if (findRegister(r.registers, QStringLiteral("T2H")))
        return s << QStringLiteral("T2L = %1;").arg(cHex(reg(r, QStringLiteral("T2L"))))
                 << QStringLiteral("T2H = %1;").arg(cHex(reg(r, QStringLiteral("T2H"))))
                 << (oneT ? QStringLiteral("AUXR |= 0x15;        /* T2R, T2x12 (1T), S1ST2: UART1 on Timer 2 */")
                          : QStringLiteral("AUXR = (AUXR & ~0x04) | 0x11;   /* T2R, 12T, S1ST2 */"));
    if (isStc(q.core))
        s << (oneT ? QStringLiteral("AUXR = (AUXR | 0x40) & ~0x01;   /* T1x12 (1T), UART1 on Timer 1 */")
                   : QStringLiteral("AUXR &= ~0x41;       /* 12T, UART1 on Timer 1 */"));
    s << QStringLiteral("TMOD = (TMOD & 0x0F) | %1;").arg(cHex(reg(r, QStringLiteral("TMOD"))))
      << QStringLiteral("TH1 = %1;").arg(cHex(reg(r, QStringLiteral("TH1"))))
      << QStringLiteral("TL1 = %1;").arg(cHex(reg(r, QStringLiteral("TL1"))));
    if (findRegister(r.registers, QStringLiteral("PCON")))
        s << (q.smod ? QStringLiteral("PCON |= 0x80;        /* SMOD = 1 */") : QStringLiteral("PCON &= 0x7F;        /* SMOD = 0 */"));
    return s << QStringLiteral("TR1 = 1;");
}

QString c8051Baud(const BaudRequest &q, const BaudResult &r, bool sdcc)
{
    const bool t2of8052 = findRegister(r.registers, QStringLiteral("RCAP2H")) != nullptr;
    QString s = QStringLiteral("/* %1 */\n").arg(baudHeadline(q, r));
    s += sdcc ? (t2of8052 ? QStringLiteral("#include <8052.h>\n") : QStringLiteral("#include <8051.h>\n"))
              : (t2of8052 ? QStringLiteral("#include <reg52.h>\n") : QStringLiteral("#include <reg51.h>\n"));
    auto sfr = [&](const char *name, unsigned address) {
        return sdcc ? QStringLiteral("__sfr __at(%1) %2;\n").arg(cHex(address), QLatin1String(name))
                    : QStringLiteral("sfr %1 = %2;\n").arg(QLatin1String(name), cHex(address));
    };
    if (isStc(q.core))
        s += sfr("AUXR", 0x8E);
    if (findRegister(r.registers, QStringLiteral("T2H")))
        s += sfr("T2H", 0xD6) + sfr("T2L", 0xD7);
    s += QStringLiteral("\nvoid uart_init(void)\n{\n") + lines(c8051Init(q, r)) + QStringLiteral("}\n\n");
    return s + QStringLiteral("void uart_putc(char c)\n{\n    SBUF = c;\n    while (!TI)\n        ;\n    TI = 0;\n}\n");
}

QString asmBaud(const BaudRequest &q, const BaudResult &r)
{
    QString s = QStringLiteral("; %1\n").arg(baudHeadline(q, r));
    QStringList init;
    for (QString l : c8051Init(q, r)) {
        // "NAME = value;" and "NAME op= value;" become MOV, ORL, ANL.
        l = l.section(QStringLiteral("/*"), 0, 0).trimmed();
        l.chop(1);
        const QString name = l.section(u' ', 0, 0);
        const QString op = l.section(u' ', 1, 1);
        if (l.startsWith(QLatin1String("TMOD")))
            init << QStringLiteral("ANL     TMOD,#0FH") << QStringLiteral("ORL     TMOD,#%1").arg(asmHex(reg(r, QStringLiteral("TMOD"))));
        else if (name == QLatin1String("TR1"))
            init << QStringLiteral("SETB    TR1");
        else if (name == QLatin1String("AUXR"))
            init << QStringLiteral("MOV     AUXR,#%1").arg(asmHex(reg(r, QStringLiteral("AUXR"))));
        else if (name == QLatin1String("PCON"))
            init << (q.smod ? QStringLiteral("ORL     PCON,#80H") : QStringLiteral("ANL     PCON,#7FH"));
        else if (op == u"=" && l.section(u' ', 2).startsWith(QLatin1String("0x")))
            init << QStringLiteral("MOV     %1,#%2").arg(name, asmHex(reg(r, name)));
        else if (op == u"=")
            init << QStringLiteral("MOV     %1,%2").arg(name, l.section(u' ', 2));
    }
    if (isStc(q.core))
        s += QStringLiteral("AUXR    DATA    8EH\n");
    if (findRegister(r.registers, QStringLiteral("T2H")))
        s += QStringLiteral("T2H     DATA    0D6H\nT2L     DATA    0D7H\n");
    if (findRegister(r.registers, QStringLiteral("RCAP2H")))
        s += QStringLiteral("T2CON   DATA    0C8H\nRCAP2L  DATA    0CAH\nRCAP2H  DATA    0CBH\nTL2     DATA    0CCH\nTH2     DATA    0CDH\n");
    s += QStringLiteral("\nUART_INIT:\n") + lines(init, QStringLiteral("        ")) + QStringLiteral("        RET\n\n");
    return s + QStringLiteral("; A: the byte to send\nUART_PUTC:\n        MOV     SBUF,A\n        JNB     TI,$\n        CLR     TI\n        RET\n");
}

QString avrBaud(const BaudRequest &q, const BaudResult &r)
{
    QString s = QStringLiteral("/* %1 */\n/* Register names of the ATmega48/88/168/328 family. */\n"
                               "#include <avr/io.h>\n\nvoid uart_init(void)\n{\n")
                    .arg(baudHeadline(q, r));
    const QStringList init{QStringLiteral("UBRR0H = %1;").arg(reg(r, QStringLiteral("UBRR0H"))),
                           QStringLiteral("UBRR0L = %1;").arg(reg(r, QStringLiteral("UBRR0L"))),
                           q.u2x ? QStringLiteral("UCSR0A = (1 << U2X0);") : QStringLiteral("UCSR0A = 0;"),
                           QStringLiteral("UCSR0B = (1 << RXEN0) | (1 << TXEN0);"),
                           QStringLiteral("UCSR0C = (1 << UCSZ01) | (1 << UCSZ00);   /* 8N1 */")};
    s += lines(init) + QStringLiteral("}\n\n");
    return s + QStringLiteral("void uart_putc(char c)\n{\n    while (!(UCSR0A & (1 << UDRE0)))\n        ;\n    UDR0 = c;\n}\n");
}

QString stm32Baud(const BaudRequest &q, const BaudResult &r)
{
    QString s = QStringLiteral("/* %1 */\n/* The clock above is USART1's kernel clock (PCLK2 on F1/F4). */\n").arg(baudHeadline(q, r));
    QStringList init{QStringLiteral("RCC->APB2ENR |= RCC_APB2ENR_USART1EN;"),
                     QStringLiteral("USART1->BRR = %1;").arg(cHex(reg(r, QStringLiteral("BRR")), 16))};
    init << (q.over8 ? QStringLiteral("USART1->CR1 = USART_CR1_OVER8 | USART_CR1_TE | USART_CR1_RE | USART_CR1_UE;")
                     : QStringLiteral("USART1->CR1 = USART_CR1_TE | USART_CR1_RE | USART_CR1_UE;"));
    s += QStringLiteral("\nvoid uart_init(void)\n{\n") + lines(init) + QStringLiteral("}\n\n");
    return s + QStringLiteral("void uart_putc(char c)\n{\n    while (!(USART1->SR & USART_SR_TXE))\n        ;\n    USART1->DR = c;\n}\n");
}

} // namespace

Code baudCode(const BaudRequest &q, const BaudResult &r, Dialect d)
{
    if (!r.ok())
        return {r.fault, {}};
    if (Reason no = detail::misfit(d, q.core); !no.isEmpty())
        return {no, {}};
    switch (d) {
    case Dialect::Keil: return {{}, c8051Baud(q, r, false)};
    case Dialect::Sdcc: return {{}, c8051Baud(q, r, true)};
    case Dialect::Asm: return {{}, asmBaud(q, r)};
    case Dialect::Avr: return {{}, avrBaud(q, r)};
    case Dialect::Stm32: return {{}, stm32Baud(q, r)};
    }
    return {};
}

} // namespace timing
