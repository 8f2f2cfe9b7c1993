#include "form1.h"

#include "codeboxes.h"
#include "fonts.h"
#include "glyphs.h"
#include "keycodepanel.h"
#include "module1.h"
#include "picturebox.h"
#include "scancodeframe.h"
#include "segmentlabel.h"
#include "text1menu.h"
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

using platform::px;
using platform::twipsRect;

namespace {

// Client area in twips: the calculator row, then the key-code panel below it.
constexpr int ClientWidth = 7365;
constexpr int ClientHeight = 5655;

constexpr std::uint32_t MenuTextColor = 0x80000007;

struct SegmentPlace {
    QRect bar;  // twips, in Frame2
    QPoint name; // twips, in Frame2
    const char *nameText;
};

constexpr std::array<SegmentPlace, segcalc::SegmentCount> SegmentPlaces = {{
    {{330, 360, 825, 225}, {690, 600}, "a0"},
    {{1125, 585, 225, 735}, {900, 900}, "b1"},
    {{1125, 1530, 225, 720}, {930, 1740}, "c2"},
    {{315, 2250, 840, 225}, {690, 2040}, "d3"},
    {{120, 1530, 225, 720}, {390, 1770}, "e4"},
    {{120, 570, 225, 735}, {390, 870}, "f5"},
    {{330, 1305, 840, 225}, {690, 1080}, "g6"},
    {{1395, 2250, 225, 225}, {1560, 2010}, "p7"},
}};

QRect tw(const QRect &r) { return twipsRect(r.x(), r.y(), r.width(), r.height()); }

} // namespace

Form1::Form1(Launcher *launcher, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      launcher_(launcher)
{
    setObjectName(QStringLiteral("Form1"));
    buildWindow();
    formLoad();
}

Form1::~Form1() = default;

void Form1::buildWindow()
{
    setWindowTitle(QStringLiteral("常用工具集锦"));

    menuBar_ = new QMenuBar(this);
    menuBar_->addMenu(platform::GetSystemMenu(this, false));
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, px(ClientWidth), menuHeight);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, menuHeight, px(ClientWidth), px(ClientHeight));
    setFixedSize(px(ClientWidth), menuHeight + px(ClientHeight));

    buildCalculator();
    buildStatusRow();

    // Made last, so the keyboard reaches it after the calculator.
    Frame1 = new keycode::KeyCodePanel(client_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 3240, 3135, 2295));

    // Beside the key-code panel, its top and bottom aligned with the panel's.
    scanFrame_ = new keycode::ScanCodeFrame(client_);
    scanFrame_->setObjectName(QStringLiteral("scanFrame"));
    scanFrame_->setGeometry(twipsRect(3375, 3240, ClientWidth - 3375 - 120, 2295));
    scanFrame_->follow(Frame1->Text6);

    setReadingOrder();
    showCheckFrames();
}

// Tab follows the reading order: the segment editor, then the row above the
// code text, the code text and the lists, the status row, the key codes
// and the scan codes beside them.
void Form1::setReadingOrder()
{
    QList<QWidget *> order(P.begin(), P.end());
    order << Check2 << Yin << Yang << Text1 << List1 << List2 << Check1 << Frame1->Text6
          << Frame1->Text2 << Frame1->Text3;
    for (QLineEdit *box : scanFrame_->findChildren<QLineEdit *>())
        order << box;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    P[0]->setFocus();
    // The code text draws no focus of its own.
    focusRing_ = new QFocusFrame(this);
}

