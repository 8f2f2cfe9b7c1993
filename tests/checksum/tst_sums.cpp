// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "sums.h"

#include <QtTest>

using namespace checksum;

class TestSums : public QObject {
    Q_OBJECT
private slots:
    void knownAnswers_data();
    void knownAnswers();
    void anySplitGivesTheSame();
};

void TestSums::knownAnswers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint64>("value");
    const QByteArray nine("123456789");
    QTest::newRow("sum8") << "sum8" << nine << quint64(0xDD);
    QTest::newRow("sum16") << "sum16" << nine << quint64(0x01DD);
    QTest::newRow("xor") << "xor" << nine << quint64(0x31);
    QTest::newRow("Intel HEX record") << "twos" << QByteArray::fromHex("10010000214601360121470136007EFE09D2190140").chopped(1) << quint64(0x40);
    QTest::newRow("Modbus ASCII LRC") << "lrc" << QByteArray::fromHex("010300000001") << quint64(0xFB);
    QTest::newRow("fletcher16 abcde") << "fletcher16" << QByteArray("abcde") << quint64(0xC8F0);
    QTest::newRow("fletcher16 abcdef") << "fletcher16" << QByteArray("abcdef") << quint64(0x2057);
    QTest::newRow("fletcher32 abcde, odd last byte") << "fletcher32" << QByteArray("abcde") << quint64(0xF04FC729);
    QTest::newRow("fletcher32 abcdef") << "fletcher32" << QByteArray("abcdef") << quint64(0x56502D2A);
    QTest::newRow("adler32 Wikipedia") << "adler32" << QByteArray("Wikipedia") << quint64(0x11E60398);
    QTest::newRow("adler32 empty") << "adler32" << QByteArray() << quint64(1);
    QTest::newRow("internet RFC 1071") << "internet" << QByteArray::fromHex("0001f203f4f5f6f7") << quint64(0x220D);
    QTest::newRow("internet odd length") << "internet" << QByteArray::fromHex("0001f203f4f5f6f7f8") << quint64(0x2A0C);
}

void TestSums::knownAnswers()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(quint64, value);
    const auto k = sumKind(kind);
    QVERIFY(k);
    QCOMPARE(computeSum(*k, {reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())}), value);
}

// Words that straddle two chunks are summed as one.
void TestSums::anySplitGivesTheSame()
{
    std::vector<std::uint8_t> data(20000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = std::uint8_t(i * 37 + 11);
    for (const SumInfo &info : sumKinds()) {
        Sum s(info.kind);
        for (std::size_t at = 0; at < data.size(); at += 333)
            s.update(ByteSpan(data).subspan(at, std::min<std::size_t>(333, data.size() - at)));
        QCOMPARE(s.value(), computeSum(info.kind, data));
    }
}

QTEST_GUILESS_MAIN(TestSums)
#include "tst_sums.moc"
