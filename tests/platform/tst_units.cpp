// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "units.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>
#include <QtTest>

using namespace platform;

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("exact") << 7365 << 491;
        QTest::newRow("113.47 down") << 1702 << 113;
        QTest::newRow("113.53 up") << 1703 << 114;
        QTest::newRow("negative -7.53 to -8") << -113 << -8;
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(px(twips), pixels);
    }

    void coloursAreBgr()
    {
        QCOMPARE(toQColor(0x000000FF), QColor(255, 0, 0));
        QCOMPARE(toQColor(0x0000C000), QColor(0, 0xC0, 0));
        QCOMPARE(toQColor(0x00FF0000), QColor(0, 0, 255));
        QCOMPARE(bgr(255, 0, 0), 0x000000FFu);
    }

    void systemColoursFollowPalette()
    {
        QPalette pal = QApplication::palette();
        pal.setColor(QPalette::WindowText, QColor(1, 2, 3));
        pal.setColor(QPalette::ButtonText, QColor(4, 5, 6));
        pal.setColor(QPalette::HighlightedText, QColor(7, 8, 9));
        QApplication::setPalette(pal);
        QCOMPARE(toQColor(0x80000007), QColor(1, 2, 3));
        QCOMPARE(toQColor(0x80000012), QColor(4, 5, 6));
        QCOMPARE(toQColor(0x8000000E), QColor(7, 8, 9));
    }

    void contrastRatios_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("same colour") << QColor(0, 192, 0) << QColor(0, 192, 0) << 1.0;
        QTest::newRow("white on red") << QColor(255, 255, 255) << QColor(255, 0, 0) << 4.0;
        QTest::newRow("order does not matter") << QColor(255, 0, 0) << QColor(255, 255, 255) << 4.0;
    }
    void contrastRatios()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
    }

    // A text keeps the system's colour where it reads on a fixed background,
    // and turns black or white where it does not.
    void readableText_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("black on grey stays") << QColor(192, 192, 192) << QColor(0, 0, 0) << QColor(0, 0, 0);
        QTest::newRow("white on grey turns black") << QColor(192, 192, 192) << QColor(238, 238, 236) << QColor(0, 0, 0);
        QTest::newRow("white on red turns black") << QColor(255, 0, 0) << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("black on black turns white") << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(255, 255, 255);
    }
    void readableText()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, shown);
        QCOMPARE(readableOn(background, preferred), shown);
    }

    void fixedBackgroundPairsItsTextRole()
    {
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::Text, QColor(240, 240, 240));
        dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
        QWidget w;
        w.setPalette(dark);
        setFixedBackground(&w, QPalette::Base, Qt::white);
        setFixedBackground(&w, QPalette::Button, QColor(192, 192, 192));
        QCOMPARE(w.palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(w.palette().color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(w.palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
