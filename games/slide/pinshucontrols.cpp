#include "pinshucontrols.h"

#include "fonts.h"
#include "units.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace slide {

namespace {

constexpr std::uint32_t ScrollBarColour = platform::SystemColorFlag; // system colour 0
constexpr std::uint32_t RuleTextColour = platform::bgr(0, 0xC0, 0);

void setBackground(QWidget *w, QPalette::ColorRole role, std::uint32_t colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, platform::toQColor(colour));
    w->setPalette(pal);
}

} // namespace

void TileButton::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button());
    // A tile that slid away is hidden now; it must not take the mouse grab.
    if (isVisible())
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

PinShuControls::PinShuControls(QWidget *form) : root(new QWidget(form))
{
    root->setObjectName(QStringLiteral("controls"));
    menu = new QMenuBar(root);
    menu->setNativeMenuBar(false);
    QMenu *mnuGame = menu->addMenu(QStringLiteral("文件(&F)"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuHighScore = mnuGame->addAction(QStringLiteral("高分(&H)"));
    mnuHighScore->setObjectName(QStringLiteral("mnuHighScore"));
    mnuExit = mnuGame->addAction(QStringLiteral("退出(&X)"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    client = new QWidget(root);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    setBackground(client, QPalette::Window, ScrollBarColour);

    lblSize = new QLabel(QStringLiteral("大小:"), client);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    lblSize->move(platform::px(60), platform::px(60));
    lblSize->adjustSize();

    cmbSize = new QComboBox(client);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    cmbSize->setGeometry(platform::twipsRect(720, 0, 1395, 300));

    cmdXiPai = new QPushButton(QStringLiteral("洗牌"), client);
    cmdXiPai->setObjectName(QStringLiteral("cmdXiPai"));
    cmdXiPai->setGeometry(platform::twipsRect(2280, 0, 975, 315));

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(platform::twipsRect(240, 3720, 3975, 615));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFont(platform::songTi(12));
    Label1->setAutoFillBackground(true);
    setBackground(Label1, QPalette::Window, platform::bgr(0, 0, 0));
    setBackground(Label1, QPalette::WindowText, RuleTextColour);

    // Made after the other controls, so the tiles lie on top where the
    // larger boards reach over them.
    for (int p = 0; p < MaxSquares; ++p) {
        auto *b = new TileButton(p == 0 ? QStringLiteral("cmdButton") : QString(), client);
        b->setObjectName(QStringLiteral("cmdButton%1").arg(p));
        setBackground(b, QPalette::Button, ScrollBarColour);
        b->hide();
        cmdButton[p] = b;
    }

    Timer1 = new QTimer(root);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    const int clientWidth = platform::px(ClientWidth);
    menu->setGeometry(0, 0, clientWidth, menuHeight());
    client->setGeometry(0, menuHeight(), clientWidth, platform::px(ClientHeight));
    root->setGeometry(0, 0, clientWidth, menuHeight() + platform::px(ClientHeight));
}

int PinShuControls::menuHeight() const { return menu->sizeHint().height(); }

} // namespace slide
