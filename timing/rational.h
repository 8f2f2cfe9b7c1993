// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// An exact fraction for clock ticks, times and frequencies: every reload and
// cycle count is worked out on these, so no rounding of a double creeps into
// a register value. Intermediate products use 128 bits; the values this
// program meets (clocks up to a few GHz, times up to hours, ticks below
// 2^62) fit in 64 bits once reduced.
#include <cstdint>
#include <numeric>

namespace timing {

struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1; // > 0, gcd(num, den) == 1

    constexpr Rational() = default;
    constexpr Rational(std::int64_t n) : num(n) {}
    constexpr Rational(__int128 n, __int128 d) { assign(n, d); }

    constexpr Rational operator*(const Rational &o) const { return {__int128(num) * o.num, __int128(den) * o.den}; }
    constexpr Rational operator/(const Rational &o) const { return {__int128(num) * o.den, __int128(den) * o.num}; }
    constexpr Rational operator+(const Rational &o) const
    {
        return {__int128(num) * o.den + __int128(o.num) * den, __int128(den) * o.den};
    }
    constexpr Rational operator-(const Rational &o) const
    {
        return {__int128(num) * o.den - __int128(o.num) * den, __int128(den) * o.den};
    }
    constexpr bool operator==(const Rational &o) const = default;
    constexpr bool operator<(const Rational &o) const { return __int128(num) * o.den < __int128(o.num) * den; }
    constexpr bool operator>(const Rational &o) const { return o < *this; }
    constexpr bool operator<=(const Rational &o) const { return !(o < *this); }

    constexpr bool isInteger() const { return den == 1; }
    constexpr Rational abs() const { return num < 0 ? Rational{-__int128(num), __int128(den)} : *this; }
    // The nearest integer, halves away from zero.
    constexpr std::int64_t rounded() const
    {
        const __int128 twice = 2 * __int128(num) + (num < 0 ? -den : den);
        return std::int64_t(twice / (2 * __int128(den)));
    }
    constexpr std::int64_t floor() const
    {
        const std::int64_t q = num / den;
        return (num % den != 0 && num < 0) ? q - 1 : q;
    }
    constexpr std::int64_t ceil() const { return -Rational{-__int128(num), __int128(den)}.floor(); }
    constexpr double toDouble() const { return double(num) / double(den); }

private:
    constexpr void assign(__int128 n, __int128 d)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        __int128 a = n < 0 ? -n : n;
        __int128 b = d;
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        if (a > 1) {
            n /= a;
            d /= a;
        }
        num = std::int64_t(n);
        den = std::int64_t(d == 0 ? 1 : d);
    }
};

// (value - wanted) / wanted in percent, as a double for display.
inline double errorPercent(const Rational &value, const Rational &wanted)
{
    return ((value - wanted) / wanted).toDouble() * 100.0;
}

} // namespace timing
