// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "clocktime.h"
#include "picturebox.h"
#include "scriptedclock.h"

#include <QtTest>

class TestClockTime : public QObject {
    Q_OBJECT
private slots:
    void timeText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("24-hour, morning without a leading zero") << "de_DE" << QTime(9, 5, 7) << "9:05:07";
        QTest::newRow("24-hour, evening") << "zh_CN" << QTime(21, 5, 7) << "21:05:07";
        QTest::newRow("24-hour, midnight") << "en_GB" << QTime(0, 0, 0) << "0:00:00";
        QTest::newRow("24-hour with a dot in its own format") << "fi_FI" << QTime(21, 5, 7) << "21:05:07";
        QTest::newRow("12-hour, evening") << "en_US" << QTime(21, 5, 7) << "9:05:07 PM";
        QTest::newRow("12-hour, noon") << "en_US" << QTime(12, 0, 59) << "12:00:59 PM";
        QTest::newRow("12-hour, after midnight") << "en_US" << QTime(0, 30, 0) << "12:30:00 AM";
        QTest::newRow("12-hour with the period first") << "ko_KR" << QTime(21, 5, 7) << "오후 9:05:07";
        QTest::newRow("12-hour keeps ASCII digits") << "ar_EG" << QTime(9, 5, 7)
                                                    << QStringLiteral("9:05:07 ") + QLocale("ar_EG").amText();
    }
    void timeText()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QTEST(lcdclock::timeOfDayText(time, QLocale(locale)), "text");
    }

    // The clock timer creates the renderer on its first tick and draws the
    // injected time as a caption would.
    void tickCreatesTheRendererAndDraws()
    {
        platform::PictureBox picture;
        picture.resize(113, 25);
        picture.setBackColor(Qt::black);
        picture.setForeColor(Qt::green);
        std::optional<mcLCD> clock;
        ScriptedClock now(QTime(12, 34, 56));
        const lcdclock::TimeSource source{.clock = &now, .locale = QLocale(QStringLiteral("de_DE"))};
        lcdclock::showTimeOfDay(clock, &picture, source);
        QVERIFY(clock.has_value());

        platform::PictureBox reference;
        reference.resize(113, 25);
        reference.setBackColor(Qt::black);
        reference.setForeColor(Qt::green);
        mcLCD lcd;
        lcd.NewLCD(&reference);
        lcd.Caption(QStringLiteral("12:34:56"));
        QCOMPARE(picture.image(), reference.image());

        now.setTime(QTime(12, 34, 57));
        lcdclock::showTimeOfDay(clock, &picture, source);
        QVERIFY(picture.image() != reference.image());
    }
};

QTEST_MAIN(TestClockTime)
#include "tst_clocktime.moc"
