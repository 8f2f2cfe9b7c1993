// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "clocktime.h"

namespace lcdclock {

namespace {

QString quoted(const QString &literal)
{
    QString q = literal;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

// The 12-hour format with its hour and day-period fields written out as
// literals, so the digits stay ASCII (the clock draws any other digit as 0)
// while the period reads as the locale has it. Adds the seconds after the
// minutes. Without its period field, 'h' would count 0..23.
QString twelveHourFormat(const QString &format, QTime time, const QString &period)
{
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    QString out;
    bool inQuote = false;
    bool haveSeconds = format.contains(QStringLiteral("ss"));
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            inQuote = !inQuote;
            out += c;
        } else if (!inQuote && (c == u'a' || c == u'A')) {
            if (i + 1 < format.size() && (format[i + 1] == u'p' || format[i + 1] == u'P'))
                ++i;
            out += quoted(period);
        } else if (!inQuote && c == u'h') {
            const bool padded = i + 1 < format.size() && format[i + 1] == u'h';
            if (padded)
                ++i;
            out += quoted(QString::number(hour12).rightJustified(padded ? 2 : 1, u'0'));
        } else if (!inQuote && !haveSeconds && format.mid(i, 2) == QStringLiteral("mm")) {
            out += QStringLiteral("mm:ss");
            haveSeconds = true;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool usesTwelveHours(const QString &format)
{
    bool inQuote = false;
    for (const QChar c : format) {
        if (c == u'\'')
            inQuote = !inQuote;
        else if (!inQuote && (c == u'a' || c == u'A'))
            return true;
    }
    return false;
}

} // namespace

QString timeOfDayText(QTime time, const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!usesTwelveHours(format))
        return time.toString(QStringLiteral("H:mm:ss"));
    const QString period = time.hour() < 12 ? locale.amText() : locale.pmText();
    return time.toString(twelveHourFormat(format, time, period));
}

void showTimeOfDay(std::optional<mcLCD> &clock, platform::PictureBox *picture,
                   const TimeSource &source)
{
    if (!clock) {
        clock.emplace();
        clock->NewLCD(picture);
    }
    clock->Caption(source.text());
}

} // namespace lcdclock
