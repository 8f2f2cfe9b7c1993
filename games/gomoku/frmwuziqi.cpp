#include "frmwuziqi.h"

#include "dialogs.h"
#include "numbers.h"
#include "picturebox.h"
#include "topmost.h"
#include "units.h"
#include "windowtitle.h"
#include "wuziqicontrols.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

static void initGomokuResources() { Q_INIT_RESOURCE(gomoku); }

using gomoku::GameMode;

namespace {

constexpr int StarPoints[] = {4, 10, 16};
constexpr int LabelWidth = 80;  // twips, one digit
constexpr int LabelHeight = 200;

QString modeText(GameMode mode)
{
    return mode == GameMode::Computer ? QStringLiteral("人机大战") : QStringLiteral("两人对垒");
}

} // namespace

frmWuZiQi::frmWuZiQi(QWidget *parent) : platform::Form(parent), clock_([] { return QTime::currentTime(); })
{
    initGomokuResources();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, QStringLiteral("五子棋"));
    setWindowIcon(QIcon(QStringLiteral(":/gomoku/gomoku.png")));
}

frmWuZiQi::~frmWuZiQi() = default;

void frmWuZiQi::formLoad()
{
    // A load never runs inside a handler of the old controls: the launcher
    // opens the window from the main window's menu.
    if (ui)
        delete ui->root;
    ui = std::make_unique<gomoku::WuZiQiControls>(this);
    connectControls();

    playnewgame();
    show();
    playtimes = 1;
    ui->Label19->setText(modeText(GameModel));
    SetTopMost(this, true);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmWuZiQi::formUnload()
{
    for (QTimer *t : {ui->sysrefreshtime, ui->posTime, ui->user2posTime, ui->showTime})
        t->stop();
}

void frmWuZiQi::connectControls()
{
    connect(ui->newgame, &QAction::triggered, this, &frmWuZiQi::playnewgame);
    connect(ui->backchess, &QAction::triggered, this, &frmWuZiQi::backchess);
    connect(ui->model1game, &QAction::triggered, this, [this] { chooseMode(GameMode::Computer); });
    connect(ui->model2game, &QAction::triggered, this, [this] { chooseMode(GameMode::TwoPlayers); });
    connect(ui->size19, &QAction::triggered, this, [this] { chooseSize(19); });
    connect(ui->size17, &QAction::triggered, this, [this] { chooseSize(17); });
    connect(ui->size15, &QAction::triggered, this, [this] { chooseSize(15); });
    connect(ui->exitgame, &QAction::triggered, this, &frmWuZiQi::closeWindow);

    connect(ui->posTime, &QTimer::timeout, this, &frmWuZiQi::posTimeTick);
    connect(ui->user2posTime, &QTimer::timeout, this, &frmWuZiQi::user2posTimeTick);
    connect(ui->sysrefreshtime, &QTimer::timeout, this, &frmWuZiQi::sysrefreshtimeTick);
    connect(ui->showTime, &QTimer::timeout, this, &frmWuZiQi::showTimeTick);

    connect(ui->backpic, &platform::PictureBox::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pos) {
                if (!UserPlay)
                    return;
                px = int(platform::roundHalfEven(pos.x()));
                py = int(platform::roundHalfEven(pos.y()));
            });
    connect(ui->backpic, &platform::PictureBox::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) { backpicMouseDown(button); });
    ui->backpic->installEventFilter(this);
}

bool frmWuZiQi::eventFilter(QObject *watched, QEvent *event)
{
    if (!ui || watched != ui->backpic)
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
    ui->model1game->setChecked(mode == GameMode::Computer);
    ui->model2game->setChecked(mode == GameMode::TwoPlayers);
    GameModelTMP = mode;
    playnewgame();
}

void frmWuZiQi::chooseSize(int size)
{
    ui->size19->setChecked(size == 19);
    ui->size17->setChecked(size == 17);
    ui->size15->setChecked(size == 15);
    maxnumtmp = int16_t(size);
    playnewgame();
}

void frmWuZiQi::applyMenuChecks()
{
    ui->size19->setChecked(game_.MaxNum == 19);
    ui->size17->setChecked(game_.MaxNum == 17);
    ui->size15->setChecked(game_.MaxNum == 15);
    ui->model1game->setChecked(GameModel == GameMode::Computer);
    ui->model2game->setChecked(GameModel == GameMode::TwoPlayers);
}

