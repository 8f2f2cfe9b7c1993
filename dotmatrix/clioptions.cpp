// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "clioptions.h"

#include <QFile>
#include <QRegularExpression>

namespace dotmatrix::cli {

using platform::cli::Fault;
using platform::cli::quote;
using platform::cli::tr;

int number(Args &args, const QString &name, int least, int most, int fallback)
{
    const std::optional<QString> v = args.value(name);
    if (!v)
        return fallback;
    bool ok = false;
    const int n = v->toInt(&ok);
    if (!ok || n < least || n > most)
        throw Fault{tr(u"%1 应为 %2～%3 的整数: %4", u"%1 takes a whole number from %2 to %3: %4")
                        .arg(name).arg(least).arg(most).arg(quote(*v))};
    return n;
}

std::optional<QSize> cell(Args &args, int most)
{
    const std::optional<QString> v = args.value(QStringLiteral("--cell"));
    if (!v)
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[xX×*](\\d{1,5})$"));
    const QRegularExpressionMatch m = form.match(*v);
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > most || h > most)
        throw Fault{tr(u"--cell 应为 宽x高，每边 1～%1: %2", u"--cell takes WIDTHxHEIGHT, each from 1 to %1: %2")
                        .arg(most).arg(quote(*v))};
    return QSize(w, h);
}

const Preset *presetOption(Args &args)
{
    const std::optional<QString> key = args.value(QStringLiteral("--preset"));
    if (!key)
        return nullptr;
    if (const Preset *p = preset(*key))
        return p;
    throw Fault{tr(u"不认识的预设: %1（可用: %2）", u"unknown preset: %1 (known: %2)").arg(quote(*key), keysOf(Presets).join(u' '))};
}

namespace {
// The value of --NAME, one of `choices`.
template <typename Choices>
std::optional<QString> choice(Args &args, const QString &name, const Choices &choices)
{
    const std::optional<QString> v = args.value(name);
    if (!v)
        return std::nullopt;
    const QStringList keys = keysOf(choices);
    if (!keys.contains(*v))
        throw Fault{tr(u"%1 不认识 %2（可用: %3）", u"%1 does not know %2 (known: %3)").arg(name, quote(*v), keys.join(u' '))};
    return v;
}
struct Key {
    const char *key;
};
constexpr std::array<Key, 2> BitKeys{{{"msb"}, {"lsb"}}};
constexpr std::array<Key, 2> LitKeys{{{"1"}, {"0"}}};
} // namespace

Layout layoutOptions(Args &args, const Preset *preset)
{
    Layout l = preset ? preset->layout : Layout{};
    if (const auto v = choice(args, QStringLiteral("--layout"), ScanNames))
        l.scan = *fromKey(ScanNames, *v);
    if (const auto v = choice(args, QStringLiteral("--bits"), BitKeys))
        l.bits = *v == QLatin1String("msb") ? BitOrder::MsbFirst : BitOrder::LsbFirst;
    if (const auto v = choice(args, QStringLiteral("--lit"), LitKeys))
        l.polarity = *v == QLatin1String("1") ? Polarity::LitIsOne : Polarity::LitIsZero;
    l.bottomUp = args.flag(QStringLiteral("--bottom-up")) || l.bottomUp;
    l.rightToLeft = args.flag(QStringLiteral("--right-to-left")) || l.rightToLeft;
    return l;
}

WriteOptions writeOptions(Args &args, const QString &name)
{
    WriteOptions o;
    if (const auto v = choice(args, QStringLiteral("--format"), FormatNames))
        o.format = *fromKey(FormatNames, *v);
    if (const auto v = choice(args, QStringLiteral("--index"), IndexNames))
        o.index = *fromKey(IndexNames, *v);
    o.name = args.value(QStringLiteral("--name")).value_or(name);
    if (!isIdentifier(o.name))
        throw Fault{tr(u"--name 应为 C 标识符: %1", u"--name takes a C identifier: %1").arg(quote(o.name))};
    return o;
}

QByteArray readFile(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw Fault{tr(u"无法读取 %1: %2", u"cannot read %1: %2").arg(quote(name), f.errorString())};
    return f.readAll();
}

void deliver(Streams &io, const std::optional<QString> &file, const QByteArray &bytes, bool text)
{
    if (!file) {
        if (text)
            io.out << QString::fromUtf8(bytes);
        else
            platform::cli::writeBytes(io, bytes);
        return;
    }
    QFile f(*file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw platform::cli::WriteError{*file, f.errorString()};
    f.close();
    if (f.error() != QFileDevice::NoError)
        throw platform::cli::WriteError{*file, f.errorString()};
}

} // namespace dotmatrix::cli
