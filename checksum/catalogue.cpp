// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "catalogue.h"

#include <array>

namespace checksum {

namespace {

using P = CrcParams;
constexpr bool T = true;
constexpr bool F = false;

// Name, aliases, {width, poly, init, refin, refout, xorout}, check, residue.
constexpr std::array models{
    CrcModel{"CRC-3/GSM", "", P{3, 0x3, 0x0, F, F, 0x7}, 0x4, 0x2},
    CrcModel{"CRC-3/ROHC", "", P{3, 0x3, 0x7, T, T, 0x0}, 0x6, 0x0},
    CrcModel{"CRC-4/G-704", "CRC-4/ITU", P{4, 0x3, 0x0, T, T, 0x0}, 0x7, 0x0},
    CrcModel{"CRC-4/INTERLAKEN", "", P{4, 0x3, 0xf, F, F, 0xf}, 0xb, 0x2},
    CrcModel{"CRC-5/EPC-C1G2", "CRC-5/EPC", P{5, 0x09, 0x09, F, F, 0x00}, 0x00, 0x00},
    CrcModel{"CRC-5/G-704", "CRC-5/ITU", P{5, 0x15, 0x00, T, T, 0x00}, 0x07, 0x00},
    CrcModel{"CRC-5/USB", "", P{5, 0x05, 0x1f, T, T, 0x1f}, 0x19, 0x06},
    CrcModel{"CRC-6/CDMA2000-A", "", P{6, 0x27, 0x3f, F, F, 0x00}, 0x0d, 0x00},
    CrcModel{"CRC-6/CDMA2000-B", "", P{6, 0x07, 0x3f, F, F, 0x00}, 0x3b, 0x00},
    CrcModel{"CRC-6/DARC", "", P{6, 0x19, 0x00, T, T, 0x00}, 0x26, 0x00},
    CrcModel{"CRC-6/G-704", "CRC-6/ITU", P{6, 0x03, 0x00, T, T, 0x00}, 0x06, 0x00},
    CrcModel{"CRC-6/GSM", "", P{6, 0x2f, 0x00, F, F, 0x3f}, 0x13, 0x3a},
    CrcModel{"CRC-7/MMC", "CRC-7", P{7, 0x09, 0x00, F, F, 0x00}, 0x75, 0x00},
    CrcModel{"CRC-7/ROHC", "", P{7, 0x4f, 0x7f, T, T, 0x00}, 0x53, 0x00},
    CrcModel{"CRC-7/UMTS", "", P{7, 0x45, 0x00, F, F, 0x00}, 0x61, 0x00},
    CrcModel{"CRC-8/AUTOSAR", "", P{8, 0x2f, 0xff, F, F, 0xff}, 0xdf, 0x42},
    CrcModel{"CRC-8/BLUETOOTH", "", P{8, 0xa7, 0x00, T, T, 0x00}, 0x26, 0x00},
    CrcModel{"CRC-8/CDMA2000", "", P{8, 0x9b, 0xff, F, F, 0x00}, 0xda, 0x00},
    CrcModel{"CRC-8/DARC", "", P{8, 0x39, 0x00, T, T, 0x00}, 0x15, 0x00},
    CrcModel{"CRC-8/DVB-S2", "", P{8, 0xd5, 0x00, F, F, 0x00}, 0xbc, 0x00},
    CrcModel{"CRC-8/GSM-A", "", P{8, 0x1d, 0x00, F, F, 0x00}, 0x37, 0x00},
    CrcModel{"CRC-8/GSM-B", "", P{8, 0x49, 0x00, F, F, 0xff}, 0x94, 0x53},
    CrcModel{"CRC-8/HITAG", "", P{8, 0x1d, 0xff, F, F, 0x00}, 0xb4, 0x00},
    CrcModel{"CRC-8/I-432-1", "CRC-8/ITU", P{8, 0x07, 0x00, F, F, 0x55}, 0xa1, 0xac},
    CrcModel{"CRC-8/I-CODE", "", P{8, 0x1d, 0xfd, F, F, 0x00}, 0x7e, 0x00},
    CrcModel{"CRC-8/LTE", "", P{8, 0x9b, 0x00, F, F, 0x00}, 0xea, 0x00},
    CrcModel{"CRC-8/MAXIM-DOW", "CRC-8/MAXIM DOW-CRC", P{8, 0x31, 0x00, T, T, 0x00}, 0xa1, 0x00},
    CrcModel{"CRC-8/MIFARE-MAD", "", P{8, 0x1d, 0xc7, F, F, 0x00}, 0x99, 0x00},
    CrcModel{"CRC-8/NRSC-5", "", P{8, 0x31, 0xff, F, F, 0x00}, 0xf7, 0x00},
    CrcModel{"CRC-8/OPENSAFETY", "", P{8, 0x2f, 0x00, F, F, 0x00}, 0x3e, 0x00},
    CrcModel{"CRC-8/ROHC", "", P{8, 0x07, 0xff, T, T, 0x00}, 0xd0, 0x00},
    CrcModel{"CRC-8/SAE-J1850", "", P{8, 0x1d, 0xff, F, F, 0xff}, 0x4b, 0xc4},
    CrcModel{"CRC-8/SMBUS", "CRC-8", P{8, 0x07, 0x00, F, F, 0x00}, 0xf4, 0x00},
    CrcModel{"CRC-8/TECH-3250", "CRC-8/AES CRC-8/EBU", P{8, 0x1d, 0xff, T, T, 0x00}, 0x97, 0x00},
    CrcModel{"CRC-8/WCDMA", "", P{8, 0x9b, 0x00, T, T, 0x00}, 0x25, 0x00},
    CrcModel{"CRC-10/ATM", "CRC-10 CRC-10/I-610", P{10, 0x233, 0x000, F, F, 0x000}, 0x199, 0x000},
    CrcModel{"CRC-10/CDMA2000", "", P{10, 0x3d9, 0x3ff, F, F, 0x000}, 0x233, 0x000},
    CrcModel{"CRC-10/GSM", "", P{10, 0x175, 0x000, F, F, 0x3ff}, 0x12a, 0x0c6},
    CrcModel{"CRC-11/FLEXRAY", "CRC-11", P{11, 0x385, 0x01a, F, F, 0x000}, 0x5a3, 0x000},
    CrcModel{"CRC-11/UMTS", "", P{11, 0x307, 0x000, F, F, 0x000}, 0x061, 0x000},
    CrcModel{"CRC-12/CDMA2000", "", P{12, 0xf13, 0xfff, F, F, 0x000}, 0xd4d, 0x000},
    CrcModel{"CRC-12/DECT", "X-CRC-12", P{12, 0x80f, 0x000, F, F, 0x000}, 0xf5b, 0x000},
    CrcModel{"CRC-12/GSM", "", P{12, 0xd31, 0x000, F, F, 0xfff}, 0xb34, 0x178},
    CrcModel{"CRC-12/UMTS", "CRC-12/3GPP", P{12, 0x80f, 0x000, F, T, 0x000}, 0xdaf, 0x000},
    CrcModel{"CRC-13/BBC", "", P{13, 0x1cf5, 0x0000, F, F, 0x0000}, 0x04fa, 0x0000},
    CrcModel{"CRC-14/DARC", "", P{14, 0x0805, 0x0000, T, T, 0x0000}, 0x082d, 0x0000},
    CrcModel{"CRC-14/GSM", "", P{14, 0x202d, 0x0000, F, F, 0x3fff}, 0x30ae, 0x031e},
    CrcModel{"CRC-15/CAN", "CRC-15", P{15, 0x4599, 0x0000, F, F, 0x0000}, 0x059e, 0x0000},
    CrcModel{"CRC-15/MPT1327", "", P{15, 0x6815, 0x0000, F, F, 0x0001}, 0x2566, 0x6815},
    CrcModel{"CRC-16/ARC", "ARC CRC-16 CRC-16/LHA CRC-IBM", P{16, 0x8005, 0x0000, T, T, 0x0000}, 0xbb3d, 0x0000},
    CrcModel{"CRC-16/CDMA2000", "", P{16, 0xc867, 0xffff, F, F, 0x0000}, 0x4c06, 0x0000},
    CrcModel{"CRC-16/CMS", "", P{16, 0x8005, 0xffff, F, F, 0x0000}, 0xaee7, 0x0000},
    CrcModel{"CRC-16/DDS-110", "", P{16, 0x8005, 0x800d, F, F, 0x0000}, 0x9ecf, 0x0000},
    CrcModel{"CRC-16/DECT-R", "R-CRC-16", P{16, 0x0589, 0x0000, F, F, 0x0001}, 0x007e, 0x0589},
    CrcModel{"CRC-16/DECT-X", "X-CRC-16", P{16, 0x0589, 0x0000, F, F, 0x0000}, 0x007f, 0x0000},
    CrcModel{"CRC-16/DNP", "", P{16, 0x3d65, 0x0000, T, T, 0xffff}, 0xea82, 0x66c5},
    CrcModel{"CRC-16/EN-13757", "", P{16, 0x3d65, 0x0000, F, F, 0xffff}, 0xc2b7, 0xa366},
    CrcModel{"CRC-16/GENIBUS", "CRC-16/DARC CRC-16/EPC CRC-16/EPC-C1G2 CRC-16/I-CODE",
             P{16, 0x1021, 0xffff, F, F, 0xffff}, 0xd64e, 0x1d0f},
    CrcModel{"CRC-16/GSM", "", P{16, 0x1021, 0x0000, F, F, 0xffff}, 0xce3c, 0x1d0f},
    CrcModel{"CRC-16/IBM-3740", "CRC-16/AUTOSAR CRC-16/CCITT-FALSE", P{16, 0x1021, 0xffff, F, F, 0x0000}, 0x29b1, 0x0000},
    CrcModel{"CRC-16/IBM-SDLC", "CRC-16/ISO-HDLC CRC-16/ISO-IEC-14443-3-B CRC-16/X-25 CRC-B X-25",
             P{16, 0x1021, 0xffff, T, T, 0xffff}, 0x906e, 0xf0b8},
    CrcModel{"CRC-16/ISO-IEC-14443-3-A", "CRC-A", P{16, 0x1021, 0xc6c6, T, T, 0x0000}, 0xbf05, 0x0000},
    CrcModel{"CRC-16/KERMIT", "CRC-16/BLUETOOTH CRC-16/CCITT CRC-16/CCITT-TRUE CRC-16/V-41-LSB CRC-CCITT KERMIT",
             P{16, 0x1021, 0x0000, T, T, 0x0000}, 0x2189, 0x0000},
    CrcModel{"CRC-16/LJ1200", "", P{16, 0x6f63, 0x0000, F, F, 0x0000}, 0xbdf4, 0x0000},
    CrcModel{"CRC-16/M17", "", P{16, 0x5935, 0xffff, F, F, 0x0000}, 0x772b, 0x0000},
    CrcModel{"CRC-16/MAXIM-DOW", "CRC-16/MAXIM", P{16, 0x8005, 0x0000, T, T, 0xffff}, 0x44c2, 0xb001},
    CrcModel{"CRC-16/MCRF4XX", "", P{16, 0x1021, 0xffff, T, T, 0x0000}, 0x6f91, 0x0000},
    CrcModel{"CRC-16/MODBUS", "MODBUS", P{16, 0x8005, 0xffff, T, T, 0x0000}, 0x4b37, 0x0000},
    CrcModel{"CRC-16/NRSC-5", "", P{16, 0x080b, 0xffff, T, T, 0x0000}, 0xa066, 0x0000},
    CrcModel{"CRC-16/OPENSAFETY-A", "", P{16, 0x5935, 0x0000, F, F, 0x0000}, 0x5d38, 0x0000},
    CrcModel{"CRC-16/OPENSAFETY-B", "", P{16, 0x755b, 0x0000, F, F, 0x0000}, 0x20fe, 0x0000},
    CrcModel{"CRC-16/PROFIBUS", "CRC-16/IEC-61158-2", P{16, 0x1dcf, 0xffff, F, F, 0xffff}, 0xa819, 0xe394},
    CrcModel{"CRC-16/RIELLO", "", P{16, 0x1021, 0xb2aa, T, T, 0x0000}, 0x63d0, 0x0000},
    CrcModel{"CRC-16/SPI-FUJITSU", "CRC-16/AUG-CCITT", P{16, 0x1021, 0x1d0f, F, F, 0x0000}, 0xe5cc, 0x0000},
    CrcModel{"CRC-16/T10-DIF", "", P{16, 0x8bb7, 0x0000, F, F, 0x0000}, 0xd0db, 0x0000},
    CrcModel{"CRC-16/TELEDISK", "", P{16, 0xa097, 0x0000, F, F, 0x0000}, 0x0fb3, 0x0000},
    CrcModel{"CRC-16/TMS37157", "", P{16, 0x1021, 0x89ec, T, T, 0x0000}, 0x26b1, 0x0000},
    CrcModel{"CRC-16/UMTS", "CRC-16/BUYPASS CRC-16/VERIFONE", P{16, 0x8005, 0x0000, F, F, 0x0000}, 0xfee8, 0x0000},
    CrcModel{"CRC-16/USB", "", P{16, 0x8005, 0xffff, T, T, 0xffff}, 0xb4c8, 0xb001},
    CrcModel{"CRC-16/XMODEM", "CRC-16/ACORN CRC-16/LTE CRC-16/V-41-MSB XMODEM ZMODEM",
             P{16, 0x1021, 0x0000, F, F, 0x0000}, 0x31c3, 0x0000},
    CrcModel{"CRC-17/CAN-FD", "", P{17, 0x1685b, 0x00000, F, F, 0x00000}, 0x04f03, 0x00000},
    CrcModel{"CRC-21/CAN-FD", "", P{21, 0x102899, 0x000000, F, F, 0x000000}, 0x0ed841, 0x000000},
    CrcModel{"CRC-24/BLE", "", P{24, 0x00065b, 0x555555, T, T, 0x000000}, 0xc25a56, 0x000000},
    CrcModel{"CRC-24/FLEXRAY-A", "", P{24, 0x5d6dcb, 0xfedcba, F, F, 0x000000}, 0x7979bd, 0x000000},
    CrcModel{"CRC-24/FLEXRAY-B", "", P{24, 0x5d6dcb, 0xabcdef, F, F, 0x000000}, 0x1f23b8, 0x000000},
    CrcModel{"CRC-24/INTERLAKEN", "", P{24, 0x328b63, 0xffffff, F, F, 0xffffff}, 0xb4f3e6, 0x144e63},
    CrcModel{"CRC-24/LTE-A", "", P{24, 0x864cfb, 0x000000, F, F, 0x000000}, 0xcde703, 0x000000},
    CrcModel{"CRC-24/LTE-B", "", P{24, 0x800063, 0x000000, F, F, 0x000000}, 0x23ef52, 0x000000},
    CrcModel{"CRC-24/OPENPGP", "CRC-24", P{24, 0x864cfb, 0xb704ce, F, F, 0x000000}, 0x21cf02, 0x000000},
    CrcModel{"CRC-24/OS-9", "", P{24, 0x800063, 0xffffff, F, F, 0xffffff}, 0x200fa5, 0x800fe3},
    CrcModel{"CRC-30/CDMA", "", P{30, 0x2030b9c7, 0x3fffffff, F, F, 0x3fffffff}, 0x04c34abf, 0x34efa55a},
    CrcModel{"CRC-31/PHILIPS", "", P{31, 0x04c11db7, 0x7fffffff, F, F, 0x7fffffff}, 0x0ce9e46c, 0x4eaf26f1},
    CrcModel{"CRC-32/AIXM", "CRC-32Q", P{32, 0x814141ab, 0x00000000, F, F, 0x00000000}, 0x3010bf7f, 0x00000000},
    CrcModel{"CRC-32/AUTOSAR", "", P{32, 0xf4acfb13, 0xffffffff, T, T, 0xffffffff}, 0x1697d06a, 0x904cddbf},
    CrcModel{"CRC-32/BASE91-D", "CRC-32D", P{32, 0xa833982b, 0xffffffff, T, T, 0xffffffff}, 0x87315576, 0x45270551},
    CrcModel{"CRC-32/BZIP2", "CRC-32/AAL5 CRC-32/DECT-B B-CRC-32",
             P{32, 0x04c11db7, 0xffffffff, F, F, 0xffffffff}, 0xfc891918, 0xc704dd7b},
    CrcModel{"CRC-32/CD-ROM-EDC", "", P{32, 0x8001801b, 0x00000000, T, T, 0x00000000}, 0x6ec2edc4, 0x00000000},
    CrcModel{"CRC-32/CKSUM", "CKSUM CRC-32/POSIX", P{32, 0x04c11db7, 0x00000000, F, F, 0xffffffff}, 0x765e7680, 0xc704dd7b},
    CrcModel{"CRC-32/ISCSI", "CRC-32/BASE91-C CRC-32/CASTAGNOLI CRC-32/INTERLAKEN CRC-32C CRC-32/NVME",
             P{32, 0x1edc6f41, 0xffffffff, T, T, 0xffffffff}, 0xe3069283, 0xb798b438},
    CrcModel{"CRC-32/ISO-HDLC", "CRC-32 CRC-32/ADCCP CRC-32/V-42 CRC-32/XZ PKZIP",
             P{32, 0x04c11db7, 0xffffffff, T, T, 0xffffffff}, 0xcbf43926, 0xdebb20e3},
    CrcModel{"CRC-32/JAMCRC", "JAMCRC", P{32, 0x04c11db7, 0xffffffff, T, T, 0x00000000}, 0x340bc6d9, 0x00000000},
    CrcModel{"CRC-32/MEF", "", P{32, 0x741b8cd7, 0xffffffff, T, T, 0x00000000}, 0xd2c22f51, 0x00000000},
    CrcModel{"CRC-32/MPEG-2", "", P{32, 0x04c11db7, 0xffffffff, F, F, 0x00000000}, 0x0376e6e7, 0x00000000},
    CrcModel{"CRC-32/XFER", "XFER", P{32, 0x000000af, 0x00000000, F, F, 0x00000000}, 0xbd0be338, 0x00000000},
    CrcModel{"CRC-40/GSM", "", P{40, 0x0004820009, 0x0000000000, F, F, 0xffffffffff}, 0xd4164fc646, 0xc4ff8071ff},
    CrcModel{"CRC-64/ECMA-182", "CRC-64", P{64, 0x42f0e1eba9ea3693, 0, F, F, 0}, 0x6c40df5f0b497347, 0},
    CrcModel{"CRC-64/GO-ISO", "", P{64, 0x000000000000001b, ~0ull, T, T, ~0ull}, 0xb90956c775a41001, 0x5300000000000000},
    CrcModel{"CRC-64/MS", "", P{64, 0x259c84cba6426349, ~0ull, T, T, 0}, 0x75d4b74f024eceea, 0},
    CrcModel{"CRC-64/NVME", "", P{64, 0xad93d23594c93659, ~0ull, T, T, ~0ull}, 0xae8b14860a799888, 0xf310303b2b6f6e42},
    CrcModel{"CRC-64/REDIS", "", P{64, 0xad93d23594c935a9, 0, T, T, 0}, 0xe9c6d914c4b8d9ca, 0},
    CrcModel{"CRC-64/WE", "", P{64, 0x42f0e1eba9ea3693, ~0ull, F, F, ~0ull}, 0x62ec59e3f1a4f00a, 0xfcacbebd5931a992},
    CrcModel{"CRC-64/XZ", "CRC-64/GO-ECMA", P{64, 0x42f0e1eba9ea3693, ~0ull, T, T, ~0ull}, 0x995dc9bbdf1939fa, 0x49958c9abd7d353f},
};

constexpr bool wellFormed()
{
    for (const CrcModel &m : models) {
        const auto mask = widthMask(m.params.width);
        if (m.params.width < 3 || m.params.width > 64 || (m.params.poly & 1) == 0)
            return false;
        if ((m.params.poly | m.params.init | m.params.xorout | m.check | m.residue) & ~mask)
            return false;
    }
    return true;
}
static_assert(wellFormed(), "every parameter fits its width and every poly has its x^0 term");

bool nameIs(std::string_view name, QStringView wanted)
{
    return QLatin1StringView(name.data(), qsizetype(name.size())).compare(wanted, Qt::CaseInsensitive) == 0;
}

template <typename Each>
bool anyName(const CrcModel &m, Each each)
{
    if (each(m.name))
        return true;
    std::string_view rest = m.aliases;
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        if (each(rest.substr(0, space)))
            return true;
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return false;
}

} // namespace

std::span<const CrcModel> catalogue() { return models; }

const CrcModel *findModel(QStringView name)
{
    for (const CrcModel &m : models)
        if (anyName(m, [&](std::string_view n) { return nameIs(n, name); }))
            return &m;
    return nullptr;
}

bool modelMatches(const CrcModel &model, QStringView part)
{
    return anyName(model, [&](std::string_view n) {
        return QLatin1StringView(n.data(), qsizetype(n.size())).contains(part, Qt::CaseInsensitive);
    });
}

} // namespace checksum
