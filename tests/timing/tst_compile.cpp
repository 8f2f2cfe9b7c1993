// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The generated code that the simulator test does not run still compiles
// without a warning: SDCC's baud-rate code and the STC variants with sdcc,
// the AVR timer and UART code with avr-gcc for an ATmega328P.
#include "code.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace timing;

Q_DECLARE_METATYPE(timing::Core)

namespace {

// Compiles the text with the program; returns its messages, empty when clean.
QString compileClean(const QString &program, const QStringList &args, const QString &text, const QString &file)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(file));
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) != text.toUtf8().size())
        return QStringLiteral("cannot write ") + f.fileName();
    f.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args + QStringList{file});
    if (!p.waitForFinished(60000))
        return QStringLiteral("timed out");
    const QString out = QString::fromUtf8(p.readAll());
    if (p.exitCode() != 0)
        return out.isEmpty() ? QStringLiteral("failed") : out;
    return out.contains(QLatin1String("warning"), Qt::CaseInsensitive) ? out : QString();
}

BaudRequest baud(Core core, int timer, int mode, qint64 clock, qint64 rate)
{
    BaudRequest q;
    q.core = core;
    q.timer = timer;
    q.mode = mode;
    q.clock = Rational{clock};
    q.baud = rate;
    return q;
}

} // namespace

class TestCompile : public QObject {
    Q_OBJECT
private slots:
    void sdcc_data()
    {
        QTest::addColumn<QString>("code");
        const auto timer = [](Core core, int t, int mode, qint64 ms) {
            const TimerRequest q{core, t, mode, Rational{11059200}, Rational{ms, 1000}};
            return timerCode(q, computeTimer(q), Dialect::Sdcc).text;
        };
        const auto uart = [](const BaudRequest &q) { return baudCode(q, computeBaud(q), Dialect::Sdcc).text; };
        QTest::newRow("timer STC 1T mode 0") << timer(Core::Stc1T, 0, 0, 1);
        QTest::newRow("timer STC 12T Timer 1 mode 1, split") << timer(Core::Stc12T, 1, 1, 1000);
        QTest::newRow("timer STC 1T Timer 2") << timer(Core::Stc1T, 2, 0, 5);
        QTest::newRow("uart T1 mode 2") << uart(baud(Core::Classic12T, 1, 2, 11059200, 9600));
        QTest::newRow("uart 8052 T2") << uart(baud(Core::Classic12T, 2, 2, 11059200, 19200));
        QTest::newRow("uart STC T1 16-bit") << uart(baud(Core::Stc1T, 1, 0, 22118400, 115200));
        QTest::newRow("uart STC T2") << uart(baud(Core::Stc1T, 2, 0, 22118400, 115200));
    }
    void sdcc()
    {
        QFETCH(QString, code);
        QVERIFY(!code.isEmpty());
        const QString messages = compileClean(QStringLiteral(TOOLBOX_SDCC), {QStringLiteral("-mmcs51"), QStringLiteral("-c")},
                                              code + QStringLiteral("\nvoid main(void)\n{\n}\n"), QStringLiteral("t.c"));
        QVERIFY2(messages.isEmpty(), qPrintable(messages + u'\n' + code));
    }

    void avr_data()
    {
        QTest::addColumn<QString>("code");
        for (int t = 0; t <= 2; ++t) {
            const TimerRequest q{Core::Avr, t, 0, Rational{16000000}, Rational{t == 1 ? 1000 : 3, 1000}};
            QTest::addRow("Timer%d", t) << timerCode(q, computeTimer(q), Dialect::Avr).text;
        }
        const TimerRequest split{Core::Avr, 0, 0, Rational{16000000}, Rational{1}};
        QTest::newRow("Timer0, 1 s split") << timerCode(split, computeTimer(split), Dialect::Avr).text;
        BaudRequest q = baud(Core::Avr, 1, 2, 16000000, 115200);
        q.u2x = true;
        QTest::newRow("uart U2X") << baudCode(q, computeBaud(q), Dialect::Avr).text;
    }
    void avr()
    {
        QFETCH(QString, code);
        QVERIFY(!code.isEmpty());
        const QString messages =
            compileClean(QStringLiteral(TOOLBOX_AVR_GCC),
                         {QStringLiteral("-mmcu=atmega328p"), QStringLiteral("-Os"), QStringLiteral("-Wall"),
                          QStringLiteral("-Wextra"), QStringLiteral("-c")},
                         code, QStringLiteral("t.c"));
        QVERIFY2(messages.isEmpty(), qPrintable(messages + u'\n' + code));
    }
};

QTEST_GUILESS_MAIN(TestCompile)
#include "tst_compile.moc"
