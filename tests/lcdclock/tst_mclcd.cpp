// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "mclcd.h"
#include "picturebox.h"

#include <QtTest>

using platform::PictureBox;

namespace {

constexpr QRgb Lit = 0xFF00FF00;
constexpr QRgb Dark = 0xFF000000;

// Picture1 of the main window: 113 x 25 pixels, black, green strokes.
struct Clock {
    explicit Clock(int height = 25, int width = 113)
    {
        box.resize(width, height);
        lcd.NewLCD(&box);
        lcd.BackColor(0x00000000);
        lcd.ForeColor(0x0000FF00);
    }
    QStringList rows(int columns) const
    {
        QStringList out;
        const QImage &img = box.image();
        for (int y = 0; y < img.height(); ++y) {
            QString row;
            for (int x = 0; x < columns; ++x)
                row += img.pixel(x, y) == Lit ? u'#' : img.pixel(x, y) == Dark ? u'.' : u'?';
            out << row;
        }
        return out;
    }
    int rightmostLit() const
    {
        const QImage &img = box.image();
        for (int x = img.width() - 1; x >= 0; --x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixel(x, y) == Lit)
                    return x;
        return -1;
    }
    PictureBox box;
    mcLCD lcd;
};

} // namespace

class TestMcLcd : public QObject {
    Q_OBJECT
private slots:
    // The eight at X = Y = 2 with H = 19, W = 11, M = 9, worked out stroke by
    // stroke from the segment table; strokes include both end points.
    void eightFollowsTheStrokeTable()
    {
        Clock c;
        c.lcd.Caption(QStringLiteral("8"));
        const QStringList expected{
            "...............", "...............", "...##########..", "..#.#########..",
            "..##.########..", "..###.....###..", "..###.....###..", "..###.....###..",
            "..###.....###..", "..###.....###..", "..###########..", "...#########...",
            "...#.#######...", "..###.....###..", "..###.....###..", "..###.....###..",
            "..###.....###..", "..###.....###..", "..###.....###..", "..###########..",
            "..###########..", "..###########..", "...............", "...............",
            "...............",
        };
        QCOMPARE(c.rows(15), expected);
    }

    // Each digit lights exactly the segments of its glyph: a probe pixel in
    // the middle stroke of each segment (1 top .. 7 middle).
    void digitsLightTheirSegments_data()
    {
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("segments");
        QTest::newRow("0") << "0" << "1234560";
        QTest::newRow("1") << "1" << "0230000";
        QTest::newRow("2") << "2" << "1204507";
        QTest::newRow("3") << "3" << "1234007";
        QTest::newRow("4") << "4" << "0230067";
        QTest::newRow("5") << "5" << "1034067";
        QTest::newRow("6") << "6" << "1034567";
        QTest::newRow("7") << "7" << "1230000";
        QTest::newRow("9") << "9" << "1234067";
        QTest::newRow("a letter draws 0") << "A" << "1234560";
        QTest::newRow("a blank draws 0") << " " << "1234560";
        QTest::newRow("a sign draws 0") << "-" << "1234560";
        QTest::newRow("a full-width digit draws 0") << "８" << "1234560";
    }
    void digitsLightTheirSegments()
    {
        QFETCH(QString, digit);
        QFETCH(QString, segments);
        // (x, y) inside the second stroke of segments 1..7 for X = Y = 2, H = 19, W = 11
        const std::array<QPoint, 7> probes{{{7, 3}, {11, 7}, {11, 16}, {7, 20}, {3, 16}, {3, 7}, {7, 11}}};
        Clock c;
        c.lcd.Caption(digit);
        QString lit;
        for (std::size_t s = 0; s < probes.size(); ++s)
            lit += c.box.image().pixel(probes[s]) == Lit ? QChar(u'1' + int(s)) : u'0';
        QCOMPARE(lit, segments);
    }

    void coloursAndAdvance()
    {
        Clock c;
        c.lcd.Caption(QStringLiteral("12:34:56"));
        QCOMPARE(c.rightmostLit(), 104); // the 6 starts at 94, its right side is X + W - 1
        // The colons sit at 30 and 69: rectangles (cx-4, cy-6)-(cx, cy-3) and (cx-4, cy+4)-(cx, cy+7).
        for (const int left : {30, 69}) {
            const int cx = left + 5, cy = 11;
            QCOMPARE(c.box.image().pixel(cx - 4, cy - 6), Lit);
            QCOMPARE(c.box.image().pixel(cx, cy - 3), Lit);
            QCOMPARE(c.box.image().pixel(cx - 2, cy + 5), Lit);
            QCOMPARE(c.box.image().pixel(cx, cy + 7), Lit);
            QCOMPARE(c.box.image().pixel(cx + 1, cy - 3), Dark);
            QCOMPARE(c.box.image().pixel(cx - 2, cy), Dark);
        }
        // Text ends at 2 + 6 * 14 + 2 * 11 = 108: one more digit starts there.
        c.lcd.Caption(QStringLiteral("12:34:568"));
        QCOMPARE(c.box.image().pixel(108, 16), Lit);
        for (int x = 105; x < 108; ++x)
            for (int y = 0; y < 25; ++y)
                QCOMPARE(c.box.image().pixel(x, y), Dark);
    }

    void captionsStartAtTheSameEdge()
    {
        Clock a, b;
        a.lcd.Caption(QStringLiteral("88:88"));
        a.lcd.Caption(QStringLiteral("1"));
        b.lcd.Caption(QStringLiteral("1"));
        QCOMPARE(a.box.image(), b.box.image());
    }

    void emptyCaptionOnlyClears()
    {
        Clock c;
        c.lcd.Caption(QStringLiteral("88"));
        c.lcd.Caption(QString());
        QCOMPARE(c.rightmostLit(), -1);
        QCOMPARE(c.box.image().pixel(0, 0), Dark);
    }

    // A day period draws three more zeros: the blank's fits, P's at 108 is
    // cut at the edge and M's would start at 122, beyond it.
    void dayPeriodRunsPastTheEdge()
    {
        Clock c;
        c.lcd.Caption(QStringLiteral("9:05:07 PM"));
        QCOMPARE(c.box.image().pixel(108, 16), Lit);
        QCOMPARE(c.box.image().pixel(112, 2), Lit);
        QCOMPARE(c.box.image().size(), QSize(113, 25));
    }

    void longCaptionDoesNotWrap()
    {
        Clock c;
        c.lcd.Caption(QString(5000, u'8'));
        Clock d;
        d.lcd.Caption(QString(9, u'8'));
        QCOMPARE(c.box.image(), d.box.image());
    }

    void tallerBoxGivesLargerGlyphs()
    {
        Clock c(40);
        c.lcd.Caption(QStringLiteral("8"));
        // H = 34, W = 19: top stroke from X + 1 to X + W - 1 at Y, bottom at Y + H.
        QCOMPARE(c.box.image().pixel(3, 2), Lit);
        QCOMPARE(c.box.image().pixel(20, 2), Lit);
        QCOMPARE(c.box.image().pixel(21, 2), Dark);
        QCOMPARE(c.box.image().pixel(20, 36), Lit);
        QCOMPARE(c.box.image().pixel(20, 37), Dark);
        QCOMPARE(c.rightmostLit(), 20);
    }
};

QTEST_MAIN(TestMcLcd)
#include "tst_mclcd.moc"
