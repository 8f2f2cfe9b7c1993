// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "blockscontrols.h"

#include "blocksgame.h"
#include "blockstexts.h"
#include "picturebox.h"
#include "placement.h"
#include "units.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace blocks {

namespace {

using platform::Place;

constexpr int ClientWidth = 4950;
constexpr int ClientHeight = 6345;
constexpr std::uint32_t Green = 0x0000FF00;
constexpr std::uint32_t Cyan = 0x00FFFF00;
constexpr std::uint32_t White = 0x00FFFFFF;

constexpr std::u16string_view view(QStringView text) { return {text.utf16(), std::size_t(text.size())}; }

constexpr Place FrameNextPlace{"fraFrameNext", {120, 120, 1335, 2355}, view(NextFrameText)};
constexpr Place NextBackGroundPlace{"picPictureNextBackGround", {120, 360, 1110, 1335}};
constexpr Place DisplayPlace{"cmdDisplay", {120, 1800, 1095, 435}, view(HideText)};
constexpr Place Label1Place{"Label1", {120, 2640, 1440, 240}, {}, platform::FontSpec{u"宋体", 12}};
constexpr Place Label2Place{"Label2", {120, 3120, 1455, 3015}};
constexpr Place BackGroundPlace{"picBackGround", {1680, 120, 3030, 6030}};

// A label on black with plain text in the given colour.
QLabel *blackLabel(QWidget *parent, const Place &place, std::uint32_t textColour)
{
    auto *label = platform::make<QLabel>(parent, place);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, platform::toQColor(textColour));
    label->setPalette(pal);
    return label;
}

} // namespace

void BlocksControls::build(QWidget *form)
{
    root = new QWidget(form);
    root->setObjectName(QStringLiteral("client"));
    root->setFixedSize(platform::px(ClientWidth), platform::px(ClientHeight));
    form->layout()->addWidget(root);
    buildPreview();
    buildLabels();
    buildBoard();
}

void BlocksControls::buildPreview()
{
    fraFrameNext = platform::make<QGroupBox>(root, FrameNextPlace);
    picPictureNextBackGround = platform::make<platform::PictureBox>(fraFrameNext, NextBackGroundPlace);
    picPictureNextBackGround->setBorderStyle(platform::BorderStyle::Sunken);
    picPictureNextBackGround->setBackColor(platform::toQColor(White));
    imgPictureNext = new QLabel(picPictureNextBackGround);
    imgPictureNext->setObjectName(QStringLiteral("imgPictureNext"));
    cmdDisplay = platform::make<QPushButton>(fraFrameNext, DisplayPlace);
    // Reached by Tab but never by a click, so Space after a click still
    // turns the piece; the window previews its keys (see frmeluosi_play.cpp).
    cmdDisplay->setFocusPolicy(Qt::TabFocus);
}

void BlocksControls::buildLabels()
{
    Label1 = blackLabel(root, Label1Place, Green);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = blackLabel(root, Label2Place, Cyan);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);
}

void BlocksControls::buildBoard()
{
    picBackGround = platform::make<platform::PictureBox>(root, BackGroundPlace);
    picBackGround->setBorderStyle(platform::BorderStyle::Single);
    picBackGround->setAutoRedraw(true);
    picBackGround->setBackColor(Qt::white);
    picBackGround->setUserScale(0, 0, Columns, Rows);
    picBackGround->cls();

    picPictureNow = new platform::PictureBox(picBackGround);
    picPictureNow->setObjectName(QStringLiteral("picPictureNow"));
    picPictureNow->hide();
    picPictureTemp = new platform::PictureBox(picBackGround);
    picPictureTemp->setObjectName(QStringLiteral("picPictureTemp"));
    picPictureTemp->setAutoRedraw(true);
    picPictureTemp->resize(4 * CellPixels, 4 * CellPixels);
    picPictureTemp->hide();
}

} // namespace blocks
