// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "gomokucontrols.h"

#include "fonts.h"
#include "picturebox.h"
#include "placement.h"
#include "units.h"
#include "gomokutexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace gomoku {

namespace {

namespace T = texts;
using platform::Place;

constexpr std::uint32_t Grey = 0x00808080;
constexpr std::uint32_t Yellow = 0x0000FFFF;
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Green = 0x0000FF00;
constexpr std::uint32_t DarkBlue = 0x00800000;
constexpr std::uint32_t Black = 0x00000000;

constexpr platform::FontSpec Song9{};

// The panel is laid out by the fonts it finds, so its rows give a cell of
// their frame's grid instead of a rectangle.
enum class Look { Plain, Wrap, TwoLines, Top };
struct Cell {
    QLabel *GomokuControls::*label;
    Place place;
    int row, column;
    Look look = Look::Plain;
};

constexpr Cell TimeCells[] = {
    {&GomokuControls::Label16, {"Label16", {}, T::StartTime, Song9}, 0, 0},
    {&GomokuControls::Label14, {"Label14", {}, {}, Song9}, 0, 1},
    {&GomokuControls::Label17, {"Label17", {}, T::CurrentTime, Song9}, 1, 0},
    {&GomokuControls::Label15, {"Label15", {}, {}, Song9}, 1, 1},
};

constexpr Cell PositionCells[] = {
    {&GomokuControls::Label1, {"Label1", {}, T::Row, Song9}, 0, 0},
    {&GomokuControls::Label2, {"Label2", {}, T::Column, Song9}, 1, 0},
};
// Read-only boxes beside those labels, named after them.
constexpr Place PositionBoxes[] = {
    {"Text4", {}, T::Zero, Song9, T::RowName},
    {"Text3", {}, T::Zero, Song9, T::ColumnName},
};

constexpr Cell StepCells[] = {
    {&GomokuControls::Label4, {"Label4", {}, T::One, Song9}, 0, 0, Look::Top},
    {&GomokuControls::Label3, {"Label3", {}, T::StepsDesign, Song9}, 0, 1, Look::Wrap},
    {&GomokuControls::Label5, {"Label5", {}, T::Two, Song9}, 1, 0, Look::Top},
    {&GomokuControls::Label6, {"Label6", {}, T::AllowanceDesign, Song9}, 1, 1, Look::TwoLines},
    {&GomokuControls::Label7, {"Label7", {}, T::UsedDesign, Song9}, 2, 1, Look::TwoLines},
    {&GomokuControls::Label8, {"Label8", {}, T::Three, Song9}, 3, 0, Look::Top},
    {&GomokuControls::Label9, {"Label9", {}, T::LastMoveDesign, Song9}, 3, 1, Look::TwoLines},
};

constexpr Place PanelFrame{"Frame1", {0, 0, PanelWidth, PanelHeight}, T::Panel, Song9};
constexpr Place PositionFrame{"Frame2", {}, T::Position};
constexpr Place StepFrame{"Frame4", {}, T::Steps};
constexpr Place RuleFrame{"Frame5", {}, T::Rules};
constexpr Place ModeLabel{"Label19", {}};
constexpr Place GreetingLabel{"Label18", {}};
constexpr Place RuleLabel{"Label11", {}, T::RuleText, Song9};
constexpr Place HistoryLabel{"Label10", {}, T::History, Song9};
constexpr Place HistoryBox{"Text1", {}};
constexpr Place MessageLabel{"messagetext", {}};
constexpr Place Board{"backpic", {}, {}, {}, T::BoardName};

// Grey and white lines two pixels wide: a rule cut into the window under the
// menu bar.
class EngravedRule final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(0, 0, width(), 2, platform::toQColor(Grey));
        p.fillRect(0, 2, width(), 2, Qt::white);
    }
};

