// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The game's commands: new game, submit, keypad, key filter, levels, boxes.
#include "frmcaishuzi.h"

#include "dialogs.h"
#include "guesstexts.h"
#include "numbers.h"
#include "pegshape.h"
#include "placement.h"
#include "services.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using guess::GuessGame;
using guess::GuessLevel;
using guess::GuessOutcome;

namespace {

const QColor PegRed(255, 0, 0);
const QColor PegBlue(0, 0, 255);
const QColor PegYellow(255, 255, 0);

// A peg's colour and what it means, for a screen reader.
struct PegLook {
    const QColor &colour;
    std::u16string_view meaning;
};

PegLook look(frmCaiShuZi::Peg peg)
{
    static const QColor PegWhite(Qt::white);
    switch (peg) {
    case frmCaiShuZi::Peg::RightPlace: return {PegRed, guess::PegRightPlace};
    case frmCaiShuZi::Peg::WrongPlace: return {PegBlue, guess::PegWrongPlace};
    case frmCaiShuZi::Peg::Solved: return {PegYellow, guess::PegSolved};
    case frmCaiShuZi::Peg::Unlit: break;
    }
    return {PegWhite, guess::PegUnlit};
}

using platform::toQString;

QString closingMessage(int steps)
{
    const guess::ClosingBand *band = &guess::ClosingBands.back();
    for (const auto &b : guess::ClosingBands) {
        if (steps <= b.upToSteps) {
            band = &b;
            break;
        }
    }
    return toQString(band->first) + platform::decimal(steps) + toQString(band->second);
}

void okBox(platform::DialogService &dialogs, QWidget *parent, const QString &text)
{
    dialogs.message(parent, {text, toQString(guess::BoxTitle), platform::MsgButtons::Ok, platform::MsgIcon::None});
}

// A character typed into the entry, as opposed to focus keys and shortcuts,
// which the entry handles as usual.
bool isTypedCharacter(const QKeyEvent *e)
{
    if (e->text().isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return false;
    default: return true;
    }
}

} // namespace

void frmCaiShuZi::newGame()
{
    game_->newGame();
    ui.Text1->setText(GuessGame::Prompt.toString());
    for (int k = 0; k < int(ui.Shape1.size()); ++k)
        setPeg(k, Peg::Unlit);
    for (QLineEdit *row : ui.Text2)
        row->clear();
    ui.Text3->setText(game_->secret());
    ui.Text1->setFocus();
}

void frmCaiShuZi::submit()
{
    const QString text = ui.Text1->text();
    const GuessOutcome out = game_->submitGuess(text);
    switch (out.kind) {
    case GuessOutcome::Kind::NoGuess:
        ui.Text1->setFocus();
        break;
    case GuessOutcome::Kind::LastStepMiss:
        break;
    case GuessOutcome::Kind::Scored:
        paintRow(out.row, out.score.red, out.score.blue);
        ui.Text2[out.row]->setText(text);
        ui.Text1->clear();
        ui.Text1->setFocus();
        break;
    case GuessOutcome::Kind::Solved:
        ui.Text2[out.row]->setText(text);
        for (int k = 0; k < guess::PegsPerRow; ++k)
            setPeg(guess::PegsPerRow * out.row + k, Peg::Solved);
        ui.Label3->setText(platform::decimal(out.steps));
        okBox(services_.dialogs, this, closingMessage(out.steps));
        break;
    }
}

// Pegs after the red and blue ones keep their colour.
void frmCaiShuZi::paintRow(int row, int red, int blue)
{
    for (int k = 0; k < red + blue; ++k)
        setPeg(guess::PegsPerRow * row + k, k < red ? Peg::RightPlace : Peg::WrongPlace);
}

void frmCaiShuZi::setPeg(int index, Peg peg)
{
    const PegLook l = look(peg);
    ui.Shape1[index]->setFillColor(l.colour);
    ui.Shape1[index]->setAccessibleDescription(toQString(l.meaning));
}

void frmCaiShuZi::digitButton(int index)
{
    const QString caption = ui.Command3[index]->text();
    const QString text = ui.Text1->text();
    if (text.isEmpty() || text == GuessGame::Prompt) {
        ui.Text1->setText(caption);
    } else {
        // Working on the number drops a leading zero that the keyboard gave.
        const double v = platform::leadingValue(text);
        if (v > 0 && v < 1000)
            ui.Text1->setText(QString::number(v * 10 + platform::leadingValue(caption), 'g', 15));
    }
    ui.Text1->setFocus();
    ui.Text1->end(false);
    if (ui.Text1->text().size() == 4)
        ui.Command2->setFocus();
}

void frmCaiShuZi::showAnswer()
{
    okBox(services_.dialogs, this, game_->secret());
}

void frmCaiShuZi::help()
{
    okBox(services_.dialogs, this, toQString(guess::HelpText));
}

void frmCaiShuZi::showLevel(GuessLevel level)
{
    Basic->setChecked(level == GuessLevel::Basic);
    Expert->setChecked(level == GuessLevel::Expert);
    const QSignalBlocker block1(ui.Option1);
    const QSignalBlocker block2(ui.Option2);
    ui.Option1->setChecked(level == GuessLevel::Basic);
    ui.Option2->setChecked(level == GuessLevel::Expert);
    game_->setLevel(level);
}

void frmCaiShuZi::chooseBasic()
{
    showLevel(GuessLevel::Basic);
}

void frmCaiShuZi::chooseExpert()
{
    showLevel(GuessLevel::Expert);
    newGame();
}

void frmCaiShuZi::clearPrompt()
{
    if (ui.Text1->text() == GuessGame::Prompt)
        ui.Text1->clear();
}

bool frmCaiShuZi::filterKey(QKeyEvent *event)
{
    if (!isTypedCharacter(event))
        return false;
    clearPrompt();
    const bool backspace = event->key() == Qt::Key_Backspace;
    const QChar c = event->text().front();
    if (!backspace && !(c >= u'0' && c <= u'9'))
        return true;
    if (ui.Text1->text().size() == 3 && !backspace) {
        // The fourth digit still lands in the entry; Enter or space on 确定 submits.
        ui.Text1->insert(event->text());
        ui.Command2->setFocus();
        return true;
    }
    return false;
}
