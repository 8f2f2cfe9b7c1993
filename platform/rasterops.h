#pragma once
// Block transfers between images with the classic raster operations, bit by
// bit on the colour channels. Only opaque Format_RGB32 images take part.
#include <QImage>

namespace platform {

enum class RasterOp {
    SrcCopy,    // S
    SrcAnd,     // S & D
    SrcPaint,   // S | D
    SrcInvert,  // S ^ D
    SrcErase,   // S & ~D
    NotSrcCopy, // ~S
    NotSrcErase, // ~(S | D)
    DstInvert,  // ~D
    Blackness,  // 0
    Whiteness,  // 1
};

// Combines the w x h pixels of src at (sx, sy) into dst at (dx, dy). The
// rectangle is clipped to both images; src may be dst itself, and overlapping
// areas then combine as if the source had been copied first. Returns false,
// changing nothing, when either image is not Format_RGB32.
bool bitBlt(QImage &dst, int dx, int dy, int w, int h, const QImage &src, int sx, int sy,
            RasterOp op);

} // namespace platform
