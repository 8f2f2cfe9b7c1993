// Controls, menus and connections of the number-guessing window.
#include "frmcaishuzi.h"

#include "fonts.h"
#include "pegshape.h"
#include "units.h"
#include "windowtitle.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::twipsRect;

namespace {

const QColor LightGrey(0xC0, 0xC0, 0xC0);

void setBackground(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    platform::setFixedBackground(w, role, c);
}

template <typename W>
W *place(W *w, const QString &name, const QRect &geometry, const QFont &font)
{
    w->setObjectName(name);
    w->setGeometry(geometry);
    w->setFont(font);
    return w;
}

// Enter clicks a button that has the focus, as it does in a dialog.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry, const QFont &font)
{
    auto *b = place(new QPushButton(caption, parent), name, geometry, font);
    setBackground(b, QPalette::Button, LightGrey);
    b->setAutoDefault(true);
    return b;
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption,
              const QRect &geometry, const QFont &font)
{
    auto *l = place(new QLabel(caption, parent), name, geometry, font);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// One line of a groove, given by its first and last pixel.
void grooveLine(QWidget *parent, QPoint from, QPoint to, const QColor &c)
{
    auto *line = new QWidget(parent);
    line->setGeometry(QRect(from, to));
    line->setAutoFillBackground(true);
    setBackground(line, QPalette::Window, c);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

void frmCaiShuZi::createControls()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, QStringLiteral("猜数字"));
    setFont(QFont(QStringLiteral("Verdana"), 9));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsRect(0, 0, 6120, 4770).size());
    client->setAutoFillBackground(true);
    setBackground(client, QPalette::Window, LightGrey);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client);

    const QFont song12 = platform::songTi(12);
    const QFont song9 = platform::songTi(9);
    Command1 = button(client, QStringLiteral("Command1"), QStringLiteral("重新开局(F2)"),
                      twipsRect(120, 120, 2775, 615), song12);
    levelFrame_ = place(new QGroupBox(QStringLiteral("级别设置"), client), QStringLiteral("级别设置"),
                        twipsRect(120, 960, 2775, 615), song9);
    // The caption sits on the frame's top edge, so the option buttons at
    // their design places lie inside the frame.
    levelFrame_->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 2px groove #808080; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    // A widget with a style sheet takes no palette from its parent.
    setBackground(levelFrame_, QPalette::Window, LightGrey);
    Option1 = place(new QRadioButton(QStringLiteral("初级(&B)"), levelFrame_), QStringLiteral("Option1"),
                    twipsRect(120, 240, 1095, 255), song9);
    Option2 = place(new QRadioButton(QStringLiteral("高级(&E)"), levelFrame_), QStringLiteral("Option2"),
                    twipsRect(1440, 240, 1215, 255), song9);
    for (QWidget *option : {static_cast<QWidget *>(Option1), static_cast<QWidget *>(Option2)})
        setBackground(option, QPalette::Window, LightGrey);

    Text1 = place(new QLineEdit(client), QStringLiteral("Text1"), twipsRect(120, 1800, 2055, 375), song12);
    setBackground(Text1, QPalette::Base, Qt::white);
    Text1->setToolTip(GuessGame::Prompt.toString());
    // Every typed character goes through the key filter; an input method
    // would put its text in past it.
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Text1->installEventFilter(this);
    Command2 = button(client, QStringLiteral("Command2"), QStringLiteral("确定"),
                      twipsRect(2280, 1800, 615, 375), song9);

    createKeypad(client);
    createHistory(client);
    createGrooves(client);

    Label1 = label(client, QStringLiteral("Label1"), QStringLiteral("总共用了"),
                   twipsRect(3720, 4440, 735, 255), song9);
    Label3 = label(client, QStringLiteral("Label3"), {}, twipsRect(4560, 4440, 255, 255), font());
    Label4 = label(client, QStringLiteral("Label4"), QStringLiteral("步"), twipsRect(4920, 4440, 255, 255),
                   font());

    Text3 = new QLineEdit(client);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->hide();
    Text4 = new QPlainTextEdit(client);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->hide();
}

void frmCaiShuZi::createKeypad(QWidget *client)
{
    constexpr std::array<int, 3> across{120, 1080, 2040};
    constexpr std::array<int, 3> down{2400, 3000, 3600};
    const QFont comic(QStringLiteral("Comic Sans MS"), 12);
    for (int i = 0; i < 10; ++i) {
        const QRect r = i < 9 ? twipsRect(across[i % 3], down[i / 3], 855, 495) : twipsRect(120, 4200, 855, 495);
        Command3[i] = button(client, indexed("Command3", i), QString::number((i + 1) % 10), r, comic);
    }
    const QFont song9 = platform::songTi(9);
    Command13 = button(client, QStringLiteral("Command13"), QStringLiteral("答案(F3)"),
                       twipsRect(1080, 4200, 855, 495), song9);
    Command14 = button(client, QStringLiteral("Command14"), QStringLiteral("退出(&X)"),
                       twipsRect(2040, 4200, 855, 495), song9);
}

