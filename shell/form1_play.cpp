// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The calculator's handlers: segments, wiring, polarity, patterns, the digit
// table, the copy to the clipboard and the blinking status line.
#include "form1.h"

#include "dialogs.h"
#include "form1texts.h"
#include "glyphs.h"
#include "segmentlabel.h"
#include "topmost.h"
#include "placement.h"
#include "units.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t MenuTextColor = 0x80000007;
constexpr std::uint32_t ButtonTextColor = 0x80000012;
constexpr std::uint32_t HighlightTextColor = 0x8000000E;

using namespace form1;
using platform::toQString;

// An unlit bar takes the menu text's colour, black in the design. Where a
// palette makes that lighter than the lit red (dark and high-contrast
// themes), the digit would read inverted: there an unlit bar is black.
QColor unlitFill()
{
    const QColor menuText = platform::toQColor(MenuTextColor);
    const QColor black(0, 0, 0);
    const QColor lit = platform::toQColor(Red);
    return platform::contrastRatio(menuText, black) < platform::contrastRatio(lit, black) ? menuText : black;
}

void checkOnly(QListWidget *list, int i)
{
    for (int j = 0; j < list->count(); ++j)
        list->item(j)->setCheckState(j == i ? Qt::Checked : Qt::Unchecked);
}
} // namespace

void Form1::showSegments()
{
    for (int k = 0; k < segcalc::SegmentCount; ++k) {
        const bool lit = model_.isLit(k);
        QPalette pal = ui.P[k]->palette();
        const QColor fill = lit ? platform::toQColor(Red) : unlitFill();
        pal.setColor(QPalette::Window, fill);
        // The port line in the highlighted-text colour wherever that reads on
        // the bar; the bars' colours are the window's own.
        pal.setColor(QPalette::WindowText,
                     platform::readableOn(fill, platform::toQColor(HighlightTextColor)));
        ui.P[k]->setPalette(pal);
        ui.P[k]->setAutoFillBackground(true);
        ui.P[k]->setText(QString::number(model_.line(k)));
        ui.P[k]->setAccessibleName(toQString(SegmentNamePattern)
                                       .arg(QChar(SegmentLetters[k]))
                                       .arg(k)
                                       .arg(lit ? toQString(SegmentLitMark) : QString())
                                       .arg(model_.line(k)));
    }
}

void Form1::setText1(const QString &text)
{
    text1Content_ = text;
    // The text box shows the lines with the desktop's own line ends.
    ui.Text1->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void Form1::ShowCode()
{
    showSegments();
    setText1(model_.codeText());
}

void Form1::pClick(int k)
{
    model_.toggle(k);
    Timer1->setInterval(500);
    ui.Label4->setText(toQString(StatusIdle));
    ui.Label4->adjustSize();
    ShowCode();
}

void Form1::pMouseDown(int k, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    const QString answer = services_.dialogs.input(this, {toQString(LinePrompt), toQString(LineTitle), {}});
    if (!model_.assignLine(k, answer))
        return;
    ShowCode();
}

void Form1::list1Click(int i)
{
    if (i < 0)
        return;
    checkOnly(ui.List1, i);
    segcalc::SuJu(model_, i);
    model_.setCodeTitle(segcalc::digitListText(i));
    ShowCode();
}

void Form1::list2Click(int i)
{
    if (i < 0)
        return;
    checkOnly(ui.List2, i);
    segcalc::ZiMu(model_, i);
    ShowCode();
}

void Form1::listClick(QListWidget *list, int i)
{
    if (list == ui.List1)
        list1Click(i);
    else
        list2Click(i);
}

void Form1::check2Click()
{
    const bool on = ui.Check2->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui.Yin, ui.Yang, ui.List1, ui.List2})
        w->setEnabled(!on);
    if (!on)
        return;
    const QString table = segcalc::autoTable(model_);
    showSegments();
    setText1(table);
}

void Form1::text1Click()
{
    ui.Text1->selectAll();
    QGuiApplication::clipboard()->setText(ui.Text1->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    showCopied();
}

void Form1::showCopied()
{
    ui.Label4->setText(toQString(StatusCopied));
    ui.Label4->adjustSize();
    Timer1->setInterval(200);
}

void Form1::text1LostFocus()
{
    ui.Label4->setText(toQString(StatusIdle));
    ui.Label4->adjustSize();
    Timer1->setInterval(1000);
}

void Form1::timer1Timer()
{
    label4Red_ = !label4Red_;
    showStatusColour();
}

void Form1::showStatusColour()
{
    QPalette pal = ui.Label4->palette();
    // The red is lightened on a dark window, so the line stays readable.
    const QColor red = platform::lightenedOnDark(pal.color(QPalette::Window), platform::toQColor(Red));
    pal.setColor(QPalette::WindowText, label4Red_ ? red : platform::toQColor(ButtonTextColor));
    ui.Label4->setPalette(pal);
}

void Form1::check1Click()
{
    SetTopMost(this, ui.Check1->isChecked());
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.Text1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        text1Click();
    } else if (watched == ui.Text1 && event->type() == QEvent::FocusOut) {
        focusRing_->setWidget(nullptr);
        text1LostFocus();
    } else if (watched == ui.Text1 && event->type() == QEvent::FocusIn) {
        focusRing_->setWidget(ui.Text1);
    } else if ((watched == ui.List1 || watched == ui.List2) && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Space on the current entry is a click on it.
        auto *list = static_cast<QListWidget *>(watched);
        listClick(list, list->currentRow());
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}
