// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Every text of the window "校验计算".
#include <string_view>

namespace checksumtexts {

inline constexpr std::u16string_view caption = u"校验计算";
inline constexpr std::u16string_view tabCompute = u"计算(&C)";
inline constexpr std::u16string_view tabIdentify = u"识别(&I)";
inline constexpr std::u16string_view tabCode = u"代码(&D)";

inline constexpr std::u16string_view inputKind = u"输入(&N):";
inline constexpr std::u16string_view kindHex = u"十六进制";
inline constexpr std::u16string_view kindUtf8 = u"文本 UTF-8";
inline constexpr std::u16string_view kindGb2312 = u"文本 GB2312";
inline constexpr std::u16string_view kindAscii = u"文本 ASCII";
inline constexpr std::u16string_view kindFile = u"文件";
inline constexpr std::u16string_view inputBox = u"输入的字节";
inline constexpr std::u16string_view inputHint = u"十六进制: 01 03 00 0A、0x01,0x03、01H、C 数组; 文本可用 \\r \\n \\x1B";
inline constexpr std::u16string_view fileLabel = u"文件(&F):";
inline constexpr std::u16string_view fileBox = u"文件名";
inline constexpr std::u16string_view browse = u"浏览(&B)…";
inline constexpr std::u16string_view chooseFile = u"选择文件";
inline constexpr std::u16string_view skipLabel = u"跳过开头(&K):";
inline constexpr std::u16string_view skipBox = u"跳过开头的字节数";
inline constexpr std::u16string_view stopLabel = u"不算末尾(&E):";
inline constexpr std::u16string_view stopBox = u"不算末尾的字节数";
inline constexpr std::u16string_view bytesUnit = u" 字节";

inline constexpr std::u16string_view searchLabel = u"算法(&A):";
inline constexpr std::u16string_view searchBox = u"按名称查找算法";
inline constexpr std::u16string_view searchHint = u"查找: MODBUS、CCITT、CRC-32…";
inline constexpr std::u16string_view algorithmList = u"算法列表";
inline constexpr std::u16string_view custom = u"自定参数";
inline constexpr std::u16string_view widthLabel = u"宽度(&W):";
inline constexpr std::u16string_view polyLabel = u"多项式(&P):";
inline constexpr std::u16string_view initLabel = u"初值(&T):";
inline constexpr std::u16string_view xoroutLabel = u"结果异或(&X):";
inline constexpr std::u16string_view refin = u"输入反转(&R)";
inline constexpr std::u16string_view refout = u"输出反转(&O)";

inline constexpr std::u16string_view hexLabel = u"十六进制:";
inline constexpr std::u16string_view decLabel = u"十进制:";
inline constexpr std::u16string_view binLabel = u"二进制:";
inline constexpr std::u16string_view lowFirst = u"低字节在前:";
inline constexpr std::u16string_view highFirst = u"高字节在前:";
inline constexpr std::u16string_view protocolMark = u" (协议)";
inline constexpr std::u16string_view frameLabel = u"加校验的帧:";
inline constexpr std::u16string_view copyFrame = u"复制帧(&Y)";
inline constexpr std::u16string_view verify = u"校验收到的帧(&V)";
inline constexpr std::u16string_view verifyResult = u"校验结果";
inline constexpr std::u16string_view right = u"正确";
inline constexpr std::u16string_view wrong = u"错误";
inline constexpr std::u16string_view tooShort = u"帧不比校验值长";
inline constexpr std::u16string_view residueMatches = u", 余式相符";
inline constexpr std::u16string_view faultPrefix = u"输入有误: ";
inline constexpr std::u16string_view fileProgress = u"文件进度";

inline constexpr std::u16string_view framesLabel = u"帧 (每行一个, 1 到 4 个, 以校验值结尾)(&M):";
inline constexpr std::u16string_view framesBox = u"要识别的帧";
inline constexpr std::u16string_view identify = u"识别(&S)";
inline constexpr std::u16string_view cancel = u"取消(&Q)";
inline constexpr std::u16string_view searchProgress = u"搜索进度";
inline constexpr std::u16string_view matchesList = u"相符的算法";
inline constexpr std::u16string_view searching = u"目录中没有相符的模型, 正在搜索宽度不超过 16 的参数…";
inline constexpr std::u16string_view noMatch = u"没有相符的 CRC";
inline constexpr std::u16string_view needThree = u"目录中没有相符的模型; 搜索参数需要至少三个帧";
inline constexpr std::u16string_view cancelled = u"已取消";
inline constexpr std::u16string_view tooManyFrames = u"最多 4 个帧";
inline constexpr std::u16string_view useMatch = u"用选中的算法(&U)";

inline constexpr std::u16string_view dialectLabel = u"目标(&G):";
inline constexpr std::u16string_view styleLabel = u"写法(&L):";
inline constexpr std::u16string_view styleTable = u"查表 (最快)";
inline constexpr std::u16string_view styleBitwise = u"逐位 (最小)";
inline constexpr std::u16string_view codeBox = u"C 代码";
inline constexpr std::u16string_view copyCode = u"复制代码(&Y)";
inline constexpr std::u16string_view codeOnlyCrc = u"/* 只有 CRC 能生成代码 */";

} // namespace checksumtexts
