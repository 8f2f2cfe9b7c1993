// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The board image, the sprite and its blends, and the preview.
#include "frmeluosi.h"

#include "piecepictures.h"
#include "picturebox.h"
#include "units.h"

#include <QLabel>
#include <QPixmap>

using blocks::CellPixels;

void frmELuoSi::paintLanded(const blocks::Landed &landed)
{
    picBackGround->paintPicture(blocks::piecePicture(landed.picture), QPointF(landed.left, landed.top),
                                platform::RasterOp::SrcAnd);
}

void frmELuoSi::shiftRowsDown(int16_t row)
{
    // The strip above the row, all 200 px wide, moves down one row; the
    // image of row 1 stays as it was.
    picBackGround->blit(QPoint(0, CellPixels), picBackGround->image(),
                        QRect(0, 0, blocks::Columns * CellPixels, CellPixels * (row - 1)));
}

void frmELuoSi::loadSprite(int16_t picture)
{
    const QImage &clean = blocks::piecePicture(picture);
    picPictureNow->resize(clean.size());
    picPictureNow->setImage(clean);
    imgPictureNowBackup = clean;
}

void frmELuoSi::placeSprite(const blocks::SpritePlaced &place)
{
    const int left = place.left, top = place.top;
    const QPoint at = picBackGround->clientOrigin() + QPoint(left, top) * CellPixels;
    if (place.look == blocks::SpriteLook::Opaque) {
        picPictureNow->move(at);
        return;
    }
    // Back to the clean picture, then AND the board beneath the new place
    // into what the sprite shows, so its white cells show the board.
    picPictureNow->refresh();
    const QSize size = imgPictureNowBackup.size();
    picPictureTemp->blit(QPoint(0, 0), picBackGround->image(),
                         QRect(QPoint(left, top) * CellPixels, size));
    picPictureNow->move(at);
    picPictureNow->paintPicture(picPictureTemp->image().copy(QRect(QPoint(0, 0), size)),
                                QPointF(0, 0), platform::RasterOp::SrcAnd);
}

void frmELuoSi::showNext(std::optional<int16_t> picture)
{
    if (!picture) {
        imgPictureNext->clear();
        return;
    }
    const QImage &image = blocks::piecePicture(*picture);
    imgPictureNext->setPixmap(QPixmap::fromImage(image));
    imgPictureNext->resize(image.size());
    // Centred in twips of the preview box; the 30 twips make up for its
    // sunken border, inside which the client coordinates start.
    constexpr int tw = platform::TwipsPerPixel;
    const int left = (picPictureNextBackGround->width() * tw - image.width() * tw) / 2 - 30;
    const int top = (picPictureNextBackGround->height() * tw - image.height() * tw) / 2 - 30;
    imgPictureNext->move(picPictureNextBackGround->clientOrigin()
                         + QPoint(platform::px(left), platform::px(top)));
}
