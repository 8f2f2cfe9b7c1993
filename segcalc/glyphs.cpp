#include "glyphs.h"

#include "numbers.h"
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
    QString dec;
    QString hex;
    for (int j = 0; j < 10; ++j) {
        SuJu(model, j);
        const unsigned b = BinToByte(model.GetBinCode());
        dec += QString::number(b) + u',';
        hex += QStringLiteral("0x") + platform::hexUpper(b) + u',';
    }
    return QStringLiteral("十进制: unsigned char code led[]={") + dec + QStringLiteral("};")
         + QStringLiteral("\r\n")
         + QStringLiteral("16进制: unsigned char code led[]={") + hex + QStringLiteral("};");
}

} // namespace segcalc