void Form1::buildCalculator()
{
    Frame2 = new QGroupBox(QStringLiteral("数码管计算器"), client_);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(120, 120, 7125, 2625));

    for (int k = 0; k < segcalc::SegmentCount; ++k) {
        const SegmentPlace &place = SegmentPlaces[k];
        auto *bar = new SegmentLabel(Frame2);
        bar->setObjectName(QStringLiteral("P%1").arg(k));
        bar->setGeometry(tw(place.bar));
        bar->setFrameStyle(QFrame::Box | QFrame::Plain);
        bar->setAlignment(Qt::AlignCenter);
        bar->setToolTip(QStringLiteral("鼠标左键点击LED亮或不亮,右键输入IO口线号"));
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        connect(bar, &SegmentLabel::clicked, this, [this, k] { pClick(k); });
        connect(bar, &SegmentLabel::mouseDown, this, [this, k](Qt::MouseButton b) { pMouseDown(k, b); });
        P[k] = bar;

        auto *name = new QLabel(QString::fromLatin1(place.nameText), Frame2);
        name->setObjectName(QStringLiteral("Label5_%1").arg(k));
        name->move(px(place.name.x()), px(place.name.y()));
        name->adjustSize();
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label5[k] = name;
    }
    showSegments();

    // The pair acts as one choice, kept by hand so that the keyboard
    // reaches both buttons in turn.
    const QColor green = platform::toQColor(0x0000C000);
    Yin = new FlatColourButton(QStringLiteral("共阴"), green, Frame2);
    Yang = new FlatColourButton(QStringLiteral("共阳"), green, Frame2);
    Yin->setObjectName(QStringLiteral("Yin"));
    Yang->setObjectName(QStringLiteral("Yang"));
    Yin->setGeometry(twipsRect(1980, 480, 795, 435));
    Yang->setGeometry(twipsRect(3000, 480, 795, 435));
    for (QPushButton *b : {Yin, Yang}) {
        b->setCheckable(true);
        b->setFont(platform::songTi(12));
        connect(b, &QPushButton::clicked, this, [this, b] {
            Yin->setChecked(b == Yin);
            Yang->setChecked(b == Yang);
            model_.setPolarity(Yang->isChecked() ? segcalc::Polarity::CommonAnode
                                                 : segcalc::Polarity::CommonCathode);
            ShowCode();
        });
    }
    Yin->setChecked(true);

    Text1 = new QPlainTextEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(1755, 960, 2265, 1485));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->viewport()->installEventFilter(this);
    Text1->installEventFilter(this);
    Text1->setAccessibleName(QStringLiteral("数码管代码"));
    installText1Menu(Text1, {[this] { return text1Content_; }, [this] { return segcalc::wiringOf(model_); },
                             [this] { showCopied(); }});

    Check2 = new QCheckBox(QStringLiteral("自动（0～9）"), Frame2);
    Check2->setObjectName(QStringLiteral("Check2"));
    // The box is laid out 12 px high; a check mark needs its own height, so
    // the box grows about its centre line instead of clipping it.
    QRect check2Rect = twipsRect(2220, 240, 1455, 180);
    const int check2Height = std::max(check2Rect.height(), Check2->sizeHint().height());
    check2Rect.adjust(0, -(check2Height - check2Rect.height()) / 2, 0, 0);
    check2Rect.setHeight(check2Height);
    Check2->setGeometry(check2Rect);
    connect(Check2, &QCheckBox::clicked, this, &Form1::check2Click);

    List1 = new QListWidget(Frame2);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(4140, 240, 1095, 2160));
    List2 = new QListWidget(Frame2);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(twipsRect(5280, 240, 1755, 2160));
    List1->setAccessibleName(QStringLiteral("数字"));
    List2->setAccessibleName(QStringLiteral("字母"));
    for (QListWidget *list : {List1, List2})
    {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
        list->installEventFilter(this);
        list->setItemDelegate(new CheckEntryDelegate(list));
        // Moving the current entry by keyboard applies it as a click does; a
        // press of the mouse moves it too, and its click applies it.
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) {
            if (list->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton)
                listClick(list, row);
        });
    }
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { list1Click(List1->row(it)); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { list2Click(List2->row(it)); });
    connect(List1, &QListWidget::itemActivated, this, [this](QListWidgetItem *it) { list1Click(List1->row(it)); });
    connect(List2, &QListWidget::itemActivated, this, [this](QListWidgetItem *it) { list2Click(List2->row(it)); });
}

void Form1::buildStatusRow()
{
    Label4 = new QLabel(client_);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(px(120), px(2820));
    Label4->setFont(platform::songTi(12));
    QPalette pal = Label4->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(MenuTextColor));
    Label4->setPalette(pal);

    Check1 = new QCheckBox(QStringLiteral("始终在窗口的最前面"), client_);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(2760, 2820, 2775, 255));
    Check1->setFont(platform::songTi(12));
    Check1->setChecked(true);
    // Where the window system keeps no window on top, the box claims nothing.
    if (!platform::topmostSupported()) {
        Check1->setChecked(false);
        Check1->setEnabled(false);
        Check1->setToolTip(QStringLiteral("此桌面不允许程序让窗口始终在最前面"));
    }
    connect(Check1, &QCheckBox::clicked, this, &Form1::check1Click);

    Picture1 = new platform::PictureBox(client_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(5520, 2760, 1695, 375));
    Picture1->setBackColor(platform::toQColor(0x00000000));
    Picture1->setForeColor(platform::toQColor(0x0000FF00));
    Picture1->setBorderStyle(platform::BorderStyle::None);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::timer1Timer);
    Timer1->start();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &Form1::timer2Timer);
    Timer2->start();
}

void Form1::formLoad()
{
    // Each step stands alone: one that cannot run leaves the others be.
    Frame1->recordStart();
    ShowCode();
    if (launcher_)
        Module1::HookSystemMenu(this, *launcher_);
    lcd_.emplace();
    lcd_->NewLCD(Picture1);
    Label4->setText(QStringLiteral("数码管计算软件"));
    Label4->adjustSize();
    SetTopMost(this, Check1->isChecked());
    for (int i = 0; i < 10; ++i)
        List1->addItem(segcalc::digitListText(i));
    for (const segcalc::Letter &letter : segcalc::Letters)
        List2->addItem(QString::fromUtf16(letter.listText));
    for (QListWidget *list : {List1, List2}) {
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
    lcdclock::showTimeOfDay(lcd_, Picture1, timeSource_);
}

// The style draws a check box's frame in a darker shade of the window's
// colour, which all but vanishes on a dark window; there the frame takes a
// shade of the text's colour instead.
void Form1::showCheckFrames()
{
    for (QCheckBox *box : {Check1, Check2}) {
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
    if ((t == QEvent::PaletteChange || t == QEvent::ApplicationPaletteChange) && P[0]) {
        showSegments();
        showStatusColour();
        showCheckFrames();
    }
    QWidget::changeEvent(event);
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    platform::GetSystemMenu(this, false)->popup(event->globalPos());
}
