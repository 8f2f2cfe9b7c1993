// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "form1.h"

#include "codeboxes.h"
#include "form1texts.h"
#include "glyphs.h"
#include "keycodepanel.h"
#include "module1.h"
#include "picturebox.h"
#include "placement.h"
#include "scancodeframe.h"
#include "segmentlabel.h"
#include "text1menu.h"
#include "toolsmenu.h"
#include "topmost.h"
#include "units.h"
#include "winapi.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace form1;
using platform::px;
using platform::toQString;

Form1::Form1(platform::Services &services, QWidget *parent) : platform::Form(parent), services_(services)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    setObjectName(QStringLiteral("Form1"));
    buildWindow();
    load();
}

void Form1::hookLauncher(Launcher &launcher)
{
    Module1::HookSystemMenu(this, launcher);
    addToolsMenu(menuBar_, launcher, this);
}

Form1::~Form1() = default;

void Form1::buildWindow()
{
    setWindowTitle(toQString(Caption));

    menuBar_ = new QMenuBar(this);
    menuBar_->addMenu(platform::GetSystemMenu(this, false));
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, px(Form1ClientWidth), menuHeight);

    ui.build(this);
    ui.root->move(0, menuHeight);
    setFixedSize(px(Form1ClientWidth), menuHeight + px(Form1ClientHeight));
    showSegments();
    connectCalculator();
    connectLists();
    startTimers();

    setReadingOrder();
    showCheckFrames();
}

// Tab follows the reading order: the segment editor, then the row above the
// code text, the code text and the lists, the status row, the key codes
// and the scan codes beside them.
void Form1::setReadingOrder()
{
    QList<QWidget *> order(ui.P.begin(), ui.P.end());
    order << ui.Check2 << ui.Yin << ui.Yang << ui.Text1 << ui.List1 << ui.List2 << ui.Check1
          << ui.Frame1->Text6 << ui.Frame1->Text2 << ui.Frame1->Text3;
    for (QLineEdit *box : ui.scanFrame->findChildren<QLineEdit *>())
        order << box;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    ui.P[0]->setFocus();
    // The code text draws no focus of its own.
    focusRing_ = new QFocusFrame(this);
}

void Form1::connectCalculator()
{
    for (int k = 0; k < segcalc::SegmentCount; ++k) {
        connect(ui.P[k], &SegmentLabel::clicked, this, [this, k] { pClick(k); });
        connect(ui.P[k], &SegmentLabel::mouseDown, this, [this, k](Qt::MouseButton b) { pMouseDown(k, b); });
    }
    for (QPushButton *b : {ui.Yin, ui.Yang}) {
        connect(b, &QPushButton::clicked, this, [this, b] {
            ui.Yin->setChecked(b == ui.Yin);
            ui.Yang->setChecked(b == ui.Yang);
            model_.setPolarity(ui.Yang->isChecked() ? segcalc::Polarity::CommonAnode
                                                    : segcalc::Polarity::CommonCathode);
            ShowCode();
        });
    }
    ui.Text1->viewport()->installEventFilter(this);
    ui.Text1->installEventFilter(this);
    installText1Menu(ui.Text1, {[this] { return text1Content_; }, [this] { return segcalc::wiringOf(model_); },
                                [this] { showCopied(); }});
    connect(ui.Check2, &QCheckBox::clicked, this, &Form1::check2Click);
    connect(ui.Check1, &QCheckBox::clicked, this, &Form1::check1Click);
}

void Form1::connectLists()
{
    for (QListWidget *list : {ui.List1, ui.List2}) {
        list->installEventFilter(this);
        // Moving the current entry by keyboard applies it as a click does; a
        // press of the mouse moves it too, and its click applies it.
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) {
            if (list->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton)
                listClick(list, row);
        });
        connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem *it) { listClick(list, list->row(it)); });
        connect(list, &QListWidget::itemActivated, this, [this, list](QListWidgetItem *it) { listClick(list, list->row(it)); });
    }
}

// Timer1 blinks the status line, Timer2 moves the clock on; both tick once
// a second to begin with.
void Form1::startTimers()
{
    auto every = [this](const char *name, void (Form1::*tick)()) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, this, tick);
        timer->start();
        return timer;
    };
    Timer1 = every("Timer1", &Form1::timer1Timer);
    Timer2 = every("Timer2", &Form1::timer2Timer);
}

void Form1::formLoad()
{
    // Each step stands alone: one that cannot run leaves the others be.
    ui.Frame1->recordStart();
    ShowCode();
    // The launcher's entries follow in hookLauncher: the launcher is handed
    // over once the window exists.
    lcd_.emplace();
    lcd_->NewLCD(ui.Picture1);
    ui.Label4->setText(toQString(StatusIdle));
    ui.Label4->adjustSize();
    SetTopMost(this, ui.Check1->isChecked());
    for (int i = 0; i < 10; ++i)
        ui.List1->addItem(segcalc::digitListText(i));
    for (const segcalc::Letter &letter : segcalc::Letters)
        ui.List2->addItem(QString::fromUtf16(letter.listText));
    for (QListWidget *list : {ui.List1, ui.List2}) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
        // The keyboard starts on the first entry; taking the focus then
        // applies nothing, and Space applies it.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    model_.setCodeTitle(QString());
}

void Form1::timer2Timer()
{
    lcdclock::TimeSource source = timeSource_;
    if (!source.clock)
        source.clock = &services_.clock;
    lcdclock::showTimeOfDay(lcd_, ui.Picture1, source);
}

// The style draws a check box's frame in a darker shade of the window's
// colour, which all but vanishes on a dark window; there the frame takes a
// shade of the text's colour instead.
void Form1::showCheckFrames()
{
    for (QCheckBox *box : {ui.Check1, ui.Check2}) {
        QPalette pal = QApplication::palette();
        const bool dark = pal.color(QPalette::WindowText).lightnessF() > pal.color(QPalette::Window).lightnessF();
        if (dark)
            pal.setColor(QPalette::Window, pal.color(QPalette::WindowText));
        box->setPalette(pal);
    }
}

void Form1::changeEvent(QEvent *event)
{
    const QEvent::Type t = event->type();
    if ((t == QEvent::PaletteChange || t == QEvent::ApplicationPaletteChange) && ui.P[0]) {
        showSegments();
        showStatusColour();
        showCheckFrames();
    }
    platform::Form::changeEvent(event);
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    platform::GetSystemMenu(this, false)->popup(event->globalPos());
}
