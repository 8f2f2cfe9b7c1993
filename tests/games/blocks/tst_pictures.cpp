// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The nineteen piece pictures as the program carries them.
#include "piecepictures.h"
#include "pieces.h"

#include <QtTest>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void pictures_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shape"); // rows joined by '/'
        QTest::addColumn<QList<QRgb>>("colours"); // face, light edge, dark edge
        const QList<QRgb> red{qRgb(255, 0, 0), qRgb(255, 160, 128), qRgb(128, 0, 0)};
        const QList<QRgb> green{qRgb(0, 192, 0), qRgb(64, 255, 64), qRgb(0, 96, 0)};
        const QList<QRgb> magenta{qRgb(255, 0, 255), qRgb(255, 128, 255), qRgb(128, 0, 128)};
        const QList<QRgb> orange{qRgb(255, 128, 0), qRgb(255, 160, 128), qRgb(160, 32, 0)};
        const QList<QRgb> blue{qRgb(0, 0, 255), qRgb(128, 128, 255), qRgb(0, 0, 128)};
        const struct { int n; const char *shape; QList<QRgb> colours; } rows[] = {
            {11, "#/#/#/#", red},      {12, "####", red},         {13, "##./.##", green},
            {14, ".#/##/#.", green},   {15, "##/.#/.#", magenta}, {16, "..#/###", magenta},
            {17, "#./#./##", magenta}, {18, "###/#..", magenta},  {19, ".#./###", orange},
            {20, "#./##/#.", orange},  {21, "###/.#.", orange},   {22, ".#/##/.#", orange},
            {23, "##/#./#.", magenta}, {24, "###/..#", magenta},  {25, ".#/.#/##", magenta},
            {26, "#../###", magenta},  {27, ".##/##.", green},    {28, "#./##/.#", green},
            {29, "##/##", blue},
        };
        for (const auto &r : rows)
            QTest::addRow("%d", r.n) << r.n << QString::fromLatin1(r.shape) << r.colours;
    }
    void pictures()
    {
        QFETCH(int, number);
        QFETCH(QString, shape);
        QFETCH(QList<QRgb>, colours);
        const QImage stored(QStringLiteral(":/pieces/%1.bmp").arg(number));
        QCOMPARE(stored.depth(), 8);
        const QStringList rows = shape.split(u'/');
        const QImage &img = blocks::piecePicture(number);
        QCOMPARE(img.format(), QImage::Format_RGB32);
        QCOMPARE(img.size(), QSize(int(rows[0].size()) * 20, int(rows.size()) * 20));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int tx = x % 20, ty = y % 20;
                QRgb want = qRgb(255, 255, 255);
                if (rows[y / 20].at(x / 20) == u'#') {
                    // The dark edge takes the bottom row, the right column and
                    // the top-right and bottom-left corners.
                    if (tx == 19 || ty == 19)
                        want = colours[2];
                    else if (tx == 0 || ty == 0)
                        want = colours[1];
                    else
                        want = colours[0];
                }
                if (img.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(img.pixel(x, y), 8, 16)));
            }
    }

    void unknownNumberGivesNoPicture()
    {
        QVERIFY(blocks::piecePicture(10).isNull());
        QVERIFY(blocks::piecePicture(30).isNull());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
