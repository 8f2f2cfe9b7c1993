#include <QtTest>
class TestRaster : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(TestRaster)
#include "tst_raster.moc"
