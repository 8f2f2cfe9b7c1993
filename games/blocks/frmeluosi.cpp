// The window's controls in their design state, its load and unload, the
// menu and the preview button.
#include "frmeluosi.h"

#include "blockstexts.h"
#include "dialogs.h"
#include "fonts.h"
#include "numbers.h"
#include "picturebox.h"
#include "randomsource.h"
#include "topmost.h"
#include "units.h"
#include "windowtitle.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using platform::twipsRect;

namespace {

QLabel *blackLabel(QWidget *parent, QRect geometry, std::uint32_t textColour)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, platform::toQColor(textColour));
    label->setPalette(pal);
    return label;
}

} // namespace

frmELuoSi::frmELuoSi(QWidget *parent) : frmELuoSi(parent, platform::defaultRandom()) {}

frmELuoSi::frmELuoSi(QWidget *parent, platform::RandomSource &random)
    : platform::Form(parent), game_(*this, random)
{
    // A fixed dialog border without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFont(platform::songTi(9));
    setFocusPolicy(Qt::StrongFocus);
    buildMenu();
    buildControls();
    tmrDrop = new QTimer(this);
    connect(tmrDrop, &QTimer::timeout, this, &frmELuoSi::onDropTimer);
    resetControls();
}

frmELuoSi::~frmELuoSi() = default;

void frmELuoSi::buildMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setFont(QApplication::font(menuBar));
    mnuGame = menuBar->addMenu(QStringLiteral("文件(&G)"));
    mnuGameNew = mnuGame->addAction(QStringLiteral("新游戏(&N)"));
    mnuHard = mnuGame->addAction(QStringLiteral("难度(&H)"));
    mnuGameExit = mnuGame->addAction(QStringLiteral("退出(&X)"));
    connect(mnuGameNew, &QAction::triggered, this, [this] { game_.NewGame(); });
    connect(mnuHard, &QAction::triggered, this, &frmELuoSi::onHardClicked);
    connect(mnuGameExit, &QAction::triggered, this, &frmELuoSi::unload);
}

void frmELuoSi::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *client = new QWidget(this);
    client->setFixedSize(platform::px(4950), platform::px(6345));
    layout->addWidget(client);

    fraFrameNext = new QGroupBox(QStringLiteral("下一形状"), client);
    fraFrameNext->setGeometry(twipsRect(120, 120, 1335, 2355));
    picPictureNextBackGround = new platform::PictureBox(fraFrameNext);
    picPictureNextBackGround->setGeometry(twipsRect(120, 360, 1110, 1335));
    picPictureNextBackGround->setBorderStyle(platform::BorderStyle::Sunken);
    picPictureNextBackGround->setBackColor(platform::toQColor(0x00FFFFFF));
    imgPictureNext = new QLabel(picPictureNextBackGround);
    cmdDisplay = new QPushButton(fraFrameNext);
    cmdDisplay->setGeometry(twipsRect(120, 1800, 1095, 435));
    // The keys belong to the game: Space must turn the piece, not press the button.
    cmdDisplay->setFocusPolicy(Qt::NoFocus);
    connect(cmdDisplay, &QPushButton::clicked, this, &frmELuoSi::onDisplayClicked);

    Label1 = blackLabel(client, twipsRect(120, 2640, 1440, 240), 0x0000FF00);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("宋体"), 12));
    Label2 = blackLabel(client, twipsRect(120, 3120, 1455, 3015), 0x00FFFF00);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    picBackGround = new platform::PictureBox(client);
    picBackGround->setGeometry(twipsRect(1680, 120, 3030, 6030));
    picBackGround->setBorderStyle(platform::BorderStyle::Single);
    picBackGround->setAutoRedraw(true);
    picBackGround->setBackColor(Qt::white);
    picBackGround->setUserScale(0, 0, blocks::Columns, blocks::Rows);

    picPictureNow = new platform::PictureBox(picBackGround);
    picPictureTemp = new platform::PictureBox(picBackGround);
    picPictureTemp->setAutoRedraw(true);
    picPictureTemp->resize(4 * blocks::CellPixels, 4 * blocks::CellPixels);
}

void frmELuoSi::resetControls()
{
    tmrDrop->stop();
    tmrDrop->setInterval(blocks::BlocksGame::DesignInterval);
    picPictureNow->hide();
    picPictureTemp->hide();
    picBackGround->cls();
    imgPictureNext->clear();
    imgPictureNext->show();
    cmdDisplay->setText(blocks::HideText);
    Label1->clear();
    Label2->clear();
    mnuHard->setEnabled(false);
    platform::setPlainWindowTitle(this, QString());
}

void frmELuoSi::centreOnScreen()
{
    adjustSize();
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void frmELuoSi::formLoad()
{
    ++loads_;
    resetControls();
    Label2->setText(blocks::keyHelpText());
    game_.Load();
    SetTopMost(this, true);
    setWindowIcon(qApp->windowIcon());
    centreOnScreen();
    setFocus();
}

void frmELuoSi::formUnload()
{
    tmrDrop->stop();
    picPictureNow->hide();
}

void frmELuoSi::onDisplayClicked()
{
    imgPictureNext->setVisible(imgPictureNext->isHidden());
    cmdDisplay->setText(imgPictureNext->isHidden() ? blocks::ShowText : blocks::HideText);
}

void frmELuoSi::onHardClicked()
{
    const QString answer = platform::inputBox(this, QStringLiteral("输入难度等级（1-10）"),
                                              QStringLiteral("难度等级"), QStringLiteral("1"));
    if (!platform::isNumeric(answer))
        return;
    const double level = platform::roundHalfEven(platform::leadingValue(answer));
    if (!(level >= 1 && level <= 10))
        return;
    game_.SetDifficulty(static_cast<int16_t>(level));
}
