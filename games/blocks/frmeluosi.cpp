// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The window's life: its menu and timer, its load and unload, the preview
// button and the difficulty entry.
#include "frmeluosi.h"

#include "blockstexts.h"
#include "dialogs.h"
#include "fonts.h"
#include "numbers.h"
#include "picturebox.h"
#include "services.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmELuoSi::frmELuoSi(platform::Services &services, QWidget *parent)
    : platform::Form(parent), services_(services), game_(services.random)
{
    // A fixed dialog border without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFont(platform::songTi(9));
    setFocusPolicy(Qt::StrongFocus);
    buildMenu();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tmrDrop = new QTimer(this);
    tmrDrop->setInterval(blocks::BlocksGame::DesignInterval);
    connect(tmrDrop, &QTimer::timeout, this, &frmELuoSi::dropStep);
    tmrStepEnd_ = new QTimer(this);
    tmrStepEnd_->setSingleShot(true);
    tmrStepEnd_->setInterval(0);
    connect(tmrStepEnd_, &QTimer::timeout, this, &frmELuoSi::finishStep);
}

frmELuoSi::~frmELuoSi() = default;

void frmELuoSi::buildMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setFont(QApplication::font(menuBar));
    mnuGame = menuBar->addMenu(blocks::MenuGameText.toString());
    mnuGameNew = mnuGame->addAction(blocks::MenuNewText.toString());
    mnuHard = mnuGame->addAction(blocks::MenuHardText.toString());
    mnuGameExit = mnuGame->addAction(blocks::MenuExitText.toString());
    connect(mnuGameNew, &QAction::triggered, this, [this] { draw(game_.newGame()); });
    connect(mnuHard, &QAction::triggered, this, &frmELuoSi::onHardClicked);
    connect(mnuGameExit, &QAction::triggered, this, &frmELuoSi::unload);
}

void frmELuoSi::connectControls()
{
    connect(cmdDisplay, &QPushButton::clicked, this, &frmELuoSi::onDisplayClicked);
    cmdDisplay->installEventFilter(this);
}

void frmELuoSi::centreOnScreen()
{
    adjustSize();
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void frmELuoSi::formLoad()
{
    rebuildControls(static_cast<blocks::BlocksControls &>(*this));
    connectControls();
    tmrStepEnd_->stop();
    tmrDrop->stop();
    tmrDrop->setInterval(blocks::BlocksGame::DesignInterval);
    mnuHard->setEnabled(false);
    platform::setPlainWindowTitle(this, QString());
    Label2->setText(blocks::KeyHelpText.toString());
    draw(game_.load());
    SetTopMost(this, true);
    setWindowIcon(qApp->windowIcon());
    centreOnScreen();
    setFocus();
}

void frmELuoSi::formUnload()
{
    tmrDrop->stop();
    tmrStepEnd_->stop();
    picPictureNow->hide();
}

void frmELuoSi::onDisplayClicked()
{
    imgPictureNext->setVisible(imgPictureNext->isHidden());
    cmdDisplay->setText((imgPictureNext->isHidden() ? blocks::ShowText : blocks::HideText).toString());
}

void frmELuoSi::onHardClicked()
{
    const QString answer = services_.dialogs.input(
        this, {blocks::HardPromptText.toString(), blocks::HardTitleText.toString(),
               blocks::HardDefaultText.toString()});
    if (!platform::isNumeric(answer))
        return;
    const double level = platform::roundHalfEven(platform::leadingValue(answer));
    if (!(level >= 1 && level <= 10))
        return;
    draw(game_.setDifficulty(static_cast<int16_t>(level)));
}
