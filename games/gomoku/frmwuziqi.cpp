// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmwuziqi.h"

#include "gomokutexts.h"
#include "numbers.h"
#include "picturebox.h"
#include "placement.h"
#include "topmost.h"
#include "units.h"
#include "windowtitle.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

static void initGomokuResources() { Q_INIT_RESOURCE(gomoku); }

using gomoku::GameMode;
namespace T = gomoku::texts;
using platform::toQString;

namespace {

QString modeText(GameMode mode) { return toQString(mode == GameMode::Computer ? T::AgainstComputer : T::TwoPlayers); }

} // namespace

frmWuZiQi::frmWuZiQi(platform::Services &services, QWidget *parent) : platform::Form(parent), services_(services)
{
    initGomokuResources();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, toQString(T::Caption));
    setWindowIcon(QIcon(QStringLiteral(":/gomoku/gomoku.png")));
    buildMenu();
    buildTimers();
}

frmWuZiQi::~frmWuZiQi() = default;

void frmWuZiQi::buildMenu()
{
    menu = new QMenuBar(this);
    menu->setNativeMenuBar(false);
    const auto action = [](QWidget *owner, T::Text text, const char *name, bool checkable) {
        auto *a = new QAction(toQString(text), owner);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        owner->addAction(a);
        return a;
    };
    newgame = action(menu, T::NewGame, "newgame", false);
    backchessAction = action(menu, T::TakeBack, "backchess", false);
    QMenu *optiongame = menu->addMenu(toQString(T::Options));
    optiongame->setObjectName(QStringLiteral("optiongame"));
    model1game = action(optiongame, T::ModeComputer, "model1game", true);
    model2game = action(optiongame, T::ModeTwoPlayers, "model2game", true);
    QMenu *sizegame = menu->addMenu(toQString(T::BoardSize));
    sizegame->setObjectName(QStringLiteral("sizegame"));
    size19 = action(sizegame, T::Size19, "size19", true);
    size17 = action(sizegame, T::Size17, "size17", true);
    size15 = action(sizegame, T::Size15, "size15", true);
    exitgame = action(menu, T::Exit, "exitgame", false);
    connectMenu();
}

void frmWuZiQi::connectMenu()
{
    connect(newgame, &QAction::triggered, this, &frmWuZiQi::playnewgame);
    connect(backchessAction, &QAction::triggered, this, &frmWuZiQi::backchess);
    connect(model1game, &QAction::triggered, this, [this] { chooseMode(GameMode::Computer); });
    connect(model2game, &QAction::triggered, this, [this] { chooseMode(GameMode::TwoPlayers); });
    connect(size19, &QAction::triggered, this, [this] { chooseSize(19); });
    connect(size17, &QAction::triggered, this, [this] { chooseSize(17); });
    connect(size15, &QAction::triggered, this, [this] { chooseSize(15); });
    connect(exitgame, &QAction::triggered, this, &frmWuZiQi::closeWindow);
}

void frmWuZiQi::buildTimers()
{
    const auto timer = [this](const char *name, int interval, void (frmWuZiQi::*tick)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        connect(t, &QTimer::timeout, this, tick);
        return t;
    };
    user2posTime = timer("user2posTime", 200, &frmWuZiQi::user2posTimeTick);
    showTime = timer("showTime", 1000, &frmWuZiQi::showTimeTick);
    sysrefreshtime = timer("sysrefreshtime", 100, &frmWuZiQi::sysrefreshtimeTick);
    posTime = timer("posTime", 200, &frmWuZiQi::posTimeTick);
}

void frmWuZiQi::formLoad()
{
    rebuildControls(ui);
    // The menu bar stays above the fresh controls, which cover the window.
    menu->raise();
    backchessAction->setEnabled(true);
    sysrefreshtime->start();
    connectControls();

    playnewgame();
    show();
    playtimes = 1;
    ui.Label19->setText(modeText(game_.mode()));
    SetTopMost(this, true);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmWuZiQi::formUnload()
{
    for (QTimer *t : {sysrefreshtime, posTime, user2posTime, showTime})
        t->stop();
}

void frmWuZiQi::connectControls()
{
    connect(ui.backpic, &platform::PictureBox::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pos) {
                if (!playerOneToMove())
                    return;
                px = int(platform::roundHalfEven(pos.x()));
                py = int(platform::roundHalfEven(pos.y()));
            });
    connect(ui.backpic, &platform::PictureBox::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pos) { backpicMouseDown(button, pos); });
    ui.backpic->installEventFilter(this);
}

bool frmWuZiQi::eventFilter(QObject *watched, QEvent *event)
{
    if (!ui.root || watched != ui.backpic)
        return platform::Form::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        backpicKeyDown(static_cast<QKeyEvent *>(event));
        return true;
    }
    // The second press of a double click is no move of its own.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true;
    return platform::Form::eventFilter(watched, event);
}

