// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmabout.h"

#include "abouttexts.h"
#include "placement.h"
#include "topmost.h"
#include "units.h"
#include "windowtitle.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <array>
#include <cmath>

namespace {

// The box fills the window but for a strip on the right.
constexpr platform::Place Text1Place{"", {0, 0, 6855, 3735}, {}, {}, about::TextName};
constexpr int WindowWidth = 6885;
constexpr int WindowHeight = 3735;

constexpr int SweepInterval = 300;

// The box breaks lines at a line feed alone.
QString forBox(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A black tile with a green "i" in a ring: the About window's own icon.
void paintIcon(QPixmap &pm, int size)
{
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 16.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 16));
    p.drawRoundedRect(QRectF(0, 0, size, size), 3 * u, 3 * u);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 255, 0), 1.2 * u));
    p.drawEllipse(QRectF(1.5 * u, 1.5 * u, 13 * u, 13 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    p.drawRect(QRectF(7 * u, 4 * u, 2 * u, 2 * u));
    p.drawRect(QRectF(7 * u, 7 * u, 2 * u, 5 * u));
}

QIcon aboutIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        paintIcon(pm, size);
        icon.addPixmap(pm);
    }
    return icon;
}

// The box draws everything within the bounds of what a paint event asks for;
// a repaint of two distant lines draws each line on its own instead.
class SweepBox final : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (event->region().rectCount() <= 1) {
            QTextEdit::paintEvent(event);
            return;
        }
        for (const QRect &area : event->region()) {
            QPaintEvent part(area);
            QTextEdit::paintEvent(&part);
        }
    }
};

} // namespace

QString frmAbout::designText()
{
    QString text;
    for (std::size_t i = 0; i < about::Lines.size(); ++i)
        text += QString::number(i) + platform::toQString(about::NumberEnd)
            + platform::toQString(about::Lines[i]) + QStringLiteral("\r\n");
    return text;
}

frmAbout::frmAbout(QWidget *mainWindow) : mainWindow_(mainWindow)
{
    // A fixed dialog frame without minimise or maximise button; a tool
    // window stays out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, platform::toQString(about::Caption));
    setWindowIcon(aboutIcon());
    setFixedSize(platform::px(WindowWidth), platform::px(WindowHeight));
    buildText1();
    connect(Text1, &QTextEdit::textChanged, this, &frmAbout::Text1_Change);

    Timer1 = new QTimer(this);
    Timer1->setInterval(SweepInterval);
    connect(Timer1, &QTimer::timeout, this, &frmAbout::tick);
}

// The box keeps its place, font and colours across loads; each load puts
// the design text back.
void frmAbout::buildText1()
{
    Text1 = platform::applyPlace(new SweepBox(this), Text1Place);
    Text1->setReadOnly(true);
    Text1->setAcceptRichText(false);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    Text1->setFont(font);
    Text1->setTabStopDistance(5 * Text1->fontMetrics().horizontalAdvance(u'0'));
    Text1->document()->setDocumentMargin(2);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = Text1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, platform::toQColor(0x00000000));
        pal.setColor(group, QPalette::Text, platform::toQColor(0x0000FF00));
        // The selection stays visible while the box lacks the focus.
        pal.setColor(group, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(group, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
    }
    Text1->setPalette(pal);
}

QString frmAbout::text1() const
{
    QString t = Text1->toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void frmAbout::formLoad()
{
    Timer1->stop();
    {
        // The design text is where the box starts, not a change to guard against.
        const QSignalBlocker quiet(Text1);
        showText(designText());
    }
    select(0, 0, text1());

    SetTopMost(mainWindow_, false);
    SetTopMost(this, true);
    SelPos = 0;
    Growing = true;
    Timer1->start();
    OrigText = text1();
}

void frmAbout::formUnload()
{
    Timer1->stop();
    SetTopMost(this, false);
    SetTopMost(mainWindow_, true);
}

// The CJK fonts that stand in for the design font have a tall line spacing;
// a line height close to the design font's, and at most the box's height
// over its lines (the eleven and the empty one after the last line break),
// keeps the whole text in view, so neither a scroll bar nor the selection
// ever moves it.
void frmAbout::showText(const QString &text)
{
    Text1->setPlainText(forBox(text));
    const int blocks = Text1->document()->blockCount();
    const int room = Text1->contentsRect().height() - 2 * int(Text1->document()->documentMargin());
    QTextBlockFormat lines;
    lines.setLineHeight(std::min<qreal>(std::ceil(QFontInfo(Text1->font()).pixelSize() * 1.15),
                                        blocks > 0 ? room / blocks : room),
                        QTextBlockFormat::FixedHeight);
    QTextCursor all(Text1->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
    // The sweep repaints a line or two every tick: keeping their shaped
    // glyphs spares shaping them again for every repaint.
    for (QTextBlock b = Text1->document()->begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
}
