// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The generated avr-gcc Timer0 and Timer2 code compiled for an ATmega328P
// and run in simavr: Timer1, free-running at the CPU clock, stamps each
// compare interrupt, and the four periods between five stamps take four of
// the periods the calculator states, to the clock. The CPU idles between interrupts, so each
// is taken the same number of cycles after its compare match. Timer1's own
// CTC code follows the same rule (OCR + 1 counts of the prescaled clock) and
// is checked by formula in the other tests.
#include "code.h"
#include "quantity.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace timing;

namespace {

constexpr char Harness[] = R"(
#include <avr/sleep.h>
static volatile uint16_t stamps[6];
static volatile uint8_t taken;
static void stamp(void)
{
    stamps[taken] = TCNT1;
    if (++taken == 6)
        TIMSK%1 = 0;
}
static void put(char c)
{
    while (!(UCSR0A & (1 << UDRE0)))
        ;
    UDR0 = c;
}
int main(void)
{
    UBRR0L = 8;
    UCSR0B = (1 << TXEN0);
    TCCR1A = 0;
    TCCR1B = (1 << CS10);
    timer%1_init();
    set_sleep_mode(SLEEP_MODE_IDLE);
    while (taken < 6)
        sleep_mode();
    uint32_t four = 0;
    for (uint8_t i = 2; i < 6; ++i)
        four += (uint16_t)(stamps[i] - stamps[i - 1]);
    char text[12];
    uint8_t n = 0;
    do {
        text[n++] = '0' + four %% 10;
        four /= 10;
    } while (four);
    put('P');
    while (n)
        put(text[--n]);
    put('\n');
    while (!(UCSR0A & (1 << TXC0)))
        ;
    cli();
    sleep_cpu();
    return 0;
}
)";

QString run(const QString &program, const QStringList &args, const QString &dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        return QStringLiteral("timed out");
    }
    return QString::fromUtf8(p.readAll());
}

} // namespace

class TestAvrSimulator : public QObject {
    Q_OBJECT
private slots:
    void compareInterrupts_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("interval");
        QTest::newRow("Timer0 16 MHz 1 ms, /64") << 0 << "16MHz" << "1ms";
        QTest::newRow("Timer0 16 MHz 100 us, /8") << 0 << "16MHz" << "100us";
        QTest::newRow("Timer0 8 MHz 3 ms in 1 ms steps") << 0 << "8MHz" << "3ms";
        QTest::newRow("Timer2 16 MHz 2 ms, its own /128") << 2 << "16MHz" << "2ms";
        QTest::newRow("Timer2 16 MHz 500 us, its own /32") << 2 << "16MHz" << "500us";
        QTest::newRow("Timer2 11.0592 MHz 1 ms, nearest count") << 2 << "11.0592MHz" << "1ms";
    }
    void compareInterrupts()
    {
        QFETCH(int, timer);
        QFETCH(QString, clock);
        QFETCH(QString, interval);
        const TimerRequest q{Core::Avr, timer, 0, *parseFrequency(clock).value, *parseTime(interval).value};
        const TimerResult r = computeTimer(q);
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        QVERIFY(r.periodClocks() < 65536); // each stamp difference fits Timer1
        QString code = timerCode(q, r, Dialect::Avr).text;
        const QString isr = QStringLiteral("ISR(TIMER%1_COMPA_vect)\n{\n").arg(timer);
        QVERIFY(code.contains(isr));
        code.replace(isr, isr + QStringLiteral("    stamp();\n"));
        const QString harness = QString::fromLatin1(Harness).replace(QStringLiteral("%1"), QString::number(timer)).replace(QStringLiteral("%%"), QStringLiteral("%"));
        // stamp() and the harness come before the code that calls them.
        const qsizetype isrAt = code.indexOf(isr);
        const QString source = code.left(isrAt) + harness.left(harness.indexOf(QLatin1String("static void put"))) +
                               code.mid(isrAt) + harness.mid(harness.indexOf(QLatin1String("static void put")));
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("t.c")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(source.toUtf8()) == source.toUtf8().size());
        f.close();
        const QString built = run(QStringLiteral(TOOLBOX_AVR_GCC),
                                  {QStringLiteral("-mmcu=atmega328p"), QStringLiteral("-Os"), QStringLiteral("-o"),
                                   QStringLiteral("t.elf"), QStringLiteral("t.c")},
                                  dir.path());
        QVERIFY2(QFile::exists(dir.filePath(QStringLiteral("t.elf"))), qPrintable(built + source));
        const QString out = run(QStringLiteral(TOOLBOX_SIMAVR),
                                {QStringLiteral("-m"), QStringLiteral("atmega328p"), QStringLiteral("-f"),
                                 QString::number(q.clock.toDouble(), 'f', 0), QStringLiteral("t.elf")},
                                dir.path());
        static const QRegularExpression four(QStringLiteral(R"(P(\d+))"));
        const QRegularExpressionMatch m = four.match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        QCOMPARE(m.captured(1).toLongLong(), 4 * r.periodClocks());
    }
};

QTEST_GUILESS_MAIN(TestAvrSimulator)
#include "tst_avrsim.moc"
