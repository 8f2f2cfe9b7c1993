// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The help of crc and sum in both languages.
#include <string_view>

namespace checksum {

inline constexpr std::u16string_view crcSummaryZh = u"CRC: 目录中的模型或自定参数, 附加、校验、识别、生成 C 代码";
inline constexpr std::u16string_view crcSummaryEn = u"CRC of bytes, text or a file; append, verify, identify, C code";
inline constexpr std::u16string_view sumSummaryZh = u"累加和、异或、LRC、Fletcher、Adler-32、Internet 校验和";
inline constexpr std::u16string_view sumSummaryEn = u"sums, XOR, LRC, Fletcher, Adler-32, the Internet checksum";

inline constexpr std::u16string_view crcHelpZh =
    u"用法: tovu-toolbox crc [算法] [输入] [--append | --verify 帧]\n"
    u"      tovu-toolbox crc --identify 帧...\n"
    u"      tovu-toolbox crc --list\n"
    u"      tovu-toolbox crc [算法] --code c99|keil|sdcc|avr [--style table|bitwise]\n"
    u"算法 (默认 CRC-32/ISO-HDLC):\n"
    u"  --model 名称            目录中的模型或别名, 不分大小写 (crc --list)\n"
    u"  --width N --poly P --init I --refin true|false --refout true|false --xorout X\n"
    u"                          自定参数, 数字为十进制或 0x 开头的十六进制\n"
    u"输入 (都没有时从标准输入读十六进制):\n"
    u"  字节...                 十六进制: 01 03 0A、01,03,0A、0103 0A、0x01、01H、C 数组\n"
    u"  --text 文字             文字, 转义 \\r \\n \\t \\0 \\\\ \\xHH\n"
    u"  --encoding utf-8|gb2312|ascii   文字的编码 (默认 utf-8)\n"
    u"  --file 文件             文件, 分块读入\n"
    u"  --skip N                跳过开头 N 个字节\n"
    u"  --stop-before M         不算最后 M 个字节\n"
    u"输出:\n"
    u"  (默认)                  十六进制、十进制、二进制值和两种字节顺序\n"
    u"  --append                帧加上校验值\n"
    u"  --verify 帧             检查帧末尾的校验值; 错误时退出状态为 2\n"
    u"  --order low|high        附加和检查的字节顺序 (默认为模型协议的顺序)\n"
    u"  --identify 帧...        1 到 4 个以校验值结尾的帧: 相符的模型与字节顺序;\n"
    u"                          没有时搜索宽度不超过 16 的参数 (需要至少三个帧)\n"
    u"例: tovu-toolbox crc --model CRC-16/MODBUS 01 03 00 0A 00 02\n"
    u"    tovu-toolbox crc --model modbus --append 01 03 00 00 00 0A\n"
    u"    tovu-toolbox crc --identify 0103000A0002E409\n"
    u"    tovu-toolbox crc --code sdcc --model CRC-8/MAXIM-DOW\n";

inline constexpr std::u16string_view crcHelpEn =
    u"Usage: tovu-toolbox crc [ALGORITHM] [INPUT] [--append | --verify FRAME]\n"
    u"       tovu-toolbox crc --identify FRAME...\n"
    u"       tovu-toolbox crc --list\n"
    u"       tovu-toolbox crc [ALGORITHM] --code c99|keil|sdcc|avr [--style table|bitwise]\n"
    u"Algorithm (default CRC-32/ISO-HDLC):\n"
    u"  --model NAME            a catalogue model or alias, in either case (crc --list)\n"
    u"  --width N --poly P --init I --refin true|false --refout true|false --xorout X\n"
    u"                          custom parameters, numbers in decimal or 0x hex\n"
    u"Input (with none, hex from standard input):\n"
    u"  BYTES...                hex: 01 03 0A, 01,03,0A, 0103 0A, 0x01, 01H, a C array\n"
    u"  --text TEXT             text with escapes \\r \\n \\t \\0 \\\\ \\xHH\n"
    u"  --encoding utf-8|gb2312|ascii   the text's encoding (default utf-8)\n"
    u"  --file FILE             a file, read in chunks\n"
    u"  --skip N                skip the first N bytes\n"
    u"  --stop-before M         leave out the last M bytes\n"
    u"Output:\n"
    u"  (default)               the value in hex, decimal and binary, and its bytes in both orders\n"
    u"  --append                the frame with its check appended\n"
    u"  --verify FRAME          checks the check at the frame's end; exit status 2 when wrong\n"
    u"  --order low|high        the byte order to append and verify (default: the model's protocol's)\n"
    u"  --identify FRAME...     1 to 4 frames ending in their check: the models and byte orders\n"
    u"                          that fit; with none, a search of parameters up to width 16\n"
    u"                          (three frames or more)\n"
    u"Examples: tovu-toolbox crc --model CRC-16/MODBUS 01 03 00 0A 00 02\n"
    u"          tovu-toolbox crc --model modbus --append 01 03 00 00 00 0A\n"
    u"          tovu-toolbox crc --identify 0103000A0002E409\n"
    u"          tovu-toolbox crc --code sdcc --model CRC-8/MAXIM-DOW\n";

inline constexpr std::u16string_view sumHelpZh =
    u"用法: tovu-toolbox sum --kind 种类 [输入] [--append | --verify 帧]\n"
    u"      tovu-toolbox sum --list\n"
    u"种类: sum8 sum16 twos (Intel HEX) xor (BCC) lrc (Modbus ASCII) fletcher16 fletcher32\n"
    u"      adler32 internet (RFC 1071)\n"
    u"输入与输出的选项同 crc: 字节..., --text, --encoding, --file, --skip, --stop-before,\n"
    u"--append, --verify, --order\n"
    u"例: tovu-toolbox sum --kind lrc 01 03 00 00 00 01\n";

inline constexpr std::u16string_view sumHelpEn =
    u"Usage: tovu-toolbox sum --kind KIND [INPUT] [--append | --verify FRAME]\n"
    u"       tovu-toolbox sum --list\n"
    u"Kinds: sum8 sum16 twos (Intel HEX) xor (BCC) lrc (Modbus ASCII) fletcher16 fletcher32\n"
    u"       adler32 internet (RFC 1071)\n"
    u"Input and output take the options of crc: BYTES..., --text, --encoding, --file, --skip,\n"
    u"--stop-before, --append, --verify, --order\n"
    u"Example: tovu-toolbox sum --kind lrc 01 03 00 00 00 01\n";

} // namespace checksum
