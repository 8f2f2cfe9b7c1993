// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "textout.h"

namespace checksum {

QString hexValue(std::uint64_t value, int digits)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

QString binaryValue(std::uint64_t value, int width)
{
    return QString::number(value, 2).rightJustified(width, u'0');
}

QString hexBytes(ByteSpan bytes)
{
    QString out;
    for (std::uint8_t b : bytes) {
        if (!out.isEmpty())
            out += u' ';
        out += QString::number(b, 16).toUpper().rightJustified(2, u'0');
    }
    return out;
}

QString orderName(ByteOrder order, bool chinese)
{
    if (order == ByteOrder::LowFirst)
        return chinese ? QStringLiteral("低字节在前") : QStringLiteral("low byte first");
    return chinese ? QStringLiteral("高字节在前") : QStringLiteral("high byte first");
}

QStringList valueLines(const Algorithm &a, std::uint64_t value, bool chinese)
{
    const int width = a.width();
    QStringList lines{a.name(), QStringLiteral("hex: ") + hexValue(value, checkBytes(width) * 2),
                      QStringLiteral("dec: ") + QString::number(value), QStringLiteral("bin: ") + binaryValue(value, width)};
    if (checkBytes(width) == 1) {
        lines << (chinese ? QStringLiteral("字节: ") : QStringLiteral("byte: ")) + hexBytes(checkBytesOf(a, value, a.wireOrder()));
        return lines;
    }
    for (ByteOrder o : {a.wireOrder(), a.wireOrder() == ByteOrder::LowFirst ? ByteOrder::HighFirst : ByteOrder::LowFirst}) {
        QString line = orderName(o, chinese) + QStringLiteral(": ") + hexBytes(checkBytesOf(a, value, o));
        if (o == a.wireOrder())
            line += chinese ? QStringLiteral(" (协议的顺序)") : QStringLiteral(" (as its protocol sends it)");
        lines << line;
    }
    return lines;
}

QString modelLine(const CrcModel &m)
{
    const CrcParams &p = m.params;
    const int digits = (p.width + 3) / 4;
    QString line = QStringLiteral("%1 width=%2 poly=%3 init=%4 refin=%5 refout=%6 xorout=%7 check=%8 residue=%9")
                       .arg(QLatin1StringView(m.name.data(), qsizetype(m.name.size())))
                       .arg(p.width)
                       .arg(hexValue(p.poly, digits), hexValue(p.init, digits), p.refin ? u"true" : u"false",
                            p.refout ? u"true" : u"false", hexValue(p.xorout, digits), hexValue(m.check, digits),
                            hexValue(m.residue, digits));
    if (!m.aliases.empty())
        line += QStringLiteral(" alias=") + QLatin1StringView(m.aliases.data(), qsizetype(m.aliases.size()));
    return line;
}

QString matchLine(const Match &m, bool chinese)
{
    QString line = m.algorithm.name() + QStringLiteral(", ") + orderName(m.order, chinese);
    if (m.ambiguous)
        line += chinese ? QStringLiteral(" (init 与 xorout 不唯一: 需要长度不同的帧)")
                        : QStringLiteral(" (init and xorout not unique: frames of other lengths tell them apart)");
    return line;
}

} // namespace checksum
