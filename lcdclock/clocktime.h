// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The time of day as the main window's clock shows it.
#include "clock.h"
#include "mclcd.h"

#include <QLocale>
#include <QTime>

#include <optional>

namespace platform {
class PictureBox;
}

namespace lcdclock {

// The system's time format with seconds: "H:mm:ss" where the locale keeps a
// 24-hour clock, otherwise its 12-hour form with the seconds added
// ("9:05:07 PM"), whose day period the clock draws as zeros.
QString timeOfDayText(QTime time, const QLocale &locale);

// How the clock reads the time: from its window's clock (the system's when
// none is given), in the system's format. Tests give a scripted clock and
// may set the locale.
struct TimeSource {
    const platform::Clock *clock = nullptr;
    QLocale locale = QLocale::system();
    QString text() const { return timeOfDayText((clock ? *clock : platform::systemClock()).timeOfDay(), locale); }
};

// One tick of the clock timer: creates the renderer on picture first if
// there is none yet, then shows the current time.
void showTimeOfDay(std::optional<mcLCD> &clock, platform::PictureBox *picture,
                   const TimeSource &source = {});

} // namespace lcdclock
