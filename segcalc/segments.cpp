// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segments.h"

#include "numbers.h"

namespace segcalc {

SegmentModel::SegmentModel()
{
    for (int k = 0; k < SegmentCount; ++k)
        line_[k] = k;
}

bool SegmentModel::assignLine(int segment, const QString &answer)
{
    if (answer.size() > 1 || !platform::isNumeric(answer))
        return false;
    const double v = platform::leadingValue(answer);
    if (v > 7 || v < 0)
        return false;
    const int newLine = static_cast<int>(v);
    const int old = line_[segment];
    line_[segment] = newLine;
    for (int j = 0; j < SegmentCount; ++j) {
        if (j != segment && line_[j] == newLine) {
            line_[j] = old;
            break;
        }
    }
    return true;
}

QString SegmentModel::GetBinCode() const
{
    std::array<QChar, SegmentCount> bits{};
    bits.fill(u'0');
    const bool anode = polarity_ == Polarity::CommonAnode;
    for (int k = 0; k < SegmentCount; ++k)
        bits[line_[k]] = lit_[k] != anode ? u'1' : u'0';
    QString out;
    for (int n = SegmentCount - 1; n >= 0; --n)
        out += bits[n];
    return out;
}

QString SegmentModel::codeText() const
{
    const QString bin = GetBinCode();
    const unsigned byte = BinToByte(bin);
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("/*  ") + codeTitle_ + crlf
         + QStringLiteral("二进制: ") + bin + crlf
         + QStringLiteral("十进制: ") + QString::number(byte) + crlf
         + QStringLiteral("16进制: 0x") + platform::hexUpper(byte) + crlf
         + QStringLiteral("*/");
}

std::uint8_t BinToByte(const QString &bits)
{
    const QString t = bits.trimmed();
    if (t.size() > 8)
        return 0;
    unsigned sum = 0;
    unsigned weight = 1;
    for (qsizetype i = t.size() - 1; i >= 0; --i, weight *= 2)
        sum += static_cast<unsigned>(t[i].digitValue() > 0 ? t[i].digitValue() : 0) * weight;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

} // namespace segcalc