void frmWuZiQi::chooseMode(GameMode mode)
{
    model1game->setChecked(mode == GameMode::Computer);
    model2game->setChecked(mode == GameMode::TwoPlayers);
    game_.chooseMode(mode);
    playnewgame();
}

void frmWuZiQi::chooseSize(int size)
{
    size19->setChecked(size == 19);
    size17->setChecked(size == 17);
    size15->setChecked(size == 15);
    game_.chooseSize(size);
    playnewgame();
}

void frmWuZiQi::applyMenuChecks()
{
    size19->setChecked(game_.size() == 19);
    size17->setChecked(game_.size() == 17);
    size15->setChecked(game_.size() == 15);
    model1game->setChecked(game_.mode() == GameMode::Computer);
    model2game->setChecked(game_.mode() == GameMode::TwoPlayers);
}

void frmWuZiQi::playnewgame()
{
    if (playtimes++ == 0) {
        game_.chooseMode(GameMode::Computer);
        game_.chooseSize(gomoku::MaxBoard);
    }
    // The size and mode chosen in the menu; also resets the board, the
    // counters and the allowance, and gives player one the turn.
    game_.newGame();
    // The cursor follows the mouse only on the next ring tick; until then it
    // must not point past the edge of a smaller board.
    keepCursorOnBoard();
    applyMenuChecks();

    ui.Label19->setText(modeText(game_.mode()));
    if (game_.mode() == GameMode::TwoPlayers) {
        calluser2postimefirst = true;
        user2posTime->stop();
    }

    posTime->stop();
    sysrefreshtime->stop();
    platform::PictureBox *pic = ui.backpic;
    pic->setAutoRedraw(true);
    applyGeometry();
    pic->cls();

    pic->setFillColor(platform::toQColor(gomoku::Silver));
    callpostimefirst = true;
    blinkphase = -1;
    drawGrid();
    placeLabels();
    pic->setAutoRedraw(false);

    ui.Label6->setText(toQString(T::Allowance).arg(game_.undoAllowance()));
    ui.Label7->setText(toQString(T::Remaining).arg(game_.undosLeft()));

    posTime->start();
    sysrefreshtime->start();
    showTime->stop();
    ui.Text1->clear();
    showCursor();

    show();
    askNames();
}

// Sizes come from the screen at every new game, whatever the window's size
// was; the window is never smaller than what it holds.
void frmWuZiQi::applyGeometry()
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenPixels = s ? s->geometry().size() : QSize(800, 600);
    const double screenHeight = double(screenPixels.height()) * platform::TwipsPerPixel;
    const double screenWidth = double(screenPixels.width()) * platform::TwipsPerPixel;

    geometry_ = gomoku::BoardGeometry(gomoku::BoardGeometry::sideFor(screenHeight, game_.size()), game_.size());
    const int side = platform::px(geometry_.side());
    const int menuHeight = menu->sizeHint().height();
    const int top = menuHeight + 4;
    menu->setGeometry(0, 0, 1, menuHeight);
    ui.backpic->setGeometry(0, top, side, side);
    ui.Frame1->move(side + platform::px(100), top);

    const QRect frame = ui.Frame1->geometry();
    const int width = std::max(int(platform::roundHalfEven(screenWidth * 0.65 / platform::TwipsPerPixel)),
                               frame.right() + 8);
    const int height = std::max(int(platform::roundHalfEven(screenHeight * 0.7 / platform::TwipsPerPixel)),
                                std::max(frame.bottom(), ui.backpic->geometry().bottom()) + 8);
    setFixedSize(width, height);
    ui.root->setGeometry(0, 0, width, height);
    menu->setGeometry(0, 0, width, menuHeight);
    ui.Line1->setGeometry(0, menuHeight, width, 4);
}

void frmWuZiQi::askNames()
{
    const QString one = toQString(T::PlayerOneDefault);
    if (game_.mode() == GameMode::Computer) {
        if (playusername1.isEmpty())
            playusername1 = one;
        ui.Label18->setText(toQString(T::Greeting).arg(playusername1));
        return;
    }
    const QString two = toQString(T::PlayerTwoDefault);
    playusername1 = services_.dialogs.input(this, {toQString(T::AskPlayerOne), QString(), one});
    if (playusername1.isEmpty())
        playusername1 = one;
    playusername2 = services_.dialogs.input(this, {toQString(T::AskPlayerTwo), QString(), two});
    if (playusername2.isEmpty())
        playusername2 = two;
    ui.Label18->setText(toQString(T::Versus).arg(playusername1, playusername2));
}

void frmWuZiQi::closeWindow() { close(); }
