#pragma once
// The time of day as the main window's clock shows it.
#include "mclcd.h"

#include <QLocale>
#include <QTime>

#include <functional>
#include <optional>

namespace platform {
class PictureBox;
}

namespace lcdclock {

// The system's time format with seconds: "H:mm:ss" where the locale keeps a
// 24-hour clock, otherwise its 12-hour form with the seconds added
// ("9:05:07 PM"), whose day period the clock draws as zeros.
QString timeOfDayText(QTime time, const QLocale &locale);

// Where the clock reads the time; tests set both.
struct TimeSource {
    std::function<QTime()> now = [] { return QTime::currentTime(); };
    QLocale locale = QLocale::system();
    QString text() const { return timeOfDayText(now(), locale); }
};

// One tick of the clock timer: creates the renderer on picture first if
// there is none yet, then shows the current time.
void showTimeOfDay(std::optional<mcLCD> &clock, platform::PictureBox *picture,
                   const TimeSource &source = {});

} // namespace lcdclock
