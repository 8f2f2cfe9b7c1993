// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "codegen.h"

#include <array>

namespace checksum {

namespace {

constexpr std::array dialects{
    CodeDialectInfo{CodeDialect::C99, "c99", u"C99 (主机)"},
    CodeDialectInfo{CodeDialect::Keil, "keil", u"Keil C51 (code)"},
    CodeDialectInfo{CodeDialect::Sdcc, "sdcc", u"SDCC (__code)"},
    CodeDialectInfo{CodeDialect::Avr, "avr", u"avr-gcc (PROGMEM)"},
};

// The register's bits in the generated code: a whole C type of at least 8.
int typeBits(int width) { return width <= 8 ? 8 : width <= 16 ? 16 : width <= 32 ? 32 : 64; }

QString typeName(int bits, CodeDialect d)
{
    const bool stdint = d == CodeDialect::C99 || d == CodeDialect::Avr;
    switch (bits) {
    case 8: return stdint ? QStringLiteral("uint8_t") : QStringLiteral("unsigned char");
    case 16: return stdint ? QStringLiteral("uint16_t") : QStringLiteral("unsigned int");
    case 32: return stdint ? QStringLiteral("uint32_t") : QStringLiteral("unsigned long");
    default: return stdint ? QStringLiteral("uint64_t") : QStringLiteral("unsigned long long");
    }
}

QString literal(std::uint64_t v, int bits)
{
    const QString digits = QString::number(v, 16).toUpper().rightJustified(bits / 4, u'0');
    return QStringLiteral("0x") + digits + (bits > 32 ? QStringLiteral("ULL") : bits > 16 ? QStringLiteral("UL") : QStringLiteral("U"));
}

// The register's form in the code: reflected right-aligned, or unreflected
// left-aligned in the type so the top bit is the type's.
struct Form {
    int bits;
    int shift;            // left-alignment of the unreflected register
    std::uint64_t poly;   // in the register's form
    std::uint64_t init;
};

Form formOf(const CrcParams &p)
{
    const int bits = typeBits(p.width);
    const int shift = p.refin ? 0 : bits - p.width;
    const std::uint64_t mask = widthMask(p.width);
    return {bits, shift, p.refin ? reflect(p.poly, p.width) : p.poly << shift,
            p.refin ? reflect(p.init & mask, p.width) : (p.init & mask) << shift};
}

std::uint64_t tableEntry(const CrcParams &p, const Form &f, unsigned b)
{
    const std::uint64_t typeMask = widthMask(f.bits);
    std::uint64_t r = p.refin ? b : std::uint64_t{b} << (f.bits - 8);
    const std::uint64_t top = std::uint64_t{1} << (f.bits - 1);
    for (int i = 0; i < 8; ++i)
        r = p.refin ? ((r & 1) ? (r >> 1) ^ f.poly : r >> 1) : ((r & top) ? ((r << 1) ^ f.poly) & typeMask : (r << 1) & typeMask);
    return r;
}

QString tableText(const CrcParams &p, const Form &f, CodeDialect d, const QString &type)
{
    QString decl;
    switch (d) {
    case CodeDialect::Keil: decl = QStringLiteral("static const %1 code crc_table[256] = {\n"); break;
    case CodeDialect::Sdcc: decl = QStringLiteral("static __code const %1 crc_table[256] = {\n"); break;
    case CodeDialect::Avr: decl = QStringLiteral("static const %1 crc_table[256] PROGMEM = {\n"); break;
    case CodeDialect::C99: decl = QStringLiteral("static const %1 crc_table[256] = {\n"); break;
    }
    QString out = decl.arg(type);
    const int perLine = f.bits <= 16 ? 8 : 4;
    for (unsigned b = 0; b < 256; ++b) {
        out += (b % unsigned(perLine) == 0 ? QStringLiteral("    ") : QStringLiteral(" ")) + literal(tableEntry(p, f, b), f.bits) + u',';
        if (b % unsigned(perLine) == unsigned(perLine) - 1)
            out += u'\n';
    }
    return out + QStringLiteral("};\n\n");
}

QString tableRead(const Form &f, CodeDialect d, const QString &index)
{
    if (d != CodeDialect::Avr)
        return QStringLiteral("crc_table[%1]").arg(index);
    switch (f.bits) {
    case 8: return QStringLiteral("pgm_read_byte(&crc_table[%1])").arg(index);
    case 16: return QStringLiteral("pgm_read_word(&crc_table[%1])").arg(index);
    case 32: return QStringLiteral("pgm_read_dword(&crc_table[%1])").arg(index);
    default: return QStringLiteral("crc_read64(%1)").arg(index);
    }
}

QString loopBody(const CrcParams &p, const Form &f, CodeDialect d, CodeStyle s, const QString &type)
{
    if (s == CodeStyle::Table) {
        // A byte-wide register is all index: nothing is left to shift.
        if (f.bits == 8)
            return QStringLiteral("        crc = %1;\n").arg(tableRead(f, d, QStringLiteral("crc ^ *data++")));
        if (p.refin)
            return QStringLiteral("        crc = (%1)((crc >> 8) ^ %2);\n").arg(type, tableRead(f, d, QStringLiteral("(crc ^ *data++) & 0xFF")));
        return QStringLiteral("        crc = (%1)((crc << 8) ^ %2);\n")
            .arg(type, tableRead(f, d, QStringLiteral("((crc >> %1) ^ *data++) & 0xFF").arg(f.bits - 8)));
    }
    const QString poly = literal(f.poly, f.bits);
    if (p.refin)
        return QStringLiteral("        crc ^= *data++;\n"
                              "        for (bit = 0; bit < 8; bit++)\n"
                              "            crc = (crc & 1) ? (%1)((crc >> 1) ^ %2) : (%1)(crc >> 1);\n")
            .arg(type, poly);
    return QStringLiteral("        crc ^= (%1)((%1)*data++ << %2);\n"
                          "        for (bit = 0; bit < 8; bit++)\n"
                          "            crc = (crc & %3) ? (%1)((crc << 1) ^ %4) : (%1)(crc << 1);\n")
        .arg(type)
        .arg(f.bits - 8)
        .arg(literal(std::uint64_t{1} << (f.bits - 1), f.bits), poly);
}

QString header(const CrcParams &p, const QString &name, CodeDialect d, CodeStyle s, const Form &f)
{
    QString out = QStringLiteral("/* %1: width=%2 poly=%3 init=%4 refin=%5 refout=%6 xorout=%7, %8. */\n")
                      .arg(name)
                      .arg(p.width)
                      .arg(literal(p.poly, f.bits), literal(p.init, f.bits), p.refin ? u"true" : u"false",
                           p.refout ? u"true" : u"false", literal(p.xorout, f.bits),
                           s == CodeStyle::Table ? u"table-driven" : u"bitwise");
    if (d == CodeDialect::C99 || d == CodeDialect::Avr)
        out += QStringLiteral("#include <stdint.h>\n");
    if (d == CodeDialect::Avr && s == CodeStyle::Table) {
        out += QStringLiteral("#include <avr/pgmspace.h>\n");
        if (f.bits == 64)
            out += QStringLiteral("#include <string.h>\n");
    }
    return out + u'\n';
}

} // namespace

std::span<const CodeDialectInfo> codeDialects() { return dialects; }

std::optional<CodeDialect> codeDialect(QStringView key)
{
    for (const CodeDialectInfo &d : dialects)
        if (QLatin1StringView(d.key).compare(key, Qt::CaseInsensitive) == 0)
            return d.dialect;
    return std::nullopt;
}

QString generateCode(const CrcParams &p, const QString &name, CodeDialect d, CodeStyle s)
{
    const Form f = formOf(p);
    const QString type = typeName(f.bits, d);
    QString out = header(p, name, d, s, f);
    if (s == CodeStyle::Table) {
        out += tableText(p, f, d, type);
        if (d == CodeDialect::Avr && f.bits == 64)
            out += QStringLiteral("static uint64_t crc_read64(unsigned char i)\n{\n    uint64_t v;\n"
                                  "    memcpy_P(&v, &crc_table[i], sizeof v);\n    return v;\n}\n\n");
    }
    out += QStringLiteral("%1 crc_calc(const unsigned char *data, unsigned int len)\n{\n    %1 crc = %2;\n")
               .arg(type, literal(f.init, f.bits));
    if (s == CodeStyle::Bitwise || p.refin != p.refout)
        out += QStringLiteral("    unsigned char bit;\n");
    out += QStringLiteral("    while (len--) {\n") + loopBody(p, f, d, s, type) + QStringLiteral("    }\n");
    if (f.shift)
        out += QStringLiteral("    crc >>= %1;\n").arg(f.shift);
    if (p.refin != p.refout)
        out += QStringLiteral("    {\n        %1 r = 0;\n        for (bit = 0; bit < %2; bit++) {\n"
                              "            r = (%1)((r << 1) | (crc & 1));\n            crc >>= 1;\n        }\n"
                              "        crc = r;\n    }\n")
                   .arg(type)
                   .arg(p.width);
    out += QStringLiteral("    return (%1)(crc ^ %2);\n}\n").arg(type, literal(p.xorout, f.bits));
    return out;
}

} // namespace checksum
