#include "units.h"

#include <QApplication>
#include <QPalette>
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
};

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