// A dotted frame just inside the board's border while the board has the
// keyboard focus; it takes no mouse input and covers none of the board's
// drawing beyond its one-pixel line.
class FocusFrame final : public QWidget {
public:
    explicit FocusFrame(QWidget *board) : QWidget(board)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        board->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize outer = parentWidget()->size();
            const QSize inner = static_cast<platform::PictureBox *>(parentWidget())->clientSize();
            setGeometry(QRect(QPoint((outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2),
                              inner));
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            update();
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!parentWidget()->hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel *label(QWidget *parent, const Place &place)
{
    auto *l = platform::make<QLabel>(parent, place);
    l->setTextFormat(Qt::PlainText);
    return l;
}

void setColours(QWidget *w, std::uint32_t text, std::optional<std::uint32_t> back)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(text));
    pal.setColor(QPalette::Text, platform::toQColor(text));
    if (back) {
        pal.setColor(QPalette::Window, platform::toQColor(*back));
        pal.setColor(QPalette::Base, platform::toQColor(*back));
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

QGroupBox *frame(QWidget *parent, const Place &place)
{
    return platform::make<QGroupBox>(parent, place);
}

QGridLayout *grid(QWidget *owner)
{
    auto *g = new QGridLayout(owner);
    g->setContentsMargins(4, 0, 4, 2);
    g->setVerticalSpacing(1);
    return g;
}

} // namespace

void GomokuControls::build(QWidget *form)
{
    root = new QWidget(form);
    root->setObjectName(QStringLiteral("controls"));
    Line1 = new EngravedRule(root);
    Line1->setObjectName(QStringLiteral("Line1"));
    buildBoard();
    buildPanel();
}

void GomokuControls::buildBoard()
{
    backpic = platform::applyPlace(new platform::PictureBox(root), Board);
    backpic->setBorderStyle(platform::BorderStyle::Sunken);
    backpic->setScaleMode(platform::ScaleMode::Twips);
    backpic->setBackColor(platform::toQColor(Grey));
    backpic->setAutoRedraw(true);
    backpic->setFocusPolicy(Qt::StrongFocus);
    focusFrame = new FocusFrame(backpic);

    QFont digits = platform::songTi(9);
    digits.setPixelSize(10);
    const auto numberLabel = [&](const char *name) {
        QLabel *l = label(backpic, Place{name, {}});
        l->setFont(digits);
        l->setAlignment(Qt::AlignCenter);
        setColours(l, Yellow, Grey);
        return l;
    };
    for (std::size_t i = 0; i < LabelCount; ++i) {
        henLabel1[i] = numberLabel("henLabel1");
        lieLabel1[i] = numberLabel("lieLabel1");
    }
    charLabelx = label(backpic, Place{"charLabelx", {}, T::AxisX});
    charlabely = label(backpic, Place{"charlabely", {}, T::AxisY});
    for (QLabel *l : {charLabelx, charlabely}) {
        l->setFont(digits);
        l->setAlignment(Qt::AlignCenter);
        setColours(l, Red, std::nullopt);
    }
}

// From top to bottom: the mode, the times, the cursor's position, the step
// counts, the rule, the hidden move record and the message area.
void GomokuControls::buildPanel()
{
    Frame1 = frame(root, PanelFrame);
    Frame1->setFixedWidth(platform::px(PanelWidth));
    auto *column = new QVBoxLayout(Frame1);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);
    buildHeader();
    buildTimes();
    buildPosition();
    buildSteps();
    buildRules();
    buildHistory();
    column->addStretch(1);
    buildMessage();
    // The panel's design height, or more where the fonts need it.
    Frame1->setFixedHeight(std::max(Frame1->height(), Frame1->minimumSizeHint().height()));
}

