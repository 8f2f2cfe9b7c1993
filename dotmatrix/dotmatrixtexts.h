// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The texts of the 字模提取 window: captions, and what a screen reader calls
// the controls whose caption does not say it.
#include <string_view>

namespace dotmatrix::texts {

inline constexpr std::u16string_view Caption = u"字模提取";
inline constexpr std::u16string_view MakeTab = u"取模(&M)";
inline constexpr std::u16string_view BackTab = u"还原(&B)";
inline constexpr std::u16string_view TabsName = u"取模与还原";

inline constexpr std::u16string_view SourceGroup = u"字模来源";
inline constexpr std::u16string_view FromText = u"文字(&T)";
inline constexpr std::u16string_view FromPicture = u"图片(&P)";
inline constexpr std::u16string_view TextLabel = u"文字:";
inline constexpr std::u16string_view FontLabel = u"字体:";
inline constexpr std::u16string_view SizeLabel = u"字号(像素):";
inline constexpr std::u16string_view CellLabel = u"宽 x 高:";
inline constexpr std::u16string_view CellWidthName = u"字模宽度";
inline constexpr std::u16string_view CellHeightName = u"字模高度";
inline constexpr std::u16string_view Bold = u"粗体";
inline constexpr std::u16string_view Smooth = u"平滑后取点";
inline constexpr std::u16string_view OffsetLabel = u"右移 / 下移:";
inline constexpr std::u16string_view OffsetXName = u"向右移动";
inline constexpr std::u16string_view OffsetYName = u"向下移动";
inline constexpr std::u16string_view PictureLabel = u"图片:";
inline constexpr std::u16string_view PictureName = u"图片文件";
inline constexpr std::u16string_view Browse = u"浏览…";
inline constexpr std::u16string_view BrowseName = u"浏览图片";
inline constexpr std::u16string_view ThresholdLabel = u"阈值:";
inline constexpr std::u16string_view Dither = u"抖动";
inline constexpr std::u16string_view PictureInvert = u"图片反色";
inline constexpr std::u16string_view ResizeLabel = u"缩放:";
inline constexpr std::u16string_view ResizeSmooth = u"平滑";
inline constexpr std::u16string_view ResizeNearest = u"最近邻";
inline constexpr std::u16string_view ResizeKeep = u"不缩放";

inline constexpr std::u16string_view EditorGroup = u"点阵编辑";
inline constexpr std::u16string_view GlyphList = u"字模列表";
inline constexpr std::u16string_view ShiftLeft = u"左移";
inline constexpr std::u16string_view ShiftRight = u"右移";
inline constexpr std::u16string_view ShiftUp = u"上移";
inline constexpr std::u16string_view ShiftDown = u"下移";
inline constexpr std::u16string_view Mirror = u"水平翻转";
inline constexpr std::u16string_view Flip = u"垂直翻转";
inline constexpr std::u16string_view Rotate = u"旋转 90°";
inline constexpr std::u16string_view Invert = u"反色";
inline constexpr std::u16string_view Clear = u"清除";

inline constexpr std::u16string_view LayoutGroup = u"取模方式";
inline constexpr std::u16string_view PresetLabel = u"预设:";
inline constexpr std::u16string_view NoPreset = u"（自定）";
inline constexpr std::u16string_view MsbFirst = u"顺向（高位在前）";
inline constexpr std::u16string_view LsbFirst = u"逆向（低位在前）";
inline constexpr std::u16string_view BottomUp = u"从下到上";
inline constexpr std::u16string_view RightToLeft = u"从右到左";
inline constexpr std::u16string_view LitIsOne = u"阴码（亮点为 1）";
inline constexpr std::u16string_view LitIsZero = u"阳码（亮点为 0）";
inline constexpr std::u16string_view ColourLabel = u"图片颜色:";

inline constexpr std::u16string_view OutputGroup = u"输出";
inline constexpr std::u16string_view FormatLabel = u"格式:";
inline constexpr std::u16string_view IndexLabel = u"索引:";
inline constexpr std::u16string_view NameLabel = u"数组名:";
inline constexpr std::u16string_view OutputName = u"取模结果";
inline constexpr std::u16string_view Copy = u"复制";
inline constexpr std::u16string_view Save = u"保存…";

inline constexpr std::u16string_view LibraryGroup = u"字库";
inline constexpr std::u16string_view CharsetLabel = u"字符集:";
inline constexpr std::u16string_view CharsetAscii = u"ASCII (0～127)";
inline constexpr std::u16string_view CharsetGb2312 = u"GB2312 (区位顺序)";
inline constexpr std::u16string_view CharsetText = u"文字框中的字";
inline constexpr std::u16string_view CharsetSources = u"源文件中用到的字";
inline constexpr std::u16string_view SourcesLabel = u"源文件:";
inline constexpr std::u16string_view SourcesName = u"源文件列表";
inline constexpr std::u16string_view ChooseSources = u"选择…";
inline constexpr std::u16string_view ChooseSourcesName = u"选择源文件";
inline constexpr std::u16string_view EncodingLabel = u"编码:";
inline constexpr std::u16string_view WriteLibrary = u"生成字库…";
inline constexpr std::u16string_view Progress = u"进度";
inline constexpr std::u16string_view Cancel = u"取消";

inline constexpr std::u16string_view ArrayLabel = u"数组（粘贴任何格式的码表）:";
inline constexpr std::u16string_view ArrayName = u"要还原的数组";
inline constexpr std::u16string_view OpenBinary = u"打开二进制…";
inline constexpr std::u16string_view BackCellLabel = u"宽 x 高:";
inline constexpr std::u16string_view BackWidthName = u"还原宽度";
inline constexpr std::u16string_view BackHeightName = u"还原高度";
inline constexpr std::u16string_view Decode = u"还原";
inline constexpr std::u16string_view DecodedName = u"还原的图";
inline constexpr std::u16string_view SavePng = u"保存 PNG…";

inline constexpr std::u16string_view StatusName = u"状态";
inline constexpr std::u16string_view Done = u"已写入 %1（%2 字节）";
inline constexpr std::u16string_view Cancelled = u"已取消";
inline constexpr std::u16string_view Copied = u"已经复制到剪贴板中!";
inline constexpr std::u16string_view Decoded = u"%1 字节，%2 个字模";
inline constexpr std::u16string_view CannotRead = u"无法读取 %1: %2";
inline constexpr std::u16string_view CannotWrite = u"无法写入 %1: %2";
inline constexpr std::u16string_view NoCharacters = u"没有要取模的字";

inline constexpr std::u16string_view OpenPictureTitle = u"打开图片";
inline constexpr std::u16string_view PictureFilter = u"图片 (*.png *.bmp *.jpg *.jpeg *.gif *.pbm *.pgm *.ppm *.xbm *.xpm);;所有文件 (*)";
inline constexpr std::u16string_view SourcesTitle = u"选择源文件";
inline constexpr std::u16string_view SourcesFilter = u"C 源文件 (*.c *.h *.cpp *.hpp *.ino);;所有文件 (*)";
inline constexpr std::u16string_view SaveTitle = u"保存取模结果";
inline constexpr std::u16string_view LibraryTitle = u"保存字库";
inline constexpr std::u16string_view BinaryTitle = u"打开二进制文件";
inline constexpr std::u16string_view PngTitle = u"保存 PNG";
inline constexpr std::u16string_view PngFilter = u"PNG 图片 (*.png)";
inline constexpr std::u16string_view AnyFilter = u"所有文件 (*)";

} // namespace dotmatrix::texts
