#include "frmcaishuzi.h"

#include "guesstexts.h"
#include "pegshape.h"
#include "topmost.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

frmCaiShuZi::frmCaiShuZi(platform::RandomSource &random, QWidget *parent)
    : Form(parent), random_(random)
{
    createControls();
    createMenus();
    connectControls();
}

frmCaiShuZi::~frmCaiShuZi() = default;

void frmCaiShuZi::setAboutHandler(std::function<void()> handler)
{
    aboutHandler_ = std::move(handler);
    about->setEnabled(bool(aboutHandler_));
}

void frmCaiShuZi::formLoad()
{
    // The design state: white pegs, empty rows and no step count.
    for (PegShape *peg : Shape1)
        peg->setFillColor(Qt::white);
    for (QLineEdit *row : Text2)
        row->clear();
    Label3->clear();
    Text4->setPlainText(guesstexts::HelpText.toString());

    SetTopMost(this, true);
    setWindowIcon(qApp->windowIcon());
    game_.emplace(random_);
    showLevel(GuessLevel::Basic);
    Text1->setText(GuessGame::Prompt.toString());
    Text3->setText(game_->Secret());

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
    if (watched != Text1 || !game_)
        return Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKey(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && Text1->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            clearPrompt();
        return false;
    default:
        return false;
    }
}
