// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "catalogue.h"
#include "identify.h"

#include <QtTest>

#include <random>

using namespace checksum;

namespace {

std::vector<Frame> framesOf(const Algorithm &a, ByteOrder order, std::mt19937 &rng, int count)
{
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        // Lengths differ, so init and xorout are both fixed by the frames.
        std::vector<std::uint8_t> body(std::size_t(4 + 3 * i + rng() % 3));
        for (auto &b : body)
            b = std::uint8_t(rng());
        frames.push_back(appendCheck(a, body, order));
    }
    return frames;
}

// The parameters themselves, or, where the poly makes init and xorout
// inseparable on these frames, the same poly and reflections flagged so.
bool found(const std::vector<Match> &matches, const CrcParams &p, ByteOrder order)
{
    return std::any_of(matches.begin(), matches.end(), [&](const Match &m) {
        const CrcParams *q = m.algorithm.crcParams();
        if (!q || (checkBytes(p.width) > 1 && m.order != order))
            return false;
        return *q == p || (m.ambiguous && q->poly == p.poly && q->refin == p.refin && q->refout == p.refout);
    });
}

} // namespace

class TestIdentify : public QObject {
    Q_OBJECT
private slots:
    void catalogueModels();
    void modbusFrameIsModbus();
    void customParameters_data();
    void customParameters();
    void cancelStops();
    void shortFramesLeaveWidthsOut();
    void twoFramesAreNotEnoughToSearch();
};

// Frames made by a random model in a random byte order are matched to it.
void TestIdentify::catalogueModels()
{
    std::mt19937 rng(2026);
    const auto models = catalogue();
    for (int round = 0; round < 40; ++round) {
        const CrcModel &m = models[rng() % models.size()];
        const ByteOrder order = rng() % 2 ? ByteOrder::LowFirst : ByteOrder::HighFirst;
        const auto matches = identifyKnown(framesOf(Algorithm::of(m), order, rng, 3));
        QVERIFY2(std::any_of(matches.begin(), matches.end(), [&](const Match &x) {
                     return x.algorithm.model == &m && (checkBytes(m.params.width) == 1 || x.order == order);
                 }),
                 m.name.data());
    }
}

void TestIdentify::modbusFrameIsModbus()
{
    const QByteArray f = QByteArray::fromHex("0103000A0002E409");
    const auto matches = identifyKnown({Frame(f.begin(), f.end())});
    QVERIFY(std::any_of(matches.begin(), matches.end(), [](const Match &m) {
        return m.algorithm.model && m.algorithm.model->name == "CRC-16/MODBUS" && m.order == ByteOrder::LowFirst;
    }));
}

void TestIdentify::customParameters_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u}) {
        QTest::addRow("width 8, seed %u", seed) << 8 << seed;
        QTest::addRow("width 16, seed %u", seed) << 16 << seed;
    }
    QTest::addRow("width 12, seed 4") << 12 << 4u;
}

// Random parameters, no catalogue model: the search solves for them.
void TestIdentify::customParameters()
{
    QFETCH(int, width);
    QFETCH(unsigned, seed);
    std::mt19937 rng(seed);
    const std::uint64_t mask = widthMask(width);
    CrcParams p{width, (rng() & mask) | 1, rng() & mask, bool(rng() % 2), bool(rng() % 2), rng() & mask};
    const ByteOrder order = rng() % 2 ? ByteOrder::LowFirst : ByteOrder::HighFirst;
    const auto frames = framesOf(Algorithm::crc(p), order, rng, 4);
    int lastPercent = -1;
    const SearchResult r = searchParameters(frames, 16, {[&](int percent) { lastPercent = percent; }, nullptr});
    QVERIFY(!r.cancelled);
    QCOMPARE(lastPercent, 100);
    QVERIFY2(found(r.matches, p, order), qPrintable(Algorithm::crc(p).name()));
}

void TestIdentify::cancelStops()
{
    std::atomic<bool> cancel{true};
    const QByteArray f = QByteArray::fromHex("0102030405060708");
    const SearchResult r = searchParameters({Frame(f.begin(), f.end()), Frame(f.begin(), f.end() - 1), Frame(f.begin(), f.end() - 2)}, 16, {{}, &cancel});
    QVERIFY(r.cancelled);
}

// Two-byte frames hold no body for a 16-bit check: only one-byte checks are tried.
void TestIdentify::shortFramesLeaveWidthsOut()
{
    const std::vector<Frame> frames{{0x12, 0x34}, {0x01, 0x02}, {0xAB, 0xCD}};
    const SearchResult r = searchParameters(frames);
    QVERIFY(!r.cancelled);
    for (const Match &m : r.matches)
        QVERIFY(m.algorithm.width() <= 8);
}

// Two frames fit any poly: init and xorout take up all their equations.
void TestIdentify::twoFramesAreNotEnoughToSearch()
{
    const QByteArray f = QByteArray::fromHex("0102030405060708");
    QVERIFY(searchParameters({Frame(f.begin(), f.end()), Frame(f.begin(), f.end() - 2)}).needsThreeFrames);
}

QTEST_GUILESS_MAIN(TestIdentify)
#include "tst_identify.moc"
