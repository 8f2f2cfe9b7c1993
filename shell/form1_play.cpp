// The calculator's handlers: segments, wiring, polarity, patterns, the digit
// table, the copy to the clipboard and the blinking status line.
#include "form1.h"

#include "dialogs.h"
#include "glyphs.h"
#include "segmentlabel.h"
#include "topmost.h"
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
constexpr char16_t SegmentNames[] = u"abcdefgp";
const QString StatusIdle = QStringLiteral("数码管计算软件");
const QString StatusCopied = QStringLiteral("已经复制到剪贴板中!");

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
        QPalette pal = P[k]->palette();
        const QColor fill = platform::toQColor(lit ? Red : MenuTextColor);
        pal.setColor(QPalette::Window, fill);
        // The port line in the highlighted-text colour wherever that reads on
        // the bar; the bars' colours are the window's own.
        pal.setColor(QPalette::WindowText,
                     platform::readableOn(fill, platform::toQColor(HighlightTextColor)));
        P[k]->setPalette(pal);
        P[k]->setAutoFillBackground(true);
        P[k]->setText(QString::number(model_.line(k)));
        P[k]->setAccessibleName(QStringLiteral("%1%2段%3，口线P1%4")
                                    .arg(QChar(SegmentNames[k]))
                                    .arg(k)
                                    .arg(lit ? QStringLiteral("（亮）") : QString())
                                    .arg(model_.line(k)));
    }
}

void Form1::setText1(const QString &text)
{
    text1Content_ = text;
    // The text box shows the lines with the desktop's own line ends.
    Text1->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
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
    Label4->setText(StatusIdle);
    Label4->adjustSize();
    ShowCode();
}

void Form1::pMouseDown(int k, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    const QString prompt = QStringLiteral("格式:\r\n比如P10就输入0\r\nP11就输入1\r\n依此类推");
    const QString answer = platform::inputBox(this, prompt, QStringLiteral("输入IO口线号"));
    if (!model_.assignLine(k, answer))
        return;
    ShowCode();
}

void Form1::list1Click(int i)
{
    if (i < 0)
        return;
    checkOnly(List1, i);
    segcalc::SuJu(model_, i);
    model_.setCodeTitle(segcalc::digitListText(i));
    ShowCode();
}

void Form1::list2Click(int i)
{
    if (i < 0)
        return;
    checkOnly(List2, i);
    segcalc::ZiMu(model_, i);
    ShowCode();
}

void Form1::listClick(QListWidget *list, int i)
{
    if (list == List1)
        list1Click(i);
    else
        list2Click(i);
}

void Form1::check2Click()
{
    const bool on = Check2->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Yin, Yang, List1, List2})
        w->setEnabled(!on);
    if (!on)
        return;
    const QString table = segcalc::autoTable(model_);
    showSegments();
    setText1(table);
}

void Form1::text1Click()
{
    Text1->selectAll();
    QGuiApplication::clipboard()->setText(Text1->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    showCopied();
}

void Form1::showCopied()
{
    Label4->setText(StatusCopied);
    Label4->adjustSize();
    Timer1->setInterval(200);
}

void Form1::text1LostFocus()
{
    Label4->setText(StatusIdle);
    Label4->adjustSize();
    Timer1->setInterval(1000);
}

void Form1::timer1Timer()
{
    label4Red_ = !label4Red_;
    showStatusColour();
}

void Form1::showStatusColour()
{
    QPalette pal = Label4->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(label4Red_ ? Red : ButtonTextColor));
    Label4->setPalette(pal);
}

void Form1::check1Click()
{
    SetTopMost(this, Check1->isChecked());
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        text1Click();
    } else if (watched == Text1 && event->type() == QEvent::FocusOut) {
        focusRing_->setWidget(nullptr);
        text1LostFocus();
    } else if (watched == Text1 && event->type() == QEvent::FocusIn) {
        focusRing_->setWidget(Text1);
    } else if ((watched == List1 || watched == List2) && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Space on the current entry is a click on it.
        auto *list = static_cast<QListWidget *>(watched);
        listClick(list, list->currentRow());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
