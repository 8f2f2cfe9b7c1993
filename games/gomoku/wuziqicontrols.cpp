#include "wuziqicontrols.h"

#include "fonts.h"
#include "picturebox.h"
#include "units.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace gomoku {

namespace {

constexpr std::uint32_t Grey = 0x00808080;
constexpr std::uint32_t Yellow = 0x0000FFFF;
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Green = 0x0000FF00;
constexpr std::uint32_t DarkBlue = 0x00800000;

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

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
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

QTimer *timer(QObject *parent, const char *name, int interval)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

QFont panelFont() { return platform::songTi(9); }

} // namespace

WuZiQiControls::WuZiQiControls(QWidget *form) : root(new QWidget(form))
{
    root->setObjectName(QStringLiteral("controls"));
    buildMenu();
    Line1 = new EngravedRule(root);
    Line1->setObjectName(QStringLiteral("Line1"));
    buildBoard();
    buildPanel();
    sysrefreshtime = timer(root, "sysrefreshtime", 100);
    posTime = timer(root, "posTime", 200);
    sysrefreshtime->start();
}

void WuZiQiControls::buildMenu()
{
    menu = new QMenuBar(root);
    menu->setNativeMenuBar(false);
    const auto action = [this](QWidget *owner, const QString &text, const char *name, bool checkable) {
        auto *a = new QAction(text, owner);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        owner->addAction(a);
        return a;
    };
    newgame = action(menu, QStringLiteral("新局(&N)"), "newgame", false);
    backchess = action(menu, QStringLiteral("悔一步棋(&H)"), "backchess", false);
    QMenu *optiongame = menu->addMenu(QStringLiteral("设置(&O)"));
    optiongame->setObjectName(QStringLiteral("optiongame"));
    model1game = action(optiongame, QStringLiteral("人机大战(&C)"), "model1game", true);
    model2game = action(optiongame, QStringLiteral("两人对垒(&P)"), "model2game", true);
    QMenu *sizegame = menu->addMenu(QStringLiteral("棋盘大小(&S)"));
    sizegame->setObjectName(QStringLiteral("sizegame"));
    size19 = action(sizegame, QStringLiteral("19X19"), "size19", true);
    size17 = action(sizegame, QStringLiteral("17X17"), "size17", true);
    size15 = action(sizegame, QStringLiteral("15X15"), "size15", true);
    exitgame = action(menu, QStringLiteral("退出(&X)"), "exitgame", false);
}

void WuZiQiControls::buildBoard()
{
    backpic = new platform::PictureBox(root);
    backpic->setObjectName(QStringLiteral("backpic"));
    backpic->setBorderStyle(platform::BorderStyle::Sunken);
    backpic->setScaleMode(platform::ScaleMode::Twips);
    backpic->setBackColor(platform::toQColor(Grey));
    backpic->setAutoRedraw(true);
    backpic->setFocusPolicy(Qt::StrongFocus);

    QFont digits = platform::songTi(9);
    digits.setPixelSize(10);
    for (int i = 0; i < LabelCount; ++i) {
        for (auto *labels : {&henLabel1, &lieLabel1}) {
            QLabel *l = label(backpic, labels == &henLabel1 ? "henLabel1" : "lieLabel1", QString(), digits);
            l->setAlignment(Qt::AlignCenter);
            setColours(l, Yellow, Grey);
            (*labels)[std::size_t(i)] = l;
        }
    }
    charLabelx = label(backpic, "charLabelx", QStringLiteral("X"), digits);
    charlabely = label(backpic, "charlabely", QStringLiteral("Y"), digits);
    for (QLabel *l : {charLabelx, charlabely}) {
        l->setAlignment(Qt::AlignCenter);
        setColours(l, Red, std::nullopt);
    }
    user2posTime = timer(backpic, "user2posTime", 200);
    showTime = timer(backpic, "showTime", 1000);
}

