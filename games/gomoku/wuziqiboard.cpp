#include "frmwuziqi.h"

#include "beep.h"
#include "dialogs.h"
#include "picturebox.h"
#include "units.h"
#include "wuziqicontrols.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

using gomoku::GameMode;

namespace {

QPointF at(gomoku::TwipsPoint p) { return QPointF(p.x, p.y); }

// A panel text of one or two counts, formatted again only when a count
// differs from the last call's: the panel refresh runs ten times a second
// and nearly always finds the same counts.
class CountText {
public:
    explicit CountText(QString pattern)
        : pattern_(std::move(pattern)), counts_(pattern_.contains(QStringLiteral("%2")) ? 2 : 1)
    {
    }

    const QString &operator()(int a, int b = 0)
    {
        if (text_.isNull() || a != a_ || b != b_) {
            a_ = a;
            b_ = b;
            text_ = counts_ == 2 ? pattern_.arg(a).arg(b) : pattern_.arg(a);
        }
        return text_;
    }

private:
    QString pattern_;
    int counts_;
    QString text_;
    int a_ = 0, b_ = 0;
};

} // namespace

// Stones go into the persistent image; the board then returns to drawing
// on the screen only, for the cursor ring.
void frmWuZiQi::placeStone(int row, int col, int16_t stone)
{
    platform::PictureBox *pic = ui->backpic;
    const QColor colour = stone == gomoku::Black ? QColor(Qt::black) : QColor(Qt::white);
    pic->setAutoRedraw(true);
    pic->setFillStyle(platform::FillStyle::Solid);
    pic->setFillColor(colour);
    pic->circle(at(game_.pointOf(row, col)), game_.chessrad, colour);
    pic->setFillStyle(platform::FillStyle::Transparent);
    pic->setFillColor(platform::toQColor(gomoku::Silver));
    pic->setAutoRedraw(false);
}

void frmWuZiQi::drawRing(int row, int col, bool shown)
{
    platform::PictureBox *pic = ui->backpic;
    pic->setFillStyle(platform::FillStyle::Transparent);
    const QColor colour = shown ? platform::toQColor(gomoku::Silver) : pic->backColor();
    pic->circle(at(game_.pointOf(row, col)), game_.chessrad, colour);
}

// Hides the ring and mends the four points where it crossed the grid lines.
void frmWuZiQi::eraseRing(int row, int col)
{
    platform::PictureBox *pic = ui->backpic;
    const gomoku::TwipsPoint p = game_.pointOf(row, col);
    const int r = game_.chessrad;
    pic->circle(at(p), r, pic->backColor());
    const QColor silver = platform::toQColor(gomoku::Silver);
    for (const gomoku::TwipsPoint q : {gomoku::TwipsPoint{p.x, p.y - r}, {p.x, p.y + r}, {p.x - r, p.y}, {p.x + r, p.y}})
        pic->pset(at(q), silver);
}

void frmWuZiQi::posTimeTick()
{
    if (!UserPlay)
        return;
    if (callpostimefirst || px != lastpx || py != lastpy) {
        lastpx = px;
        lastpy = py;
        const gomoku::PosXY p = game_.PointToPos(px, py);
        posx = p.x;
        posy = p.y;
        ui->Text3->setText(QString::number(posx));
        ui->Text4->setText(QString::number(posy));
    }
    blinkphase = -blinkphase;
    drawRing(posy, posx, blinkphase == 1);
    if (callpostimefirst) {
        callpostimefirst = false;
    } else {
        if (lastposx == posx && lastposy == posy)
            return;
        eraseRing(lastposy, lastposx);
    }
    lastposx = posx;
    lastposy = posy;
}

void frmWuZiQi::user2posTimeTick()
{
    if (GameModel == GameMode::Computer || !playuser2key)
        return;
    blinkphase = -blinkphase;
    drawRing(posy, posx, blinkphase == 1);
    if (calluser2postimefirst) {
        calluser2postimefirst = false;
    } else if (lastposx != posx || lastposy != posy) {
        eraseRing(lastposy, lastposx);
    }
    lastposx = posx;
    lastposy = posy;
    ui->Text4->setText(QString::number(posy));
    ui->Text3->setText(QString::number(posx));
}

void frmWuZiQi::sysrefreshtimeTick()
{
    // start() on a running timer would restart its interval, and the ring
    // would never blink.
    if (playuser2key && !ui->user2posTime->isActive())
        ui->user2posTime->start();
    else if (!playuser2key)
        ui->user2posTime->stop();

    static CountText steps(QStringLiteral("共下了%1步！"));
    static CountText allowance(QStringLiteral("共可以悔%1步棋。"));
    static CountText remaining(QStringLiteral("您还可悔%1步棋！"));
    static CountText computerMove(QStringLiteral("计算机上一步棋是(%1,%2)！"));
    ui->Label3->setText(steps(game_.totalstep));
    if (GameModel == GameMode::Computer) {
        const int left = game_.maytotalback - game_.havetotalback;
        ui->Label6->setText(allowance(game_.maytotalback));
        ui->Label7->setText(remaining(left));
        ui->Label9->setText(computerMove(game_.comlastx, game_.comlasty));
        ui->backchess->setEnabled(left > 0);
        return;
    }
    ui->Label6->setText(QStringLiteral("游戏者一用鼠标下子"));
    ui->Label7->setText(QStringLiteral("游戏者二用键盘←↑↓→,回车"));
    ui->Label8->clear();
    ui->Label8->hide();
    // Undo is unlimited between two players.
    game_.havetotalback = 0;
}

void frmWuZiQi::showTimeTick() { ui->Label15->setText(timeText()); }

// The system's long time format without its time zone, worked out once:
// the clock shows it every second.
QString frmWuZiQi::timeText() const
{
    static const QLocale locale = QLocale::system();
    static const QString format = [] {
        QString f = locale.timeFormat(QLocale::LongFormat);
        f.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
        return f.trimmed();
    }();
    return locale.toString(clock_(), format);
}

void frmWuZiQi::eraseStone(gomoku::TwipsPoint centre, int radius)
{
    platform::PictureBox *pic = ui->backpic;
    pic->setFillStyle(platform::FillStyle::Solid);
    pic->setFillColor(pic->backColor());
    pic->circle(at(centre), radius, pic->backColor());
    pic->setFillStyle(platform::FillStyle::Transparent);
    pic->setFillColor(platform::toQColor(gomoku::Silver));
}

void frmWuZiQi::drawLine(gomoku::TwipsPoint from, gomoku::TwipsPoint to, std::uint32_t colour)
{
    ui->backpic->line(at(from), at(to), platform::toQColor(colour));
}

void frmWuZiQi::setPoint(gomoku::TwipsPoint p, std::uint32_t colour)
{
    ui->backpic->pset(at(p), platform::toQColor(colour));
}

void frmWuZiQi::beep() { platform::beep(); }

void frmWuZiQi::showMessage(const QString &text, const QString &title)
{
    platform::msgBox(this, text, platform::MsgButtons::Ok, platform::MsgIcon::Question, title);
}
