// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "guesscontrols.h"

#include "guesstexts.h"
#include "pegshape.h"
#include "placement.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace guess {

namespace {

using platform::FontSpec;
using platform::Place;
using platform::px;
using platform::toQString;

// Client area in twips, below the menu bar.
constexpr int ClientWidth = 6120;
constexpr int ClientHeight = 4770;

constexpr FontSpec Song12{u"宋体", 12};
constexpr FontSpec Song9{u"宋体", 9};
constexpr FontSpec Comic12{u"Comic Sans MS", 12};
constexpr FontSpec Fixedsys12{u"Fixedsys", 12};

// Controls without a font take the window's, Verdana 9 pt.
constexpr Place Command1Place{"Command1", {120, 120, 2775, 615}, NewGameCaption, Song12};
// The frame's object name is its caption, which the row's Latin-1 name
// cannot hold; the option buttons lie in the frame.
constexpr Place LevelFramePlace{"", {120, 960, 2775, 615}, LevelFrameCaption, Song9};
constexpr Place Option1Place{"Option1", {120, 240, 1095, 255}, BasicCaption, Song9};
constexpr Place Option2Place{"Option2", {1440, 240, 1215, 255}, ExpertCaption, Song9};
constexpr Place Text1Place{"Text1", {120, 1800, 2055, 375}, {}, Song12};
constexpr Place Command2Place{"Command2", {2280, 1800, 615, 375}, SubmitCaption, Song9};

// A keypad: 1 2 3 / 4 5 6 / 7 8 9 / 0 beside 答案 and 退出.
constexpr std::array<Place, 10> KeypadPlaces{{
    {"Command3(0)", {120, 2400, 855, 495}, u"1", Comic12, DigitNames[1]},
    {"Command3(1)", {1080, 2400, 855, 495}, u"2", Comic12, DigitNames[2]},
    {"Command3(2)", {2040, 2400, 855, 495}, u"3", Comic12, DigitNames[3]},
    {"Command3(3)", {120, 3000, 855, 495}, u"4", Comic12, DigitNames[4]},
    {"Command3(4)", {1080, 3000, 855, 495}, u"5", Comic12, DigitNames[5]},
    {"Command3(5)", {2040, 3000, 855, 495}, u"6", Comic12, DigitNames[6]},
    {"Command3(6)", {120, 3600, 855, 495}, u"7", Comic12, DigitNames[7]},
    {"Command3(7)", {1080, 3600, 855, 495}, u"8", Comic12, DigitNames[8]},
    {"Command3(8)", {2040, 3600, 855, 495}, u"9", Comic12, DigitNames[9]},
    {"Command3(9)", {120, 4200, 855, 495}, u"0", Comic12, DigitNames[0]},
}};
constexpr Place Command13Place{"Command13", {1080, 4200, 855, 495}, AnswerCaption, Song9};
constexpr Place Command14Place{"Command14", {2040, 4200, 855, 495}, ExitCaption, Song9};

// The first row of the history; row i lies RowStep * i lower, peg k of a row
// PegStep * k further right.
constexpr int RowStep = 360;
constexpr int PegStep = 480;
constexpr Place HistoryPlace{"Text2", {3120, 120, 615, 315}};
constexpr Place PegPlace{"Shape1", {3840, 120, 375, 255}};
// Reaches to the window's edge, as the substitutes of Fixedsys are wider
// than it and would cut "10" to "12" short.
constexpr Place RowNumberPlace{"Label2", {5760, 120, ClientWidth - 5760, 255}, {}, Fixedsys12};

constexpr Place Label1Place{"Label1", {3720, 4440, 735, 255}, TotalCaption, Song9};
constexpr Place Label3Place{"Label3", {4560, 4440, 255, 255}};
constexpr Place Label4Place{"Label4", {4920, 4440, 255, 255}, StepsCaption};

// Grey-and-white line pairs drawn as sunken grooves, in pixels from the first
// to the last pixel of each line.
struct GrooveLine {
    QPoint from;
    QPoint to;
    bool light;
};
constexpr int Right = px(ClientWidth) - 1;
constexpr std::array<GrooveLine, 6> Grooves{{
    {{0, 0}, {Right, 0}, false},
    {{0, 1}, {Right, 1}, true},
    {{px(2985), px(120)}, {px(2985), px(4680)}, false},
    {{px(3000), px(120)}, {px(3000), px(4680)}, true},
    {{px(120), px(825)}, {px(3000), px(825)}, false},
    {{px(120), px(840)}, {px(3000), px(840)}, true},
}};

const QColor LightGrey(0xC0, 0xC0, 0xC0);

// Enter clicks a button that has the focus, as it does in a dialog.
QPushButton *button(QWidget *parent, const Place &place)
{
    auto *b = platform::make<QPushButton>(parent, place);
    platform::setFixedBackground(b, QPalette::Button, LightGrey);
    b->setAutoDefault(true);
    return b;
}

QLabel *label(QWidget *parent, const Place &place)
{
    auto *l = platform::make<QLabel>(parent, place);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A control of a control array: index in its name, moved by (dx, dy) twips.
template <typename W>
W *makeIndexed(QWidget *parent, Place place, int index, int dx, int dy)
{
    place.twips.translate(dx, dy);
    W *w = platform::make<W>(parent, place);
    w->setObjectName(QStringLiteral("%1(%2)")
                         .arg(QLatin1String(place.name.data(), qsizetype(place.name.size())))
                         .arg(index));
    return w;
}

QString rowName(int row)
{
    return toQString(RowNamePrefix) + QString::number(row + 1) + toQString(RowNameSuffix);
}

void makeGrooves(QWidget *parent)
{
    const QColor grey(0x80, 0x80, 0x80);
    for (const GrooveLine &g : Grooves) {
        auto *line = new QWidget(parent);
        line->setGeometry(QRect(g.from, g.to));
        line->setAutoFillBackground(true);
        platform::setFixedBackground(line, QPalette::Window, g.light ? QColor(Qt::white) : grey);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

} // namespace

void GuessControls::build(QWidget *form)
{
    root = new QWidget(form);
    root->setObjectName(QStringLiteral("client"));
    root->setFixedSize(platform::twipsRect(0, 0, ClientWidth, ClientHeight).size());
    root->setAutoFillBackground(true);
    platform::setFixedBackground(root, QPalette::Window, LightGrey);
    form->layout()->addWidget(root);
    buildEntry();
    buildKeypad();
    buildHistory();
    makeGrooves(root);
    buildFooter();
}

void GuessControls::buildEntry()
{
    Command1 = button(root, Command1Place);
    levelFrame = platform::make<QGroupBox>(root, LevelFramePlace);
    levelFrame->setObjectName(toQString(LevelFrameCaption));
    // The caption sits on the frame's top edge, so the option buttons at
    // their design places lie inside the frame.
    levelFrame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 2px groove #808080; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    // A widget with a style sheet takes no palette from its parent.
    platform::setFixedBackground(levelFrame, QPalette::Window, LightGrey);
    Option1 = platform::make<QRadioButton>(levelFrame, Option1Place);
    Option2 = platform::make<QRadioButton>(levelFrame, Option2Place);
    // The mark is drawn in the base and text roles: a dark palette's would
    // make the empty ring a solid disc on the light grey frame.
    for (QWidget *option : {static_cast<QWidget *>(Option1), static_cast<QWidget *>(Option2)}) {
        platform::setFixedBackground(option, QPalette::Window, LightGrey);
        platform::setFixedBackground(option, QPalette::Base, Qt::white);
    }

    Text1 = platform::make<QLineEdit>(root, Text1Place);
    platform::setFixedBackground(Text1, QPalette::Base, Qt::white);
    Text1->setToolTip(GuessGame::Prompt.toString());
    Text1->setAccessibleName(GuessGame::Prompt.toString());
    // Every typed character goes through the key filter; an input method
    // would put its text in past it.
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Command2 = button(root, Command2Place);
}

void GuessControls::buildKeypad()
{
    for (std::size_t i = 0; i < Command3.size(); ++i)
        Command3[i] = button(root, KeypadPlaces[i]);
    Command13 = button(root, Command13Place);
    Command14 = button(root, Command14Place);
}

void GuessControls::buildHistory()
{
    for (int i = 0; i < GuessGame::MaxSteps; ++i) {
        const int down = RowStep * i;
        QLineEdit *row = makeIndexed<QLineEdit>(root, HistoryPlace, i, 0, down);
        row->setReadOnly(true);
        platform::setFixedBackground(row, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        row->setAccessibleName(rowName(i));
        Text2[i] = row;
        for (int k = 0; k < PegsPerRow; ++k) {
            const int index = PegsPerRow * i + k;
            PegShape *peg = makeIndexed<PegShape>(root, PegPlace, index, PegStep * k, down);
            peg->setAccessibleName(rowName(i) + toQString(RowNamePrefix) + QString::number(k + 1)
                                   + toQString(PegNameSuffix));
            peg->setAccessibleDescription(toQString(PegUnlit));
            Shape1[index] = peg;
        }
        Label2[i] = makeIndexed<QLabel>(root, RowNumberPlace, i, 0, down);
        Label2[i]->setTextFormat(Qt::PlainText);
        Label2[i]->setText(QString::number(i + 1));
    }
}

void GuessControls::buildFooter()
{
    Label1 = label(root, Label1Place);
    Label3 = label(root, Label3Place);
    Label4 = label(root, Label4Place);
    Text3 = new QLineEdit(root);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->hide();
    Text4 = new QPlainTextEdit(root);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setPlainText(toQString(HelpText));
    Text4->hide();
}

} // namespace guess
