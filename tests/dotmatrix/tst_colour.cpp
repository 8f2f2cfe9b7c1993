// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "colour.h"
#include "fixtures.h"

#include <QtTest>

using namespace dotmatrix;

Q_DECLARE_METATYPE(dotmatrix::Colour)

namespace {

// Red, green, blue, white, black, and a grey that each format rounds.
const ColourPicture Five{5, 1, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000}};
} // namespace

class TestColour : public QObject {
    Q_OBJECT
private slots:
    void knownBytes_data()
    {
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("RGB565, high byte first") << Colour::Rgb565Be << "F8 00 07 E0 00 1F FF FF 00 00";
        QTest::newRow("RGB565, low byte first") << Colour::Rgb565Le << "00 F8 E0 07 1F 00 FF FF 00 00";
        QTest::newRow("RGB332") << Colour::Rgb332 << "E0 1C 03 FF 00";
        QTest::newRow("RGB888") << Colour::Rgb888 << "FF 00 00 00 FF 00 00 00 FF FF FF FF 00 00 00";
        // Luma 4, 9, 1, 15, 0; the odd last pixel shares its byte with padding.
        QTest::newRow("4-bit grey") << Colour::Grey4 << "49 1F 00";
    }
    void knownBytes()
    {
        QFETCH(Colour, colour);
        QFETCH(QString, bytes);
        QCOMPARE(encode(Five, colour), hexBytes(bytes));
        QCOMPARE(colourBytes(colour, Five.width, Five.height), hexBytes(bytes).size());
    }

    // Any bytes are a picture that encodes to the same bytes again: the
    // decoder widens every channel so that nothing rounds the other way.
    void bytesRoundTrip_data()
    {
        QTest::addColumn<Colour>("colour");
        QTest::newRow("RGB565 BE") << Colour::Rgb565Be;
        QTest::newRow("RGB565 LE") << Colour::Rgb565Le;
        QTest::newRow("RGB332") << Colour::Rgb332;
        QTest::newRow("RGB888") << Colour::Rgb888;
    }
    void bytesRoundTrip()
    {
        QFETCH(Colour, colour);
        constexpr int W = 7;
        constexpr int H = 3;
        std::vector<std::uint8_t> bytes(colourBytes(colour, W, H));
        std::uint32_t x = 12345;
        for (std::uint8_t &b : bytes)
            b = std::uint8_t((x = x * 1103515245u + 12345u) >> 16);
        const ColourPicture pic = decode(bytes, W, H, colour);
        QCOMPARE(pic.rgb.size(), std::size_t(W * H));
        QCOMPARE(encode(pic, colour), bytes);
    }

    void fullScaleStaysFull()
    {
        const ColourPicture back = decode(encode(Five, Colour::Rgb565Be), 5, 1, Colour::Rgb565Be);
        QCOMPARE(back, Five);
        const ColourPicture grey = decode(hexBytes("F0 8F"), 3, 1, Colour::Grey4);
        QCOMPARE(grey.rgb, (std::vector<std::uint32_t>{0xFFFFFF, 0x000000, 0x888888}));
    }
};

QTEST_GUILESS_MAIN(TestColour)
#include "tst_colour.moc"
