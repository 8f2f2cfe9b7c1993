// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The program's services: a random source stirs in the clock it was given,
// so a scripted clock reproduces its draws, and the program's one set is
// the system's own.
#include "randomsource.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "services.h"

#include <QtTest>

namespace {
// The first draws after a stir at the given steady count.
QList<double> drawsAfterStir(std::uint64_t nanos)
{
    ScriptedClock clock(QTime(), nanos);
    platform::SystemRandom random(clock, 99);
    random.stirClock();
    return {random.next(), random.next(), random.next()};
}
} // namespace

class TestServices : public QObject {
    Q_OBJECT
private slots:
    void stirringReadsTheClockItWasGiven()
    {
        QCOMPARE(drawsAfterStir(42), drawsAfterStir(42));
        QVERIFY(drawsAfterStir(42) != drawsAfterStir(43));
        // A stir goes on from the state: it does not reseed from the time alone.
        ScriptedClock clock(QTime(), 42);
        platform::SystemRandom a(clock, 1), b(clock, 2);
        a.stirClock();
        b.stirClock();
        QVERIFY(a.next() != b.next());
    }

    // Scripted services made by a test never become the program's.
    void systemServicesAreTheSystems()
    {
        ScriptedClock clock(QTime(9, 5, 7), 1234);
        RecordingBeeps beeps;
        platform::Services &real = platform::systemServices();
        QVERIFY(&real == &platform::systemServices());
        QVERIFY(&real.clock == &platform::systemClock());
        QVERIFY(&real.beep == &platform::systemBell());
        QVERIFY(&real.dialogs == &platform::realDialogs());
        const std::uint64_t first = real.clock.steadyNanos();
        QVERIFY(first != 1234);
        QVERIFY(real.clock.steadyNanos() >= first);
        QVERIFY(real.clock.timeOfDay().isValid());
        const double draw = real.random.next();
        QVERIFY(draw >= 0 && draw < 1);
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
