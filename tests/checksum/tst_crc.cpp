// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "catalogue.h"
#include "check.h"
#include "crc.h"

#include <QtTest>

#include <random>

using namespace checksum;

Q_DECLARE_METATYPE(const CrcModel *)

namespace {
const QByteArray nine("123456789");
ByteSpan bytesOf(const QByteArray &a) { return {reinterpret_cast<const std::uint8_t *>(a.constData()), std::size_t(a.size())}; }
std::vector<std::uint8_t> hex(const char *text) { const QByteArray b = QByteArray::fromHex(text); return {b.begin(), b.end()}; }
} // namespace

class TestCrc : public QObject {
    Q_OBJECT
private slots:
    void catalogueModel_data();
    void catalogueModel();
    void knownAnswers_data();
    void knownAnswers();
    void modbusFrames_data();
    void modbusFrames();
    void chunkedEqualsWhole();
    void longRunsInTwoLanes();
    void verifyFlagsACorruptFrame();
    void aliasesFindTheirModel();
};

void TestCrc::catalogueModel_data()
{
    QTest::addColumn<const CrcModel *>("model");
    for (const CrcModel &m : catalogue())
        QTest::newRow(std::string(m.name).c_str()) << &m;
}

// Every model gives its published check and residue, through both engines,
// and a frame with its check appended in the model's order leaves the residue.
void TestCrc::catalogueModel()
{
    QFETCH(const CrcModel *, model);
    QCOMPARE(crcBitwise(model->params, bytesOf(nine)), model->check);
    QCOMPARE(Crc::of(model->params, bytesOf(nine)), model->check);
    QCOMPARE(crcResidue(model->params), model->residue);
    const Algorithm a = Algorithm::of(*model);
    const auto frame = appendCheck(a, bytesOf(nine), a.wireOrder());
    const Verification v = verifyFrame(a, frame, a.wireOrder());
    QVERIFY(v.matches);
    if (v.residueMatches)
        QVERIFY(*v.residueMatches);
}

void TestCrc::knownAnswers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("check");
    QTest::newRow("CRC-16/MODBUS") << "CRC-16/MODBUS" << quint64(0x4B37);
    QTest::newRow("CRC-16/IBM-3740 as CCITT-FALSE") << "crc-16/ccitt-false" << quint64(0x29B1);
    QTest::newRow("CRC-16/XMODEM") << "CRC-16/XMODEM" << quint64(0x31C3);
    QTest::newRow("CRC-16/KERMIT") << "KERMIT" << quint64(0x2189);
    QTest::newRow("CRC-32/ISO-HDLC as crc-32") << "crc-32" << quint64(0xCBF43926);
    QTest::newRow("CRC-32/ISCSI as CRC-32C") << "CRC-32C" << quint64(0xE3069283);
    QTest::newRow("CRC-8/SMBUS") << "CRC-8/SMBUS" << quint64(0xF4);
    QTest::newRow("CRC-8/MAXIM-DOW") << "CRC-8/MAXIM-DOW" << quint64(0xA1);
    QTest::newRow("CRC-64/XZ") << "CRC-64/XZ" << quint64(0x995DC9BBDF1939FAull);
}

void TestCrc::knownAnswers()
{
    QFETCH(QString, name);
    QFETCH(quint64, check);
    const CrcModel *m = findModel(name);
    QVERIFY(m);
    QCOMPARE(Crc::of(m->params, bytesOf(nine)), check);
}

void TestCrc::modbusFrames_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("read 2 registers at 10") << QByteArray("0103000A0002") << QByteArray("E409");
    QTest::newRow("read 10 registers at 0") << QByteArray("01030000000A") << QByteArray("C5CD");
}

// Modbus sends the CRC's low byte first.
void TestCrc::modbusFrames()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, sent);
    const Algorithm a = Algorithm::of(*findModel(u"CRC-16/MODBUS"));
    QCOMPARE(a.wireOrder(), ByteOrder::LowFirst);
    const auto b = hex(body.constData());
    const auto frame = appendCheck(a, b, a.wireOrder());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame.data()) + b.size(), 2).toHex().toUpper(), sent);
}

// The table engine fed in pieces of any size, at any alignment, gives what
// the bitwise reference gives for the whole, for every width and reflection.
void TestCrc::chunkedEqualsWhole()
{
    std::mt19937 rng(24);
    std::vector<std::uint8_t> data(1000);
    for (auto &b : data)
        b = std::uint8_t(rng());
    for (const CrcModel &m : catalogue()) {
        Crc crc(m.params);
        std::size_t at = 0;
        while (at < data.size()) {
            const std::size_t n = std::min<std::size_t>(rng() % 23, data.size() - at);
            crc.update(ByteSpan(data).subspan(at, n));
            at += n;
        }
        QCOMPARE(crc.value(), crcBitwise(m.params, data));
    }
}

// Runs long enough to be split into two lanes, of even and odd lengths, give
// what the bitwise reference gives, for every model.
void TestCrc::longRunsInTwoLanes()
{
    std::mt19937 rng(7);
    std::vector<std::uint8_t> data(20011);
    for (auto &b : data)
        b = std::uint8_t(rng());
    for (const CrcModel &m : catalogue())
        for (std::size_t n : {std::size_t(4096), std::size_t(8207), data.size()})
            QVERIFY2(Crc::of(m.params, ByteSpan(data).first(n)) == crcBitwise(m.params, ByteSpan(data).first(n)), m.name.data());
}

void TestCrc::verifyFlagsACorruptFrame()
{
    const Algorithm a = Algorithm::of(*findModel(u"CRC-32/ISO-HDLC"));
    auto frame = appendCheck(a, bytesOf(nine), ByteOrder::LowFirst);
    frame[3] ^= 0x10;
    const Verification v = verifyFrame(a, frame, ByteOrder::LowFirst);
    QVERIFY(v.longEnough);
    QVERIFY(!v.matches);
    QCOMPARE(v.residueMatches, std::optional<bool>(false));
    QVERIFY(!verifyFrame(a, hex("01020304"), ByteOrder::LowFirst).longEnough);
}

void TestCrc::aliasesFindTheirModel()
{
    QCOMPARE(findModel(u"crc-16/ccitt-false")->name, std::string_view("CRC-16/IBM-3740"));
    QCOMPARE(findModel(u"X-25")->name, std::string_view("CRC-16/IBM-SDLC"));
    QCOMPARE(findModel(u"CRC-64/GO-ECMA")->name, std::string_view("CRC-64/XZ"));
    QVERIFY(!findModel(u"CRC-16/NOPE"));
    QVERIFY(modelMatches(*findModel(u"CRC-16/MODBUS"), u"modb"));
}

QTEST_GUILESS_MAIN(TestCrc)
#include "tst_crc.moc"
