// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segdrivers.h"
#include "segfonts.h"
#include "segtext.h"
#include "userglyphs.h"

#include <QtTest>

using namespace segcalc;

namespace {

QString hexWords(const std::vector<std::uint32_t> &words, int digits)
{
    QStringList out;
    for (std::uint32_t w : words)
        out << QStringLiteral("%1").arg(w, digits, 16, QLatin1Char('0')).toUpper();
    return out.join(u' ');
}

// The words a text becomes on a module of `count` digits wired in `order`.
QString send(const char16_t *preset, DigitKind kind, const QString &text, int count, const QString &order = {})
{
    const DriverPreset *p = driverPreset(preset, kind);
    const TextLayout layout = layoutText(text, textSet(kind), count, Align::Left);
    std::vector<int> wire;
    if (!order.isEmpty())
        wire = *parseOrder(order, count);
    return hexWords(wireWords(*p, layout.digits, wire).words, p->wordBits / 4);
}

} // namespace

Q_DECLARE_METATYPE(segcalc::DigitKind)

class TestSegDrivers : public QObject {
    Q_OBJECT
private slots:
    // Datasheet and library answers for the chips' own bit orders.
    void knownAnswers_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<DigitKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("words");
        const auto seven = DigitKind::Seven;
        QTest::newRow("TM1637 0") << "tm1637" << seven << "0" << 1 << "" << "3F";
        QTest::newRow("TM1637 12.34 merges the point") << "tm1637" << seven << "12.34" << 4 << "" << "06 DB 4F 66";
        QTest::newRow("TM1637 1.2.3.4 on four digits") << "tm1637" << seven << "1.2.3.4." << 4 << "" << "86 DB CF E6";
        QTest::newRow("TM1637 a point alone takes a digit") << "tm1637" << seven << ".5" << 2 << "" << "80 6D";
        QTest::newRow("six digits wired 2-1-0-5-4-3") << "tm1637" << seven << "123456" << 6 << "210543"
                                                      << "4F 5B 06 7D 6D 66";
        QTest::newRow("MAX7219 no-decode 0") << "max7219" << seven << "0" << 1 << "" << "7E";
        QTest::newRow("MAX7219 no-decode 7.") << "max7219" << seven << "7." << 1 << "" << "F0";
        QTest::newRow("MAX7219 Code B") << "max7219-codeb" << seven << "09-E.HLP " << 8 << "" << "00 09 0A 8B 0C 0D 0E 0F";
        QTest::newRow("HT16K33 14-segment 0 and its point") << "ht16k33" << DigitKind::Fourteen << "00." << 2 << ""
                                                            << "0C3F 4C3F";
        QTest::newRow("HT16K33 14-segment HELLO") << "ht16k33" << DigitKind::Fourteen << "HELLO" << 5 << ""
                                                  << "00F6 0079 0038 0038 003F";
        QTest::newRow("74LS47 BCD") << "74ls47" << seven << "0123456789" << 10 << "" << "00 01 02 03 04 05 06 07 08 09";
        // One register a segment (a … g, point), one bit a digit: digit 1 in bit 0.
        QTest::newRow("TM1638 common anode, 0123 transposed") << "tm1638-ca" << seven << "0123" << 4 << ""
                                                              << "0D 0F 0B 0D 05 01 0C 00";
        QTest::newRow("TM1638 common anode, wire order moves the bits") << "tm1638-ca" << seven << "0123" << 4 << "3210"
                                                                        << "0B 0F 0D 0B 0A 08 03 00";
    }
    void knownAnswers()
    {
        QFETCH(QString, preset);
        QFETCH(DigitKind, kind);
        QFETCH(QString, text);
        QFETCH(int, digits);
        QFETCH(QString, order);
        QFETCH(QString, words);
        QCOMPARE(send(reinterpret_cast<const char16_t *>(preset.utf16()), kind, text, digits, order), words);
    }

    // What a BCD decoder shows for each input, 10 to 15 included.
    void bcdDecodersShowTheirFont()
    {
        const DriverPreset &ls47 = *driverPreset(u"74ls47");
        QCOMPARE(describeGlyph(DigitKind::Seven, decodeWord(ls47, 6)), QStringLiteral("b"));   // 6 without its tail
        QCOMPARE(describeGlyph(DigitKind::Seven, decodeWord(ls47, 12)), QStringLiteral("b f g"));
        QCOMPARE(describeGlyph(DigitKind::Seven, decodeWord(ls47, 15)), QStringLiteral("blank"));
        const DriverPreset &cd4511 = *driverPreset(u"cd4511");
        for (std::uint32_t v = 10; v < 16; ++v)
            QCOMPARE(decodeWord(cd4511, v), Mask(0));
        QVERIFY(!encodeWord(cd4511, seven("a b c e f g")).has_value()); // no A on a BCD decoder
    }

    // Every preset's table of its text set reads back to the same glyphs.
    void everyPresetReadsBack()
    {
        for (const DriverPreset &p : driverPresets()) {
            for (const bool anode : {false, true}) {
                for (const FontGlyph &g : textSet(p.kind).glyphs) {
                    for (const Mask m : {g.mask, g.mask | shape(p.kind).point()}) {
                        const std::optional<std::uint32_t> w = encodeWord(p, m, anode);
                        if (!w)
                            continue; // a decoder's font lacks it
                        // A decoder shows the glyph itself, or its own form of the character.
                        const bool same = decodeWord(p, *w, anode) == m
                                       || describeWord(p, *w, anode) == describeGlyph(p.kind, m);
                        QVERIFY2(same, qPrintable(QString::fromUtf16(p.key.data(), qsizetype(p.key.size()))));
                        if (p.encoding != Encoding::Decoded)
                            QCOMPARE(decodeWord(p, *w, anode), m);
                        QCOMPARE(encodeWord(p, decodeWord(p, *w, anode), anode), w);
                    }
                }
            }
        }
    }

    // A byte names one glyph: no two glyphs of a set look the same unless
    // the set says so.
    void glyphsOfASetAreDistinct()
    {
        for (const GlyphSet &set : glyphSets()) {
            for (std::size_t i = 0; i < set.glyphs.size(); ++i) {
                for (std::size_t j = i + 1; j < set.glyphs.size(); ++j) {
                    const FontGlyph &a = set.glyphs[i];
                    const FontGlyph &b = set.glyphs[j];
                    QVERIFY2(a.ch != b.ch, qPrintable(QString::fromUcs4(&a.ch, 1)));
                    if (a.mask == b.mask)
                        QVERIFY2(a.sameAs == b.ch || b.sameAs == a.ch,
                                 qPrintable(QString::fromUcs4(&a.ch, 1) + QString::fromUcs4(&b.ch, 1)));
                }
            }
        }
    }

    void textMarksWhatTheSetCannotShow()
    {
        const TextLayout t = layoutText(u"HWX1", textSet(DigitKind::Seven), 6, Align::Right);
        QCOMPARE(t.unknown, (std::vector<qsizetype>{1, 2}));
        QCOMPARE(t.digits.size(), std::size_t(6));
        QCOMPARE(t.digits.front(), Mask(0));
        QCOMPARE(t.digits.back(), seven("b c"));
        QVERIFY(layoutText(u"12345", textSet(DigitKind::Seven), 4, Align::Left).tooLong);
    }

    void scrollAndBlink()
    {
        const std::vector<Mask> hi = layoutText(u"HI", textSet(DigitKind::Seven), 0, Align::Left).digits;
        const auto frames = scrollFrames(hi, 2);
        // in from the right, out to the left
        QCOMPARE(frames.size(), std::size_t(3));
        QCOMPARE(frames[0], (std::vector<Mask>{0, hi[0]}));
        QCOMPARE(frames[1], hi);
        QCOMPARE(frames[2], (std::vector<Mask>{hi[1], 0}));
        QCOMPARE(blinkFrames(hi).back(), (std::vector<Mask>{0, 0}));
    }

    // A transposed chip has a bit a digit and no more.
    void transposedChipsHoldAsManyDigitsAsBits()
    {
        const DriverPreset &p = *driverPreset(u"tm1638-ca");
        QVERIFY(!wireWords(p, std::vector<Mask>(8, seven("a")), {}).tooManyDigits);
        const WireWords w = wireWords(p, std::vector<Mask>(40, seven("a")), {});
        QVERIFY(w.tooManyDigits);
        QVERIFY(w.words.empty());
    }

    void wireOrderMustBeAPermutation()
    {
        QVERIFY(parseOrder(QStringLiteral("210543"), 6));
        QVERIFY(!parseOrder(QStringLiteral("210544"), 6));
        QVERIFY(!parseOrder(QStringLiteral("2105"), 6));
        QCOMPARE(*parseOrder(QStringLiteral("ba9876543210"), 12), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    }

    // A user's glyph set survives its file; a bad line is named.
    void userSetFile()
    {
        const UserSet set{DigitKind::Fourteen, {{U'A', fourteen("a b c e f g1 g2")}, {U' ', 0}, {U'#', fourteen("dp")},
                                                {U'你', fourteen("h j k m")}}};
        const UserSetRead back = readUserSet(writeUserSet(set));
        QCOMPARE(back.fault, QString());
        QCOMPARE(back.set.kind, set.kind);
        QVERIFY(back.set.glyphs == set.glyphs);
        QCOMPARE(readUserSet(QStringLiteral("segments 7\nA a b q\n")).fault, QStringLiteral("第 2 行: 不是字符和段名: A a b q"));
        QCOMPARE(readUserSet(QStringLiteral("segments 9\n")).fault, QStringLiteral("第 1 行: 应为 segments 7、14 或 16"));
        QVERIFY(!readUserSet(QString()).fault.isEmpty());
    }

    void wideWordsInEitherByteOrder()
    {
        const DriverPreset &p = *driverPreset(u"ht16k33", DigitKind::Fourteen);
        QCOMPARE(wireBytes(p, {0x0C3F}), (std::vector<std::uint8_t>{0x3F, 0x0C}));
        QCOMPARE(wireBytes(p, {0x0C3F}, false), (std::vector<std::uint8_t>{0x0C, 0x3F}));
    }
};

QTEST_GUILESS_MAIN(TestSegDrivers)
#include "tst_segdrivers.moc"
