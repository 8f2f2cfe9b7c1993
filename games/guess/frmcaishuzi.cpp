// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmcaishuzi.h"

#include "guesstexts.h"
#include "placement.h"
#include "services.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

using guess::GuessGame;
using guess::GuessLevel;

using platform::toQString;

frmCaiShuZi::frmCaiShuZi(platform::Services &services, QWidget *parent)
    : Form(parent), services_(services)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, toQString(guess::Caption));
    setFont(QFont(QStringLiteral("Verdana"), 9));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    createMenus();
    connectMenus();
}

frmCaiShuZi::~frmCaiShuZi() = default;

void frmCaiShuZi::setAboutHandler(std::function<void()> handler)
{
    aboutHandler_ = std::move(handler);
    about->setEnabled(bool(aboutHandler_));
}

void frmCaiShuZi::formLoad()
{
    // Fresh controls are the design state: white pegs, empty rows, no step count.
    rebuildControls(ui);
    connectControls();

    SetTopMost(this, true);
    setWindowIcon(qApp->windowIcon());
    game_.emplace(services_.random);
    showLevel(GuessLevel::Basic);
    ui.Text1->setText(GuessGame::Prompt.toString());
    ui.Text3->setText(game_->secret());
    centre();
}

void frmCaiShuZi::centre()
{
    adjustSize();
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmCaiShuZi::formUnload()
{
    game_.reset();
}

bool frmCaiShuZi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui.Text1 || !game_)
        return Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKey(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && ui.Text1->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            clearPrompt();
        return false;
    default:
        return false;
    }
}

void frmCaiShuZi::createMenus()
{
    menuBar_ = new QMenuBar(this);
    layout()->setMenuBar(menuBar_);
    const auto entry = [](QMenu *menu, const char *name, std::u16string_view text) {
        QAction *a = menu->addAction(toQString(text));
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu *option = menuBar_->addMenu(toQString(guess::OptionMenu));
    option->setObjectName(QStringLiteral("Option"));
    Restart = entry(option, "Restart", guess::RestartEntry);
    Restart->setShortcut(Qt::Key_F2);
    QMenu *levelset = option->addMenu(toQString(guess::LevelsetMenu));
    levelset->setObjectName(QStringLiteral("Levelset"));
    Basic = entry(levelset, "Basic", guess::BasicCaption);
    Expert = entry(levelset, "Expert", guess::ExpertCaption);
    Basic->setCheckable(true);
    Expert->setCheckable(true);
    option->addSeparator();
    Exit = entry(option, "Exit", guess::ExitCaption);

    QMenu *helpMenu = menuBar_->addMenu(toQString(guess::HelpMenu));
    helpMenu->setObjectName(QStringLiteral("help"));
    gamehelp = entry(helpMenu, "gamehelp", guess::GameHelpEntry);
    gamehelp->setShortcut(Qt::Key_F1);
    Result = entry(helpMenu, "Result", guess::ResultEntry);
    Result->setShortcut(Qt::Key_F3);
    helpMenu->addSeparator();
    about = entry(helpMenu, "about", guess::AboutEntry);
    about->setEnabled(false);
}

// The menus live as long as the window; the controls are connected anew at
// every load.
void frmCaiShuZi::connectMenus()
{
    connect(Restart, &QAction::triggered, this, &frmCaiShuZi::newGame);
    connect(Result, &QAction::triggered, this, &frmCaiShuZi::showAnswer);
    connect(Exit, &QAction::triggered, this, &frmCaiShuZi::unload);
    connect(gamehelp, &QAction::triggered, this, &frmCaiShuZi::help);
    connect(Basic, &QAction::triggered, this, &frmCaiShuZi::chooseBasic);
    connect(Expert, &QAction::triggered, this, &frmCaiShuZi::chooseExpert);
    connect(about, &QAction::triggered, this, [this] { if (aboutHandler_) aboutHandler_(); });
}

void frmCaiShuZi::connectControls()
{
    ui.Text1->installEventFilter(this);
    connect(ui.Command1, &QPushButton::clicked, this, &frmCaiShuZi::newGame);
    connect(ui.Command2, &QPushButton::clicked, this, &frmCaiShuZi::submit);
    for (int i = 0; i < int(ui.Command3.size()); ++i)
        connect(ui.Command3[i], &QPushButton::clicked, this, [this, i] { digitButton(i); });
    connect(ui.Command13, &QPushButton::clicked, this, &frmCaiShuZi::showAnswer);
    connect(ui.Command14, &QPushButton::clicked, this, &frmCaiShuZi::unload);
    // An option button acts when it turns on; clicking the one already on
    // changes nothing.
    connect(ui.Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseBasic(); });
    connect(ui.Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) chooseExpert(); });
}
