// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "form1controls.h"

#include "codeboxes.h"
#include "form1texts.h"
#include "keycodepanel.h"
#include "picturebox.h"
#include "placement.h"
#include "scancodeframe.h"
#include "segmentlabel.h"
#include "topmost.h"
#include "units.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace form1;

namespace {

using platform::FontSpec;
using platform::Place;

constexpr FontSpec Song12{u"宋体", 12};

constexpr std::uint32_t MenuTextColor = 0x80000007;
constexpr std::uint32_t Green = 0x0000C000;
constexpr std::uint32_t Black = 0x00000000;
constexpr std::uint32_t BrightGreen = 0x0000FF00;

constexpr Place Frame2Place{"Frame2", {120, 120, 7125, 2625}, CalculatorCaption};

// Within Frame2: the bars of the segment editor, and the segments' names,
// which take the size of their text.
constexpr std::array<Place, segcalc::SegmentCount> BarPlaces{{
    {"P0", {330, 360, 825, 225}},
    {"P1", {1125, 585, 225, 735}},
    {"P2", {1125, 1530, 225, 720}},
    {"P3", {315, 2250, 840, 225}},
    {"P4", {120, 1530, 225, 720}},
    {"P5", {120, 570, 225, 735}},
    {"P6", {330, 1305, 840, 225}},
    {"P7", {1395, 2250, 225, 225}},
}};
constexpr std::array<Place, segcalc::SegmentCount> NamePlaces{{
    {"Label5_0", {690, 600, 0, 0}, u"a0"},
    {"Label5_1", {900, 900, 0, 0}, u"b1"},
    {"Label5_2", {930, 1740, 0, 0}, u"c2"},
    {"Label5_3", {690, 2040, 0, 0}, u"d3"},
    {"Label5_4", {390, 1770, 0, 0}, u"e4"},
    {"Label5_5", {390, 870, 0, 0}, u"f5"},
    {"Label5_6", {690, 1080, 0, 0}, u"g6"},
    {"Label5_7", {1560, 2010, 0, 0}, u"p7"},
}};

constexpr Place YinPlace{"Yin", {1980, 480, 795, 435}, CommonCathodeCaption, Song12};
constexpr Place YangPlace{"Yang", {3000, 480, 795, 435}, CommonAnodeCaption, Song12};
constexpr Place Text1Place{"Text1", {1755, 960, 2265, 1485}, {}, {}, CodeName};
constexpr Place Check2Place{"Check2", {2220, 240, 1455, 180}, AutoCaption};
constexpr Place List1Place{"List1", {4140, 240, 1095, 2160}, {}, {}, DigitListName};
constexpr Place List2Place{"List2", {5280, 240, 1755, 2160}, {}, {}, LetterListName};

// Within the client area. Label4 takes the size of its text.
constexpr Place Label4Place{"Label4", {120, 2820, 0, 0}, {}, Song12};
constexpr Place Check1Place{"Check1", {2760, 2820, 2775, 255}, TopmostCaption, Song12};
constexpr Place Picture1Place{"Picture1", {5520, 2760, 1695, 375}};
constexpr Place Frame1Place{"Frame1", {120, 3240, 3135, 2295}};
// Beside the key-code panel, its top and bottom aligned with the panel's.
constexpr Place ScanFramePlace{"scanFrame", {3375, 3240, Form1ClientWidth - 3375 - 120, 2295}};

// The box is laid out 12 px high; a check mark needs its own height, so the
// box grows about its centre line instead of clipping it.
void growAboutCentre(QCheckBox *box)
{
    QRect rect = box->geometry();
    const int height = std::max(rect.height(), box->sizeHint().height());
    rect.adjust(0, -(height - rect.height()) / 2, 0, 0);
    rect.setHeight(height);
    box->setGeometry(rect);
}

} // namespace

void Form1Controls::build(QWidget *form)
{
    root = new QWidget(form);
    root->setObjectName(QStringLiteral("client"));
    root->resize(platform::px(Form1ClientWidth), platform::px(Form1ClientHeight));
    Frame2 = platform::make<QGroupBox>(root, Frame2Place);
    buildSegments();
    buildCodeRow();
    buildLists();
    buildStatusRow();
    buildKeyCodes();
}

void Form1Controls::buildSegments()
{
    for (int k = 0; k < segcalc::SegmentCount; ++k) {
        SegmentLabel *bar = platform::make<SegmentLabel>(Frame2, BarPlaces[k]);
        bar->setFrameStyle(QFrame::Box | QFrame::Plain);
        bar->setAlignment(Qt::AlignCenter);
        bar->setToolTip(platform::toQString(SegmentTip));
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        P[k] = bar;

        QLabel *name = platform::make<QLabel>(Frame2, NamePlaces[k]);
        name->adjustSize();
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label5[k] = name;
    }
}

// The polarity pair, the code text and the automatic table's switch. The
// pair acts as one choice, kept by hand so that the keyboard reaches both
// buttons in turn.
void Form1Controls::buildCodeRow()
{
    const QColor green = platform::toQColor(Green);
    Yin = platform::applyPlace(new FlatColourButton(QString(), green, Frame2), YinPlace);
    Yang = platform::applyPlace(new FlatColourButton(QString(), green, Frame2), YangPlace);
    for (QPushButton *b : {Yin, Yang})
        b->setCheckable(true);
    Yin->setChecked(true);
    Yin->setToolTip(platform::toQString(CommonCathodeTip));
    Yang->setToolTip(platform::toQString(CommonAnodeTip));

    Text1 = platform::make<QPlainTextEdit>(Frame2, Text1Place);
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setToolTip(platform::toQString(CodeTip));

    Check2 = platform::make<QCheckBox>(Frame2, Check2Place);
    growAboutCentre(Check2);
}

void Form1Controls::buildLists()
{
    List1 = platform::make<QListWidget>(Frame2, List1Place);
    List2 = platform::make<QListWidget>(Frame2, List2Place);
    List1->setToolTip(platform::toQString(DigitListTip));
    List2->setToolTip(platform::toQString(LetterListTip));
    for (QListWidget *list : {List1, List2}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
        list->setItemDelegate(new CheckEntryDelegate(list));
    }
}

void Form1Controls::buildStatusRow()
{
    Label4 = platform::make<QLabel>(root, Label4Place);
    QPalette pal = Label4->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(MenuTextColor));
    Label4->setPalette(pal);

    Check1 = platform::make<QCheckBox>(root, Check1Place);
    Check1->setChecked(true);
    // Where the window system keeps no window on top, the box claims nothing.
    if (!platform::topmostSupported()) {
        Check1->setChecked(false);
        Check1->setEnabled(false);
        Check1->setToolTip(platform::toQString(NoTopmostTip));
    }

    Picture1 = platform::make<platform::PictureBox>(root, Picture1Place);
    Picture1->setBackColor(platform::toQColor(Black));
    Picture1->setForeColor(platform::toQColor(BrightGreen));
    Picture1->setBorderStyle(platform::BorderStyle::None);
}

void Form1Controls::buildKeyCodes()
{
    Frame1 = platform::make<keycode::KeyCodePanel>(root, Frame1Place);
    scanFrame = platform::make<keycode::ScanCodeFrame>(root, ScanFramePlace);
    scanFrame->follow(Frame1->Text6);
}
