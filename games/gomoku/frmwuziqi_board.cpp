// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmwuziqi.h"

#include "gomokutexts.h"
#include "picturebox.h"
#include "placement.h"
#include "units.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <array>

using gomoku::GameMode;
namespace T = gomoku::texts;
using platform::toQString;

namespace {

constexpr int StarPoints[] = {4, 10, 16};
constexpr int LabelWidth = 80;  // twips, one digit
constexpr int LabelHeight = 200;

QPointF at(gomoku::TwipsPoint p) { return QPointF(p.x, p.y); }

// Where a circle of radius r round an intersection crosses its grid lines.
std::array<gomoku::TwipsPoint, 4> crossings(gomoku::TwipsPoint p, int r)
{
    return {{{p.x, p.y - r}, {p.x, p.y + r}, {p.x - r, p.y}, {p.x + r, p.y}}};
}

} // namespace

void frmWuZiQi::drawGrid()
{
    platform::PictureBox *pic = ui.backpic;
    const QColor silver = platform::toQColor(gomoku::Silver);
    const int sw = geometry_.spacing();
    const int n = game_.size();
    for (int i = 1; i <= n; ++i) {
        pic->line(QPointF(2 * sw, (i + 1) * sw), QPointF((n + 1) * sw, (i + 1) * sw), silver);
        pic->line(QPointF((i + 1) * sw, 2 * sw), QPointF((i + 1) * sw, (n + 1) * sw), silver);
    }
    if (n != gomoku::MaxBoard)
        return;
    pic->setFillStyle(platform::FillStyle::Solid);
    for (const int row : StarPoints) {
        for (const int col : StarPoints) {
            const gomoku::TwipsPoint p = geometry_.pointOf(row, col);
            pic->circle(QPointF(p.x, p.y), sw / 8.0, silver);
        }
    }
    pic->setFillStyle(platform::FillStyle::Transparent);
}

void frmWuZiQi::placeLabels()
{
    platform::PictureBox *pic = ui.backpic;
    // Labels are children of the whole widget; the scale starts inside its border.
    const QPoint origin = pic->clientOrigin();
    const int sw = geometry_.spacing();
    const int offset = 80 + geometry_.stoneRadius();
    const auto place = [&](QLabel *l, int left, int top, int width) {
        l->setGeometry(platform::twipsRect(left, top, width, LabelHeight).translated(origin));
    };
    for (int i = 0; i < gomoku::LabelCount; ++i) {
        QLabel *hen = ui.henLabel1[std::size_t(i)];
        QLabel *lie = ui.lieLabel1[std::size_t(i)];
        if (i >= game_.size()) {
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
    place(ui.charLabelx, lieLeft - LabelWidth * 3 / 2, lieTop, LabelWidth);
    const int henLeft = (2 * sw - LabelWidth) - offset;
    const int henTop = 2 * sw - LabelHeight / 2;
    place(ui.charlabely, henLeft, henTop - LabelHeight, LabelWidth);
}

// Stones go into the persistent image; the board then returns to drawing
// on the screen only, for the cursor ring.
void frmWuZiQi::placeStone(const gomoku::Move &move)
{
    platform::PictureBox *pic = ui.backpic;
    const int row = move.pos.y;
    const int col = move.pos.x;
    const QColor colour = move.stone == gomoku::Black ? QColor(Qt::black) : QColor(Qt::white);
    pic->setAutoRedraw(true);
    pic->setFillStyle(platform::FillStyle::Solid);
    pic->setFillColor(colour);
    pic->circle(at(geometry_.pointOf(row, col)), geometry_.stoneRadius(), colour);
    pic->setFillStyle(platform::FillStyle::Transparent);
    pic->setFillColor(platform::toQColor(gomoku::Silver));
    pic->setAutoRedraw(false);
}

void frmWuZiQi::drawRing(int row, int col, bool shown)
{
    platform::PictureBox *pic = ui.backpic;
    pic->setFillStyle(platform::FillStyle::Transparent);
    const QColor colour = shown ? platform::toQColor(gomoku::Silver) : pic->backColor();
    pic->circle(at(geometry_.pointOf(row, col)), geometry_.stoneRadius(), colour);
}

// Hides the ring and mends the four points where it crossed the grid lines.
void frmWuZiQi::eraseRing(int row, int col)
{
    platform::PictureBox *pic = ui.backpic;
    const gomoku::TwipsPoint p = geometry_.pointOf(row, col);
    const int r = geometry_.stoneRadius();
    pic->circle(at(p), r, pic->backColor());
    const QColor silver = platform::toQColor(gomoku::Silver);
    for (const gomoku::TwipsPoint q : crossings(p, r))
        pic->pset(at(q), silver);
}

// The cursor to the intersection nearest the pointer, shown in the
// position boxes.
void frmWuZiQi::cursorToPointer()
{
    const gomoku::PosXY p = geometry_.posAt(px, py);
    posx = p.x;
    posy = p.y;
    ui.Text3->setText(QString::number(posx));
    ui.Text4->setText(QString::number(posy));
}

void frmWuZiQi::posTimeTick()
{
    if (!playerOneToMove())
        return;
    if (callpostimefirst || px != lastpx || py != lastpy) {
        lastpx = px;
        lastpy = py;
        cursorToPointer();
        showCursor();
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
    if (!playerTwoToMove())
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
    ui.Text4->setText(QString::number(posy));
    ui.Text3->setText(QString::number(posx));
}

// Mends the board under the points an undo emptied, in its persistent
// image: both stones erased, the last first, then the grid lines under
// them, then the lines' end points, which a line drawing leaves out.
void frmWuZiQi::mendFreed(const gomoku::TakeBack &undo)
{
    platform::PictureBox *pic = ui.backpic;
    const int r = geometry_.stoneRadius();
    const QColor silver = platform::toQColor(gomoku::Silver);
    std::array<gomoku::TwipsPoint, 2> points{};
    pic->setAutoRedraw(true);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = geometry_.pointOf(undo.freed[i]);
        pic->setFillStyle(platform::FillStyle::Solid);
        pic->setFillColor(pic->backColor());
        pic->circle(at(points[i]), r, pic->backColor());
        pic->setFillStyle(platform::FillStyle::Transparent);
        pic->setFillColor(silver);
    }
    for (const gomoku::TwipsPoint p : points) {
        pic->line(QPointF(p.x, p.y - r), QPointF(p.x, p.y + r), silver);
        pic->line(QPointF(p.x - r, p.y), QPointF(p.x + r, p.y), silver);
    }
    for (const gomoku::TwipsPoint p : points)
        for (const gomoku::TwipsPoint q : crossings(p, r))
            pic->pset(at(q), silver);
    pic->setAutoRedraw(false);
}

// What a screen reader says of the point under the cursor: its row, its
// column and what stands there.
void frmWuZiQi::showCursor()
{
    const int16_t stone = game_.stoneAt(posy, posx);
    const T::Text what = stone == gomoku::Black ? T::BlackStone : stone == gomoku::White ? T::WhiteStone : T::EmptyPoint;
    const QString description = toQString(T::PointName).arg(posy).arg(posx).arg(toQString(what));
    if (ui.backpic->accessibleDescription() == description)
        return;
    ui.backpic->setAccessibleDescription(description);
    QAccessibleEvent event(ui.backpic, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
