// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "numbers.h"

#include <cmath>
#include <limits>

namespace platform {

double roundHalfEven(double v)
{
    return std::nearbyint(v); // the default floating-point mode rounds to even
}

int16_t toInt16(double v)
{
    const double r = roundHalfEven(v);
    if (std::isnan(r))
        return 0;
    if (r >= std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (r <= std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Length of the longest numeric prefix of text starting at pos, or 0.
qsizetype numberLength(QStringView text, qsizetype pos)
{
    qsizetype i = pos;
    const auto digitsAt = [&](qsizetype p) {
        qsizetype n = 0;
        while (p + n < text.size() && text[p + n].isDigit() && text[p + n].unicode() < 128)
            ++n;
        return n;
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype intDigits = digitsAt(i);
    i += intDigits;
    qsizetype fracDigits = 0;
    if (i < text.size() && text[i] == u'.') {
        fracDigits = digitsAt(i + 1);
        if (intDigits + fracDigits > 0)
            i += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expDigits = digitsAt(j);
        if (expDigits > 0)
            i = j + expDigits;
    }
    return i - pos;
}

qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

} // namespace

double leadingValue(QStringView text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype len = numberLength(text, start);
    if (len == 0)
        return 0;
    bool ok = false;
    const double v = text.mid(start, len).toString().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

bool isNumeric(QStringView text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype len = numberLength(text, start);
    return len > 0 && skipBlanks(text, start + len) == text.size();
}

bool isHexNumber(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex)
            return false;
    }
    return true;
}

QString hexUpper(unsigned value)
{
    return QString::number(value, 16).toUpper();
}

QString decimal(long long value)
{
    return QString::number(value);
}

} // namespace platform