void frmWuZiQi::playnewgame()
{
    if (playtimes++ == 0) {
        GameModel = GameModelTMP = GameMode::Computer;
        maxnumtmp = gomoku::MaxBoard;
        game_.maytotalbacktmp = gomoku::UndoAllowance;
    } else {
        GameModel = GameModelTMP;
    }
    // Also resets the board, the counters and the allowance of the game.
    game_.newGame(maxnumtmp);
    // The cursor follows the mouse only on the next ring tick; until then it
    // must not point past the edge of a smaller board.
    keepCursorOnBoard();
    applyMenuChecks();

    ui->Label19->setText(modeText(GameModel));
    playuser2key = false;
    if (GameModel == GameMode::TwoPlayers) {
        calluser2postimefirst = true;
        ui->user2posTime->stop();
    }

    ui->posTime->stop();
    ui->sysrefreshtime->stop();
    platform::PictureBox *pic = ui->backpic;
    pic->setAutoRedraw(true);
    applyGeometry();
    pic->cls();
    game_.setBaseLength(baseLegth);

    pic->setFillColor(platform::toQColor(gomoku::Silver));
    callpostimefirst = true;
    blinkphase = -1;
    drawGrid();
    placeLabels();
    pic->setAutoRedraw(false);

    ui->Label6->setText(QStringLiteral("共可以悔%1步棋。").arg(game_.maytotalback));
    ui->Label7->setText(QStringLiteral("您还可悔%1步棋！").arg(game_.maytotalback - game_.havetotalback));

    ui->posTime->start();
    ui->sysrefreshtime->start();
    UserPlay = true;
    ui->showTime->stop();
    ui->Text1->clear();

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

    baseLegth = gomoku::GomokuGame::boardSide(screenHeight, game_.MaxNum);
    const int side = platform::px(baseLegth);
    const int menuHeight = ui->menu->sizeHint().height();
    const int top = menuHeight + 4;
    ui->menu->setGeometry(0, 0, 1, menuHeight);
    ui->backpic->setGeometry(0, top, side, side);
    ui->Frame1->move(side + platform::px(100), top);

    const QRect frame = ui->Frame1->geometry();
    const int width = std::max(int(platform::roundHalfEven(screenWidth * 0.65 / platform::TwipsPerPixel)),
                               frame.right() + 8);
    const int height = std::max(int(platform::roundHalfEven(screenHeight * 0.7 / platform::TwipsPerPixel)),
                                std::max(frame.bottom(), ui->backpic->geometry().bottom()) + 8);
    setFixedSize(width, height);
    ui->root->setGeometry(0, 0, width, height);
    ui->menu->setGeometry(0, 0, width, menuHeight);
    ui->Line1->setGeometry(0, menuHeight, width, 4);
}

void frmWuZiQi::drawGrid()
{
    platform::PictureBox *pic = ui->backpic;
    const QColor silver = platform::toQColor(gomoku::Silver);
    const int sw = game_.subWidth;
    const int n = game_.MaxNum;
    for (int i = 1; i <= n; ++i) {
        pic->line(QPointF(2 * sw, (i + 1) * sw), QPointF((n + 1) * sw, (i + 1) * sw), silver);
        pic->line(QPointF((i + 1) * sw, 2 * sw), QPointF((i + 1) * sw, (n + 1) * sw), silver);
    }
    if (n != gomoku::MaxBoard)
        return;
    pic->setFillStyle(platform::FillStyle::Solid);
    for (const int row : StarPoints) {
        for (const int col : StarPoints) {
            const gomoku::TwipsPoint p = game_.pointOf(row, col);
            pic->circle(QPointF(p.x, p.y), sw / 8.0, silver);
        }
    }
    pic->setFillStyle(platform::FillStyle::Transparent);
}

void frmWuZiQi::placeLabels()
{
    platform::PictureBox *pic = ui->backpic;
    // Labels are children of the whole widget; the scale starts inside its border.
    const QPoint origin = pic->clientOrigin();
    const int sw = game_.subWidth;
    const int offset = 80 + game_.chessrad;
    const auto place = [&](QLabel *l, int left, int top, int width) {
        l->setGeometry(platform::twipsRect(left, top, width, LabelHeight).translated(origin));
    };
    for (int i = 0; i < gomoku::LabelCount; ++i) {
        QLabel *hen = ui->henLabel1[std::size_t(i)];
        QLabel *lie = ui->lieLabel1[std::size_t(i)];
        if (i >= game_.MaxNum) {
            hen->hide();
            lie->hide();
            continue;
        }
        const int w = i < 9 ? LabelWidth : 2 * LabelWidth;
        hen->setText(QString::number(i + 1));
        lie->setText(QString::number(i + 1));
        place(hen, (2 * sw - w) - offset, (i + 2) * sw - LabelHeight / 2, w);
        place(lie, (i + 2) * sw - w / 2, (2 * sw - LabelHeight) - offset, w);
        hen->show();
        lie->show();
    }
    const int lieLeft = (2 * sw - LabelWidth / 2);
    const int lieTop = (2 * sw - LabelHeight) - offset;
    place(ui->charLabelx, lieLeft - LabelWidth * 3 / 2, lieTop, LabelWidth);
    const int henLeft = (2 * sw - LabelWidth) - offset;
    const int henTop = 2 * sw - LabelHeight / 2;
    place(ui->charlabely, henLeft, henTop - LabelHeight, LabelWidth);
}

void frmWuZiQi::askNames()
{
    if (GameModel == GameMode::Computer) {
        if (playusername1.isEmpty())
            playusername1 = QStringLiteral("Player1");
        ui->Label18->setText(QStringLiteral("您好！ ") + playusername1);
        return;
    }
    playusername1 = platform::inputBox(this, QStringLiteral("请输入玩者一的尊姓大名："), QString(),
                                       QStringLiteral("Player1"));
    if (playusername1.isEmpty())
        playusername1 = QStringLiteral("Player1");
    playusername2 = platform::inputBox(this, QStringLiteral("请输入玩者二的尊姓大名："), QString(),
                                       QStringLiteral("Player2"));
    if (playusername2.isEmpty())
        playusername2 = QStringLiteral("Player2");
    ui->Label18->setText(playusername1 + QStringLiteral(" VS ") + playusername2);
}

void frmWuZiQi::backchess()
{
    ui->backpic->setAutoRedraw(true);
    game_.takeBack(GameModel, UserPlay, *this);
    ui->backpic->setAutoRedraw(false);
}

void frmWuZiQi::closeWindow() { close(); }
