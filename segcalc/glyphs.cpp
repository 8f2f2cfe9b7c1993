// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "glyphs.h"

#include "dialects.h"
#include "segments.h"

namespace segcalc {

namespace {
void applyMask(SegmentModel &model, std::uint8_t mask)
{
    for (int k = 0; k < 7; ++k)
        model.setLit(k, (mask >> k) & 1);
}
} // namespace

void SuJu(SegmentModel &model, int i)
{
    if (i < 0 || i >= int(DigitMasks.size()))
        return;
    applyMask(model, DigitMasks[i]);
}

void ZiMu(SegmentModel &model, int i)
{
    if (i < 0 || i >= int(Letters.size()))
        return;
    applyMask(model, Letters[i].mask);
    QString title = QString::fromUtf16(Letters[i].title);
    if (model.isLit(DecimalPoint))
        title += u'.';
    model.setCodeTitle(title);
}

QString digitListText(int i)
{
    return QStringLiteral("数字:") + QString::number(i);
}

QString autoTable(SegmentModel &model)
{
    std::array<std::uint8_t, 10> bytes{};
    for (int j = 0; j < 10; ++j) {
        SuJu(model, j);
        bytes[j] = BinToByte(model.GetBinCode());
    }
    return tableLines(bytes, QStringLiteral("\r\n"));
}

} // namespace segcalc