void WuZiQiControls::buildPanel()
{
    const QFont font = panelFont();
    Frame1 = new QGroupBox(QStringLiteral("温馨提示"), root);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(font);
    Frame1->setFixedWidth(platform::px(PanelWidth));
    Frame1->resize(platform::px(PanelWidth), platform::px(PanelHeight));
    auto *col = new QVBoxLayout(Frame1);
    col->setContentsMargins(4, 2, 4, 4);
    col->setSpacing(2);

    QFont lishu(QStringLiteral("隶书"), 18);
    lishu.setItalic(true);
    Label19 = label(Frame1, "Label19", QString(), lishu);
    setColours(Label19, Green, std::nullopt);
    Label19->setAlignment(Qt::AlignCenter);
    col->addWidget(Label19);

    QFont greeting = platform::songTi(10);
    greeting.setPointSizeF(10.5);
    Label18 = label(Frame1, "Label18", QString(), greeting);
    setColours(Label18, DarkBlue, std::nullopt);
    Label18->hide();
    col->addWidget(Label18);

    auto *times = new QGridLayout;
    times->setSpacing(1);
    Label16 = label(Frame1, "Label16", QStringLiteral("开始时间："), font);
    Label14 = label(Frame1, "Label14", QString(), font);
    Label17 = label(Frame1, "Label17", QStringLiteral("当前时间："), font);
    Label15 = label(Frame1, "Label15", QString(), font);
    setColours(Label14, 0x00000000, std::nullopt);
    times->addWidget(Label16, 0, 0);
    times->addWidget(Label14, 0, 1);
    times->addWidget(Label17, 1, 0);
    times->addWidget(Label15, 1, 1);
    times->setColumnStretch(1, 1);
    col->addLayout(times);

    Frame2 = new QGroupBox(QStringLiteral("棋子的当前位置"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *pos = new QGridLayout(Frame2);
    pos->setContentsMargins(4, 0, 4, 2);
    pos->setVerticalSpacing(1);
    Label1 = label(Frame2, "Label1", QStringLiteral("所在行(Y)："), font);
    Label2 = label(Frame2, "Label2", QStringLiteral("所在列(X)："), font);
    Text4 = new QLineEdit(QStringLiteral("0"), Frame2);
    Text3 = new QLineEdit(QStringLiteral("0"), Frame2);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text3->setObjectName(QStringLiteral("Text3"));
    for (QLineEdit *t : {Text4, Text3}) {
        t->setReadOnly(true);
        t->setFrame(false);
        t->setFont(font);
        t->setFocusPolicy(Qt::NoFocus);
        t->setFixedHeight(t->fontMetrics().height() + 2);
    }
    pos->addWidget(Label1, 0, 0);
    pos->addWidget(Text4, 0, 1);
    pos->addWidget(Label2, 1, 0);
    pos->addWidget(Text3, 1, 1);
    col->addWidget(Frame2);

    col->addWidget(buildStepFrame());

    Frame5 = new QGroupBox(QStringLiteral("规则"), Frame1);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *rule = new QVBoxLayout(Frame5);
    rule->setContentsMargins(4, 0, 4, 2);
    Label11 = label(Frame5, "Label11", QStringLiteral("执黑先下，双活三无限制，先连五者赢！"), font);
    Label11->setWordWrap(true);
    rule->addWidget(Label11);
    col->addWidget(Frame5);

    Label10 = label(Frame1, "Label10", QStringLiteral("**下棋历史记录**"), font);
    Label10->hide();
    col->addWidget(Label10);
    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setToolTip(QStringLiteral("显示所有的下棋的历史过程"));
    Text1->hide();
    col->addWidget(Text1);

    col->addStretch(1);
    QFont big = platform::songTi(15);
    big.setPointSizeF(15.75);
    messagetext = label(Frame1, "messagetext", QString(), big);
    messagetext->setWordWrap(true);
    messagetext->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    messagetext->setFixedHeight(messagetext->fontMetrics().lineSpacing() * 5 + 6);
    setColours(messagetext, Green, 0x00000000);
    col->addWidget(messagetext);
    // The panel's design height, or more where the fonts need it.
    Frame1->setFixedHeight(std::max(Frame1->height(), Frame1->minimumSizeHint().height()));
}

QWidget *WuZiQiControls::buildStepFrame()
{
    const QFont font = panelFont();
    Frame4 = new QGroupBox(QStringLiteral("步数统计"), Frame1);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *grid = new QGridLayout(Frame4);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    Label4 = label(Frame4, "Label4", QStringLiteral("1:"), font);
    Label3 = label(Frame4, "Label3", QStringLiteral("共下了0步！"), font);
    Label5 = label(Frame4, "Label5", QStringLiteral("2:"), font);
    Label6 = label(Frame4, "Label6", QStringLiteral("共可悔棋步"), font);
    Label7 = label(Frame4, "Label7", QStringLiteral("已经悔了步棋！"), font);
    Label8 = label(Frame4, "Label8", QStringLiteral("3:"), font);
    Label9 = label(Frame4, "Label9", QStringLiteral("计算机上一步棋是(X,Y)！"), font);
    // Two lines for the texts that wrap in the narrow panel; the layout of a
    // fixed-size frame would otherwise squeeze them to one.
    Label3->setWordWrap(true);
    for (QLabel *l : {Label6, Label7, Label9}) {
        l->setWordWrap(true);
        l->setMinimumHeight(2 * l->fontMetrics().lineSpacing());
    }
    for (QLabel *l : {Label4, Label5, Label8})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(Label5, 1, 0);
    grid->addWidget(Label6, 1, 1);
    grid->addWidget(Label7, 2, 1);
    grid->addWidget(Label8, 3, 0);
    grid->addWidget(Label9, 3, 1);
    grid->setColumnStretch(1, 1);
    return Frame4;
}

} // namespace gomoku
