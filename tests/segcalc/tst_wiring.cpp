// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "wiring.h"

#include <QtTest>

using namespace segcalc;

namespace {
Wiring wiring(const char *lines, bool anode)
{
    return {*parseLines(QString::fromLatin1(lines)), anode ? Polarity::CommonAnode : Polarity::CommonCathode};
}
} // namespace

class TestWiring : public QObject {
    Q_OBJECT
private slots:
    // Each of the 24 glyphs, with and without the point, reads back as itself
    // from the byte it gives.
    void decodesEveryGlyph_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("anode");
        for (const char *lines : {"01234567", "31204567", "76543210"})
            for (bool anode : {false, true})
                QTest::addRow("%s, %s", lines, anode ? "anode" : "cathode") << QString::fromLatin1(lines) << anode;
    }
    void decodesEveryGlyph()
    {
        QFETCH(QString, lines);
        QFETCH(bool, anode);
        const Wiring w{*parseLines(lines), anode ? Polarity::CommonAnode : Polarity::CommonCathode};
        const QString names = QStringLiteral("0123456789ACEFHLbcdehnpq");
        QCOMPARE(qsizetype(glyphs().size()), names.size());
        for (QChar name : names) {
            for (const QString &point : {QString(), QStringLiteral(".")}) {
                QString fault;
                const auto masks = parseGlyphs(name + point, &fault);
                QVERIFY2(masks && masks->size() == 1, qPrintable(fault));
                QCOMPARE(describe(decode(encode(masks->front(), w), w)), name + point);
            }
        }
    }

    void describesOtherPatterns_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing lit") << 0x00 << "blank";
        QTest::newRow("point only") << 0x80 << "dp";
        QTest::newRow("a b g dp") << 0xC3 << "a b g dp";
        QTest::newRow("segment a") << 0x01 << "a";
        QTest::newRow("digit 8 with point") << 0xFF << "8.";
    }
    void describesOtherPatterns()
    {
        QFETCH(int, mask);
        QFETCH(QString, text);
        QCOMPARE(describe(std::uint8_t(mask)), text);
    }

    void decodeFollowsTheWiring()
    {
        // Segment a on line 3: the byte 0x08 lights a alone.
        QCOMPARE(decode(0x08, wiring("31204567", false)), std::uint8_t(0x01));
        // Under a common anode the unlit segments are the 1 bits.
        QCOMPARE(decode(0xFE, wiring("01234567", true)), std::uint8_t(0x01));
    }

    void linesMustBeAPermutation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("design") << "01234567" << true;
        QTest::newRow("reversed, blanks around") << " 76543210 " << true;
        QTest::newRow("repeated line") << "01234566" << false;
        QTest::newRow("line 8") << "01234568" << false;
        QTest::newRow("seven lines") << "0123456" << false;
        QTest::newRow("nine lines") << "012345670" << false;
        QTest::newRow("letter") << "0123456a" << false;
        QTest::newRow("empty") << "" << false;
    }
    void linesMustBeAPermutation()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto lines = parseLines(text);
        QCOMPARE(lines.has_value(), valid);
        if (valid)
            QCOMPARE(linesText(*lines), text.trimmed());
    }

    // Re-mapping to other wiring and back gives every byte unchanged.
    void remapThereAndBack_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("fromAnode");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("toAnode");
        QTest::newRow("design to a<->d") << "01234567" << false << "31204567" << false;
        QTest::newRow("cathode to anode") << "01234567" << false << "01234567" << true;
        QTest::newRow("reversed anode to rotated cathode") << "76543210" << true << "12345670" << false;
    }
    void remapThereAndBack()
    {
        QFETCH(QString, from);
        QFETCH(bool, fromAnode);
        QFETCH(QString, to);
        QFETCH(bool, toAnode);
        const Wiring a{*parseLines(from), fromAnode ? Polarity::CommonAnode : Polarity::CommonCathode};
        const Wiring b{*parseLines(to), toAnode ? Polarity::CommonAnode : Polarity::CommonCathode};
        for (int byte = 0; byte < 256; ++byte) {
            const std::uint8_t there = remap(std::uint8_t(byte), a, b);
            QCOMPARE(decode(there, b), decode(std::uint8_t(byte), a));
            QCOMPARE(int(remap(there, b, a)), byte);
        }
    }

    void remapKnownBytes()
    {
        // Digit 7 follows segment a from line 0 to line 3.
        QCOMPARE(remap(0x07, wiring("01234567", false), wiring("31204567", false)), std::uint8_t(0x0E));
        // Polarity alone complements.
        QCOMPARE(remap(0x3F, wiring("01234567", false), wiring("01234567", true)), std::uint8_t(0xC0));
    }

    void glyphStrings()
    {
        QString fault;
        const auto masks = parseGlyphs(QStringLiteral("A.b0"), &fault);
        QVERIFY(masks);
        QCOMPARE(*masks, (std::vector<std::uint8_t>{0xF7, 0x7C, 0x3F}));
        QVERIFY(!parseGlyphs(QStringLiteral("0x"), &fault));
        QCOMPARE(fault, QStringLiteral("不认识的字形: x"));
        QVERIFY(!parseGlyphs(QStringLiteral(".0"), &fault));
        QCOMPARE(fault, QStringLiteral("不认识的字形: ."));
    }

    void editorWiring()
    {
        SegmentModel m;
        QVERIFY(m.assignLine(0, QStringLiteral("3")));
        m.setPolarity(Polarity::CommonAnode);
        QCOMPARE(wiringOf(m), wiring("31204567", true));
    }
};

QTEST_GUILESS_MAIN(TestWiring)
#include "tst_wiring.moc"
