// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// CRC-32 of a large buffer against zlib's crc32(), every catalogue model of
// width up to 32 through the table-driven engine, the simple sums, and the
// parameter search of three frames.
#include "catalogue.h"
#include "crc.h"
#include "identify.h"
#include "input.h"
#include "sums.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QFile>
#include <QTemporaryFile>

#include <random>
#include <vector>

namespace {

const std::vector<std::uint8_t> &buffer()
{
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> d(std::size_t(64) << 20);
        std::mt19937_64 rng(24);
        for (auto &b : d)
            b = std::uint8_t(rng());
        return d;
    }();
    return data;
}

void setBytes(benchmark::State &state)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(buffer().size()));
}

void zlibCrc32(benchmark::State &state)
{
    const auto &d = buffer();
    for (auto _ : state) {
        uLong c = crc32(0L, Z_NULL, 0);
        // zlib takes at most 4 GiB a call; the buffer is far below that.
        c = crc32(c, d.data(), uInt(d.size()));
        benchmark::DoNotOptimize(c);
    }
    setBytes(state);
}
BENCHMARK(zlibCrc32)->Unit(benchmark::kMillisecond);

void toolboxCrc32(benchmark::State &state)
{
    const auto &d = buffer();
    checksum::Crc crc(checksum::findModel(u"CRC-32/ISO-HDLC")->params);
    for (auto _ : state) {
        crc.reset();
        crc.update(d);
        benchmark::DoNotOptimize(crc.value());
    }
    setBytes(state);
}
BENCHMARK(toolboxCrc32)->Unit(benchmark::kMillisecond);

// A file of 256 MiB, read in chunks as the command line and the window read
// one, against zlib over the same chunks of the same file.
const QString &bigFile()
{
    static QTemporaryFile file;
    static const QString name = [] {
        if (!file.open())
            return QString();
        const auto &d = buffer();
        for (int i = 0; i < 4; ++i)
            if (file.write(reinterpret_cast<const char *>(d.data()), qint64(d.size())) != qint64(d.size()))
                return QString();
        file.flush();
        return file.fileName();
    }();
    return name;
}

void fileZlibCrc32(benchmark::State &state)
{
    std::vector<char> chunk(std::size_t(1) << 20);
    const QString &name = bigFile(); // written before the clock runs
    for (auto _ : state) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            return state.SkipWithError("no file");
        uLong c = crc32(0L, Z_NULL, 0);
        for (qint64 n; (n = f.read(chunk.data(), qint64(chunk.size()))) > 0;)
            c = crc32(c, reinterpret_cast<const Bytef *>(chunk.data()), uInt(n));
        benchmark::DoNotOptimize(c);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 4 * std::int64_t(buffer().size()));
}
BENCHMARK(fileZlibCrc32)->Unit(benchmark::kMillisecond);

void fileToolboxCrc32(benchmark::State &state)
{
    checksum::Crc crc(checksum::findModel(u"CRC-32/ISO-HDLC")->params);
    const QString &name = bigFile();
    for (auto _ : state) {
        crc.reset();
        if (!checksum::readFileChunks(name, {}, [&](checksum::ByteSpan s) { crc.update(s); }).isEmpty())
            return state.SkipWithError("no file");
        benchmark::DoNotOptimize(crc.value());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 4 * std::int64_t(buffer().size()));
}
BENCHMARK(fileToolboxCrc32)->Unit(benchmark::kMillisecond);

void catalogueModel(benchmark::State &state)
{
    const checksum::CrcModel &m = checksum::catalogue()[std::size_t(state.range(0))];
    state.SetLabel(std::string(m.name));
    const auto &d = buffer();
    const checksum::ByteSpan part(d.data(), std::size_t(16) << 20);
    checksum::Crc crc(m.params);
    for (auto _ : state) {
        crc.reset();
        crc.update(part);
        benchmark::DoNotOptimize(crc.value());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(part.size()));
}

void everyModel(benchmark::internal::Benchmark *b)
{
    const auto all = checksum::catalogue();
    for (std::size_t i = 0; i < all.size(); ++i)
        b->Arg(std::int64_t(i));
}
BENCHMARK(catalogueModel)->Apply(everyModel)->Unit(benchmark::kMillisecond);

void sum(benchmark::State &state)
{
    const checksum::SumInfo &info = checksum::sumKinds()[std::size_t(state.range(0))];
    state.SetLabel(info.key);
    const auto &d = buffer();
    const checksum::ByteSpan part(d.data(), std::size_t(16) << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(checksum::computeSum(info.kind, part));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(part.size()));
}
BENCHMARK(sum)->DenseRange(0, std::int64_t(checksum::sumKinds().size()) - 1)->Unit(benchmark::kMillisecond);

void parameterSearch(benchmark::State &state)
{
    checksum::CrcParams p{16, 0x1235, 0x5555, false, true, 0x00FF};
    std::vector<checksum::Frame> frames;
    for (std::size_t n : {6u, 9u, 13u}) {
        std::vector<std::uint8_t> body(buffer().begin(), buffer().begin() + std::ptrdiff_t(n));
        frames.push_back(checksum::appendCheck(checksum::Algorithm::crc(p), body, checksum::ByteOrder::HighFirst));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(checksum::searchParameters(frames).matches.size());
}
BENCHMARK(parameterSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
