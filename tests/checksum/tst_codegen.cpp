// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The generated C, compiled by the host compiler and run, by SDCC and run in
// the 8051 simulator, and by avr-gcc: each function gives its model's check
// of "123456789". The tools' paths come from the build.
#include "catalogue.h"
#include "codegen.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace checksum;

namespace {

struct Case {
    const CrcModel *model;
    CodeStyle style;
};

std::vector<Case> cases(std::initializer_list<const char *> names)
{
    std::vector<Case> out;
    for (const CrcModel &m : catalogue())
        if (names.size() == 0 || std::any_of(names.begin(), names.end(), [&](const char *n) { return m.name == n; }))
            for (CodeStyle s : {CodeStyle::Bitwise, CodeStyle::Table})
                out.push_back({&m, s});
    return out;
}

// Every case's function under a name of its own, in one source.
QString functions(const std::vector<Case> &all, CodeDialect dialect)
{
    QString src;
    for (std::size_t i = 0; i < all.size(); ++i) {
        QString code = generateCode(all[i].model->params, QString::fromLatin1(all[i].model->name.data()), dialect, all[i].style);
        const QString n = QString::number(i);
        code.replace(QStringLiteral("crc_calc"), QStringLiteral("crc_calc_") + n)
            .replace(QStringLiteral("crc_table"), QStringLiteral("crc_table_") + n)
            .replace(QStringLiteral("crc_read64"), QStringLiteral("crc_read64_") + n);
        src += code + u'\n';
    }
    return src;
}

bool runTool(const QString &program, const QStringList &args, const QString &dir, QByteArray *out = nullptr,
             const QByteArray &input = {})
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args.join(u' ') << p.readAllStandardError() << p.readAllStandardOutput();
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

bool writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size() && f.flush();
}

} // namespace

class TestCodegen : public QObject {
    Q_OBJECT
private slots:
    void hostRunsEveryModel();
    void sdccRunsInTheSimulator();
    void avrGccCompiles();
};

void TestCodegen::hostRunsEveryModel()
{
    QTemporaryDir dir;
    const auto all = cases({});
    QString src = QStringLiteral("#include <stdio.h>\n") + functions(all, CodeDialect::C99) +
                  QStringLiteral("int main(void)\n{\n    static const unsigned char d[] = \"123456789\";\n");
    for (std::size_t i = 0; i < all.size(); ++i)
        src += QStringLiteral("    printf(\"%llx\\n\", (unsigned long long)crc_calc_%1(d, 9));\n").arg(i);
    src += QStringLiteral("    return 0;\n}\n");
    QVERIFY(writeFile(dir.filePath("crc.c"), src));
    QVERIFY(runTool(QStringLiteral(TOOLBOX_HOST_CC), {"-std=c99", "-Wall", "-Werror", "-o", "crc", "crc.c"}, dir.path()));
    QByteArray out;
    QVERIFY(runTool(dir.filePath("crc"), {}, dir.path(), &out));
    const QList<QByteArray> lines = out.split('\n');
    QCOMPARE(lines.size(), qsizetype(all.size()) + 1);
    for (std::size_t i = 0; i < all.size(); ++i)
        QVERIFY2(lines[qsizetype(i)].toULongLong(nullptr, 16) == all[i].model->check,
                 qPrintable(QStringLiteral("%1 %2").arg(all[i].model->name.data()).arg(all[i].style == CodeStyle::Table)));
}

// Each result is left in external RAM, and a write of 's' to the simulator's
// interface stops the program.
void TestCodegen::sdccRunsInTheSimulator()
{
    if (QStringLiteral(TOOLBOX_SDCC).isEmpty() || QStringLiteral(TOOLBOX_S51).isEmpty())
        QSKIP("sdcc or s51 is not installed");
    QTemporaryDir dir;
    const auto all = cases({"CRC-5/USB", "CRC-8/MAXIM-DOW", "CRC-12/UMTS", "CRC-16/MODBUS", "CRC-16/XMODEM",
                            "CRC-32/ISO-HDLC", "CRC-32/BZIP2", "CRC-64/XZ"});
    QString src = functions(all, CodeDialect::Sdcc) +
                  QStringLiteral("volatile __xdata __at(0x0100) unsigned char result[%1][8];\n"
                                 "volatile __xdata __at(0xFFFF) unsigned char simif;\n"
                                 "static void put(unsigned char i, unsigned long long v)\n{\n"
                                 "    unsigned char k;\n    for (k = 0; k < 8; k++) { result[i][k] = (unsigned char)v; v >>= 8; }\n}\n"
                                 "void main(void)\n{\n    static const unsigned char d[] = \"123456789\";\n")
                      .arg(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        src += QStringLiteral("    put(%1, crc_calc_%1(d, 9));\n").arg(i);
    src += QStringLiteral("    simif = 's';\n    for (;;) {}\n}\n");
    QVERIFY(writeFile(dir.filePath("crc.c"), src));
    QVERIFY(runTool(QStringLiteral(TOOLBOX_SDCC), {"-mmcs51", "--model-large", "crc.c"}, dir.path()));
    QByteArray out;
    const QByteArray commands = QStringLiteral("run\ndump xram 0x100 0x%1 1\nquit\n").arg(0x100 + all.size() * 8 - 1, 0, 16).toLatin1();
    QVERIFY(runTool(QStringLiteral(TOOLBOX_S51), {"-t", "8052", "-I", "if=xram[0xffff]", "-c", "-", "crc.ihx"}, dir.path(), &out, commands));
    QVERIFY2(out.contains("stopped itself"), out.constData());
    // One byte a dump line: "0x0100   26 &".
    std::vector<std::uint8_t> mem(all.size() * 8);
    std::size_t seen = 0;
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        const std::size_t at = std::size_t(words[0].toUInt(nullptr, 16)) - 0x100;
        if (!line.startsWith("0x0") || words.size() < 2 || at >= mem.size())
            continue;
        mem[at] = std::uint8_t(words[1].toUInt(nullptr, 16));
        ++seen;
    }
    QCOMPARE(seen, mem.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::uint64_t v = 0;
        for (int k = 7; k >= 0; --k)
            v = (v << 8) | mem[i * 8 + std::size_t(k)];
        QVERIFY2(v == all[i].model->check, all[i].model->name.data());
    }
}

void TestCodegen::avrGccCompiles()
{
    if (QStringLiteral(TOOLBOX_AVR_GCC).isEmpty())
        QSKIP("avr-gcc is not installed");
    QTemporaryDir dir;
    const auto all = cases({"CRC-8/MAXIM-DOW", "CRC-16/MODBUS", "CRC-32/ISO-HDLC", "CRC-64/XZ", "CRC-12/UMTS"});
    QVERIFY(writeFile(dir.filePath("crc.c"), functions(all, CodeDialect::Avr)));
    QVERIFY(runTool(QStringLiteral(TOOLBOX_AVR_GCC), {"-mmcu=atmega328p", "-Os", "-Wall", "-Werror", "-c", "crc.c"}, dir.path()));
}

QTEST_GUILESS_MAIN(TestCodegen)
#include "tst_codegen.moc"