void GomokuControls::buildHeader()
{
    auto *column = static_cast<QVBoxLayout *>(Frame1->layout());
    QFont lishu(QStringLiteral("隶书"), 18);
    lishu.setItalic(true);
    Label19 = label(Frame1, ModeLabel);
    Label19->setFont(lishu);
    setColours(Label19, Green, std::nullopt);
    Label19->setAlignment(Qt::AlignCenter);
    column->addWidget(Label19);

    QFont greeting = platform::songTi(10);
    greeting.setPointSizeF(10.5);
    Label18 = label(Frame1, GreetingLabel);
    Label18->setFont(greeting);
    setColours(Label18, DarkBlue, std::nullopt);
    Label18->hide();
    column->addWidget(Label18);
}

void GomokuControls::buildTimes()
{
    auto *times = new QGridLayout;
    times->setSpacing(1);
    for (const Cell &c : TimeCells)
        times->addWidget(this->*c.label = label(Frame1, c.place), c.row, c.column);
    setColours(Label14, Black, std::nullopt);
    times->setColumnStretch(1, 1);
    static_cast<QVBoxLayout *>(Frame1->layout())->addLayout(times);
}

void GomokuControls::buildPosition()
{
    Frame2 = frame(Frame1, PositionFrame);
    QGridLayout *cells = grid(Frame2);
    for (const Cell &c : PositionCells)
        this->*c.label = label(Frame2, c.place);
    Text4 = platform::make<QLineEdit>(Frame2, PositionBoxes[0]);
    Text3 = platform::make<QLineEdit>(Frame2, PositionBoxes[1]);
    for (QLineEdit *t : {Text4, Text3}) {
        t->setReadOnly(true);
        t->setFrame(false);
        t->setFocusPolicy(Qt::NoFocus);
        t->setFixedHeight(t->fontMetrics().height() + 2);
    }
    cells->addWidget(Label1, 0, 0);
    cells->addWidget(Text4, 0, 1);
    cells->addWidget(Label2, 1, 0);
    cells->addWidget(Text3, 1, 1);
    Frame1->layout()->addWidget(Frame2);
}

void GomokuControls::buildSteps()
{
    Frame4 = frame(Frame1, StepFrame);
    QGridLayout *cells = grid(Frame4);
    cells->setHorizontalSpacing(2);
    for (const Cell &c : StepCells) {
        QLabel *l = this->*c.label = label(Frame4, c.place);
        // Two lines for the texts that wrap in the narrow panel; the layout
        // of a fixed-size frame would otherwise squeeze them to one.
        if (c.look == Look::Wrap || c.look == Look::TwoLines)
            l->setWordWrap(true);
        if (c.look == Look::TwoLines)
            l->setMinimumHeight(2 * l->fontMetrics().lineSpacing());
        if (c.look == Look::Top)
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cells->addWidget(l, c.row, c.column);
    }
    cells->setColumnStretch(1, 1);
    Frame1->layout()->addWidget(Frame4);
}

void GomokuControls::buildRules()
{
    Frame5 = frame(Frame1, RuleFrame);
    auto *rule = new QVBoxLayout(Frame5);
    rule->setContentsMargins(4, 0, 4, 2);
    Label11 = label(Frame5, RuleLabel);
    Label11->setWordWrap(true);
    rule->addWidget(Label11);
    Frame1->layout()->addWidget(Frame5);
}

void GomokuControls::buildHistory()
{
    Label10 = label(Frame1, HistoryLabel);
    Label10->hide();
    Frame1->layout()->addWidget(Label10);
    Text1 = platform::make<QPlainTextEdit>(Frame1, HistoryBox);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setToolTip(platform::toQString(T::HistoryTip));
    Text1->hide();
    Frame1->layout()->addWidget(Text1);
}

void GomokuControls::buildMessage()
{
    QFont big = platform::songTi(15);
    big.setPointSizeF(15.75);
    messagetext = label(Frame1, MessageLabel);
    messagetext->setFont(big);
    messagetext->setWordWrap(true);
    messagetext->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    messagetext->setFixedHeight(messagetext->fontMetrics().lineSpacing() * 5 + 6);
    setColours(messagetext, Green, Black);
    Frame1->layout()->addWidget(messagetext);
}

} // namespace gomoku
