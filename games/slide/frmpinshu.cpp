// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmpinshu.h"

#include "numbers.h"
#include "placement.h"
#include "services.h"
#include "slidetexts.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

using platform::toQString;

frmPinShu::frmPinShu(platform::Services &services, QWidget *parent)
    : platform::Form(parent), services_(services), board_(services.random)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, toQString(slide::DesignCaption));
    createMenu();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmPinShu::Timer1Timer);
}

frmPinShu::~frmPinShu() = default;

void frmPinShu::createMenu()
{
    menu_ = new QMenuBar(this);
    menu_->setNativeMenuBar(false);
    QMenu *mnuGame = menu_->addMenu(toQString(slide::GameMenu));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuHighScore = mnuGame->addAction(toQString(slide::HighScoreEntry));
    mnuHighScore->setObjectName(QStringLiteral("mnuHighScore"));
    mnuExit = mnuGame->addAction(toQString(slide::ExitEntry));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    menu_->setGeometry(0, 0, platform::px(slide::ClientWidth), menu_->sizeHint().height());
    connect(mnuHighScore, &QAction::triggered, this, &frmPinShu::mnuHighScoreClick);
    connect(mnuExit, &QAction::triggered, this, &frmPinShu::unload);
}

void frmPinShu::formLoad()
{
    rebuildControls(ui);
    const int menuHeight = menu_->height();
    ui.root->move(0, menuHeight);
    ui.root->show();
    setFixedSize(ui.root->width(), menuHeight + ui.root->height());
    connectControls();
    // A window closed while minimised opens normal again.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // The clock of a game from an earlier opening must not resume at the
    // first resize, and the new board is laid out whatever size was last.
    TimerWasOn = false;
    N = 0;
    platform::setPlainWindowTitle(this, toQString(slide::DesignCaption));

    SetTopMost(this, true);
    setWindowIcon(qApp->windowIcon());
    services_.random.stirClock();
    fillSizeList();
    ui.cmbSize->setCurrentIndex(1); // runs the size change: a 3 x 3 board in order
    N = platform::toInt16(platform::leadingValue(ui.cmbSize->currentText()));
    ui.Label1->setText(slide::ruleText());
    centre();
}

void frmPinShu::fillSizeList()
{
    const QSignalBlocker quiet(ui.cmbSize);
    for (int n = slide::MinBoardSize; n <= slide::MaxBoardSize; ++n)
        ui.cmbSize->addItem(platform::decimal(n));
    ui.cmbSize->setCurrentIndex(-1);
}

void frmPinShu::centre()
{
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmPinShu::formUnload()
{
    Timer1->stop();
}

void frmPinShu::connectControls()
{
    connect(ui.cmbSize, &QComboBox::currentIndexChanged, this, &frmPinShu::cmbSizeClick);
    connect(ui.cmdXiPai, &QPushButton::clicked, this, &frmPinShu::cmdXiPaiClick);
    for (int p = 0; p < slide::MaxSquares; ++p) {
        connect(ui.cmdButton[p], &slide::TileButton::mouseDown, this, [this, p] { tileMouseDown(p); });
        connect(ui.cmdButton[p], &slide::TileButton::keyDown, this, [this, p] { tileMouseDown(p); });
    }
}
