#include "frmpinshu.h"

#include "numbers.h"
#include "pinshucontrols.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

frmPinShu::frmPinShu(QWidget *parent, platform::RandomSource &random)
    : platform::Form(parent), random_(random), board_(random)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, QStringLiteral("拼数字"));
}

frmPinShu::~frmPinShu() = default;

void frmPinShu::formLoad()
{
    // The old controls may still be on the call stack of the handler that
    // closed the window; they go once control returns to the event loop.
    if (ui) {
        ui->root->hide();
        ui->root->deleteLater();
        ui.reset();
    }
    // A window closed while minimised opens normal again.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // The clock of a game from an earlier opening must not resume at the
    // first resize, and the new board is laid out whatever size was last.
    TimerWasOn = false;
    N = 0;
    ui = std::make_unique<slide::PinShuControls>(this);
    ui->root->show();
    setFixedSize(ui->root->size());
    platform::setPlainWindowTitle(this, QStringLiteral("拼数字"));
    connectControls();

    SetTopMost(this, true);
    setWindowIcon(qApp->windowIcon());
    random_.stirClock();
    {
        const QSignalBlocker quiet(ui->cmbSize);
        for (int n = slide::MinBoardSize; n <= slide::MaxBoardSize; ++n)
            ui->cmbSize->addItem(platform::decimal(n));
        ui->cmbSize->setCurrentIndex(-1);
    }
    ui->cmbSize->setCurrentIndex(1); // runs the size change: a 3 x 3 board in order
    N = platform::toInt16(platform::leadingValue(ui->cmbSize->currentText()));
    ui->Label1->setText(QStringLiteral("玩法：") + QStringLiteral("将数字从小到大；")
                        + QStringLiteral("从左到右，从上到下，排列即可"));

    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmPinShu::formUnload()
{
    ui->Timer1->stop();
}

void frmPinShu::connectControls()
{
    connect(ui->cmbSize, &QComboBox::currentIndexChanged, this, &frmPinShu::cmbSizeClick);
    connect(ui->cmdXiPai, &QPushButton::clicked, this, &frmPinShu::cmdXiPaiClick);
    connect(ui->mnuHighScore, &QAction::triggered, this, &frmPinShu::mnuHighScoreClick);
    connect(ui->mnuExit, &QAction::triggered, this, &frmPinShu::unload);
    connect(ui->Timer1, &QTimer::timeout, this, &frmPinShu::Timer1Timer);
    for (int p = 0; p < slide::MaxSquares; ++p)
        connect(ui->cmdButton[p], &slide::TileButton::mouseDown, this, [this, p] { tileMouseDown(p); });
}

void frmPinShu::cmbSizeClick()
{
    const auto n = platform::toInt16(platform::leadingValue(ui->cmbSize->currentText()));
    if (n == N)
        return;
    N = n;
    ResetBoard();
}

void frmPinShu::cmdXiPaiClick()
{
    if (board_.InOrder())
        ShuffleBoard();
    else
        ResetBoard();
}

void frmPinShu::ResetBoard()
{
    platform::setPlainWindowTitle(this, QStringLiteral("移动数字"));
    Seconds = 0;
    ui->Timer1->stop();
    board_.Reset(N);
    const int side = slide::TileSide(N);
    for (int p = 0; p < slide::MaxSquares; ++p) {
        ui->cmdButton[p]->hide();
        ui->cmdButton[p]->setText(platform::decimal(p + 1));
    }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            slide::TileButton *b = ui->cmdButton[r * N + c];
            b->setGeometry(side / 2 + side * c, side / 2 + side * r, side, side);
            b->show();
        }
    ui->cmdButton[N * N - 1]->hide();
    ui->cmdXiPai->setText(QStringLiteral("开始"));
}

void frmPinShu::ShuffleBoard()
{
    // Hidden while the blank walks, so thousands of moves repaint nothing.
    for (int p = 0; p < board_.squareCount(); ++p)
        ui->cmdButton[p]->hide();
    board_.Shuffle();
    showTiles();
    ui->cmdXiPai->setText(QStringLiteral("新游戏"));
    ui->Timer1->start();
}

void frmPinShu::showTiles()
{
    for (int p = 0; p < board_.squareCount(); ++p) {
        const int tile = board_.Tiles()[p];
        ui->cmdButton[p]->setText(tile == 0 ? QString() : platform::decimal(tile));
        ui->cmdButton[p]->show();
    }
    ui->cmdButton[board_.BlankIndex()]->hide();
}
