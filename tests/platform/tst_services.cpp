// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The clock and the bell as tests replace them: a scripted clock steers what
// the random source stirs in, a recording service takes the beeps, and both
// give way to the system's again when they go.
#include "beep.h"
#include "clock.h"
#include "randomsource.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"

#include <QtTest>

namespace {
// The first draws after a stir at the given steady count.
QList<double> drawsAfterStir(std::uint64_t nanos)
{
    ScriptedClock clock(QTime(), nanos);
    platform::SystemRandom random(99);
    random.stirClock();
    return {random.next(), random.next(), random.next()};
}
} // namespace

class TestServices : public QObject {
    Q_OBJECT
private slots:
    void scriptedClockIsInForceWhileItLives()
    {
        {
            ScriptedClock clock(QTime(9, 5, 7), 1234);
            QCOMPARE(platform::clock().timeOfDay(), QTime(9, 5, 7));
            QCOMPARE(platform::clock().steadyNanos(), std::uint64_t(1234));
            clock.setTime(QTime(23, 59, 59));
            QCOMPARE(platform::clock().timeOfDay(), QTime(23, 59, 59));
        }
        // The system's clock again: its steady count goes on and never back.
        const std::uint64_t first = platform::clock().steadyNanos();
        QVERIFY(first != 1234);
        QVERIFY(platform::clock().steadyNanos() >= first);
        QVERIFY(platform::clock().timeOfDay().isValid());
    }

    void stirringReadsTheClockInForce()
    {
        QCOMPARE(drawsAfterStir(42), drawsAfterStir(42));
        QVERIFY(drawsAfterStir(42) != drawsAfterStir(43));
        // A stir goes on from the state: it does not reseed from the time alone.
        ScriptedClock clock(QTime(), 42);
        platform::SystemRandom a(1), b(2);
        a.stirClock();
        b.stirClock();
        QVERIFY(a.next() != b.next());
    }

    void beepsGoToTheServiceInForce()
    {
        {
            RecordingBeeps beeps;
            platform::beep();
            platform::beep();
            QCOMPARE(beeps.count, 2);
            QCOMPARE(&platform::beeps(), static_cast<platform::BeepService *>(&beeps));
        }
        QVERIFY(dynamic_cast<RecordingBeeps *>(&platform::beeps()) == nullptr);
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