void frmCaiShuZi::createHistory(QWidget *client)
{
    const QFont fixedsys(QStringLiteral("Fixedsys"), 12);
    for (int i = 0; i < GuessGame::MaxSteps; ++i) {
        const int top = 120 + 360 * i;
        QLineEdit *row = place(new QLineEdit(client), indexed("Text2", i), twipsRect(3120, top, 615, 315), font());
        row->setReadOnly(true);
        setBackground(row, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        Text2[i] = row;
        for (int k = 0; k < 4; ++k) {
            auto *peg = new PegShape(client);
            peg->setObjectName(indexed("Shape1", 4 * i + k));
            peg->setGeometry(twipsRect(3840 + 480 * k, top, 375, 255));
            Shape1[4 * i + k] = peg;
        }
        // Reaches to the window's edge, as the substitutes of Fixedsys are
        // wider than it and would cut "10" to "12" short.
        Label2[i] = label(client, indexed("Label2", i), QString::number(i + 1),
                          twipsRect(5760, top, 6120 - 5760, 255), fixedsys);
    }
}

void frmCaiShuZi::createGrooves(QWidget *client)
{
    using platform::px;
    const QColor grey(0x80, 0x80, 0x80);
    const int right = client->width() - 1;
    grooveLine(client, {0, 0}, {right, 0}, grey);
    grooveLine(client, {0, 1}, {right, 1}, Qt::white);
    grooveLine(client, {px(2985), px(120)}, {px(2985), px(4680)}, grey);
    grooveLine(client, {px(3000), px(120)}, {px(3000), px(4680)}, Qt::white);
    grooveLine(client, {px(120), px(825)}, {px(3000), px(825)}, grey);
    grooveLine(client, {px(120), px(840)}, {px(3000), px(840)}, Qt::white);
}

void frmCaiShuZi::createMenus()
{
    menuBar_ = new QMenuBar(this);
    layout()->setMenuBar(menuBar_);
    const auto entry = [](QMenu *menu, const char *name, const QString &text) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu *option = menuBar_->addMenu(QStringLiteral("游戏选项设置(&O)"));
    option->setObjectName(QStringLiteral("Option"));
    Restart = entry(option, "Restart", QStringLiteral("重新开局(&R)"));
    Restart->setShortcut(Qt::Key_F2);
    QMenu *levelset = option->addMenu(QStringLiteral("难度级别(&L)"));
    levelset->setObjectName(QStringLiteral("Levelset"));
    Basic = entry(levelset, "Basic", QStringLiteral("初级(&B)"));
    Expert = entry(levelset, "Expert", QStringLiteral("高级(&E)"));
    Basic->setCheckable(true);
    Expert->setCheckable(true);
    option->addSeparator();
    Exit = entry(option, "Exit", QStringLiteral("退出(&X)"));

    QMenu *helpMenu = menuBar_->addMenu(QStringLiteral("帮助(&H)"));
    helpMenu->setObjectName(QStringLiteral("help"));
    gamehelp = entry(helpMenu, "gamehelp", QStringLiteral("游戏介绍(&G)"));
    gamehelp->setShortcut(Qt::Key_F1);
    Result = entry(helpMenu, "Result", QStringLiteral("正确答案(&A)"));
    Result->setShortcut(Qt::Key_F3);
    helpMenu->addSeparator();
    about = entry(helpMenu, "about", QStringLiteral("关于(&B)"));
    about->setEnabled(false);
}

void frmCaiShuZi::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &frmCaiShuZi::newGame);
    connect(Restart, &QAction::triggered, this, &frmCaiShuZi::newGame);
    connect(Command2, &QPushButton::clicked, this, &frmCaiShuZi::submit);
    for (int i = 0; i < int(Command3.size()); ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { digitButton(i); });
    connect(Command13, &QPushButton::clicked, this, &frmCaiShuZi::showAnswer);
    connect(Result, &QAction::triggered, this, &frmCaiShuZi::showAnswer);
    connect(Command14, &QPushButton::clicked, this, &frmCaiShuZi::unload);
    connect(Exit, &QAction::triggered, this, &frmCaiShuZi::unload);
    connect(gamehelp, &QAction::triggered, this, &frmCaiShuZi::help);
    // An option button acts when it turns on; clicking the one already on
    // changes nothing.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseBasic(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseExpert(); });
    connect(Basic, &QAction::triggered, this, &frmCaiShuZi::chooseBasic);
    connect(Expert, &QAction::triggered, this, &frmCaiShuZi::chooseExpert);
    connect(about, &QAction::triggered, this, [this] { if (aboutHandler_) aboutHandler_(); });
}
