// The game's commands: new game, submit, keypad, key filter, levels, boxes.
#include "frmcaishuzi.h"

#include "dialogs.h"
#include "guesstexts.h"
#include "numbers.h"
#include "pegshape.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const QColor PegRed(255, 0, 0);
const QColor PegBlue(0, 0, 255);
const QColor PegYellow(255, 255, 0);

QString closingMessage(int steps)
{
    const guesstexts::ClosingBand *band = &guesstexts::ClosingBands.back();
    for (const auto &b : guesstexts::ClosingBands) {
        if (steps <= b.upToSteps) {
            band = &b;
            break;
        }
    }
    return band->first.toString() + platform::decimal(steps) + band->second.toString();
}

void okBox(QWidget *parent, const QString &text)
{
    platform::msgBox(parent, text, platform::MsgButtons::Ok, platform::MsgIcon::None,
                     guesstexts::BoxTitle.toString());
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
    game_->NewGame();
    Text1->setText(GuessGame::Prompt.toString());
    for (PegShape *peg : Shape1)
        peg->setFillColor(Qt::white);
    for (QLineEdit *row : Text2)
        row->clear();
    Text3->setText(game_->Secret());
    Text1->setFocus();
}

void frmCaiShuZi::submit()
{
    const QString text = Text1->text();
    const GuessOutcome out = game_->SubmitGuess(text);
    switch (out.kind) {
    case GuessOutcome::Kind::NoGuess:
        Text1->setFocus();
        break;
    case GuessOutcome::Kind::LastStepMiss:
        break;
    case GuessOutcome::Kind::Scored:
        paintRow(out.row, out.score.Red, out.score.Blue);
        Text2[out.row]->setText(text);
        Text1->clear();
        Text1->setFocus();
        break;
    case GuessOutcome::Kind::Solved:
        Text2[out.row]->setText(text);
        for (int k = 0; k < 4; ++k)
            Shape1[4 * out.row + k]->setFillColor(PegYellow);
        Label3->setText(platform::decimal(out.steps));
        okBox(this, closingMessage(out.steps));
        break;
    }
}

// Pegs after the red and blue ones keep their colour.
void frmCaiShuZi::paintRow(int row, int red, int blue)
{
    for (int k = 0; k < red + blue; ++k)
        Shape1[4 * row + k]->setFillColor(k < red ? PegRed : PegBlue);
}

void frmCaiShuZi::digitButton(int index)
{
    const QString caption = Command3[index]->text();
    const QString text = Text1->text();
    if (text.isEmpty() || text == GuessGame::Prompt) {
        Text1->setText(caption);
    } else {
        // Working on the number drops a leading zero that the keyboard gave.
        const double v = platform::leadingValue(text);
        if (v > 0 && v < 1000)
            Text1->setText(QString::number(v * 10 + platform::leadingValue(caption), 'g', 15));
    }
    Text1->setFocus();
    Text1->end(false);
    if (Text1->text().size() == 4)
        Command2->setFocus();
}

void frmCaiShuZi::showAnswer()
{
    okBox(this, game_->Secret());
}

void frmCaiShuZi::help()
{
    okBox(this, guesstexts::HelpText.toString());
}

void frmCaiShuZi::showLevel(GuessLevel level)
{
    Basic->setChecked(level == GuessLevel::Basic);
    Expert->setChecked(level == GuessLevel::Expert);
    const QSignalBlocker block1(Option1);
    const QSignalBlocker block2(Option2);
    Option1->setChecked(level == GuessLevel::Basic);
    Option2->setChecked(level == GuessLevel::Expert);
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
    if (Text1->text() == GuessGame::Prompt)
        Text1->clear();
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
    if (Text1->text().size() == 3 && !backspace) {
        // The fourth digit still lands in the entry; Enter or space on 确定 submits.
        Text1->insert(event->text());
        Command2->setFocus();
        return true;
    }
    return false;
}
