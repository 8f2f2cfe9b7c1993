// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmabout.h"

#include "aboutcontrols.h"
#include "abouttexts.h"
#include "escape.h"
#include "placement.h"
#include "topmost.h"
#include "units.h"
#include "windowtitle.h"

#include <QFontInfo>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <array>
#include <cmath>

namespace {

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

} // namespace

QString frmAbout::designText()
{
    QString text;
    for (std::size_t i = 0; i < about::Lines.size(); ++i)
        text += QString::number(i) + platform::toQString(about::NumberEnd)
            + platform::toQString(about::Lines[i]) + QStringLiteral("\r\n");
    return text;
}

frmAbout::frmAbout(platform::Services &services, QWidget *parent) : platform::Form(parent), services_(services)
{
    // A fixed dialog frame without minimise or maximise button; a tool
    // window stays out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, platform::toQString(about::Caption));
    setWindowIcon(aboutIcon());
    setFixedSize(platform::px(about::WindowWidth), platform::px(about::WindowHeight));
    ui.build(this);
    platform::closeOnEscape(this);
    connect(ui.Text1, &QTextEdit::textChanged, this, &frmAbout::Text1_Change);

    Timer1 = new QTimer(this);
    Timer1->setInterval(SweepInterval);
    connect(Timer1, &QTimer::timeout, this, &frmAbout::tick);
}

QString frmAbout::text1() const
{
    QString t = ui.Text1->toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void frmAbout::formLoad()
{
    Timer1->stop();
    {
        // The design text is where the box starts, not a change to guard against.
        const QSignalBlocker quiet(ui.Text1);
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
    ui.Text1->setPlainText(forBox(text));
    const int blocks = ui.Text1->document()->blockCount();
    const int room = ui.Text1->contentsRect().height() - 2 * int(ui.Text1->document()->documentMargin());
    QTextBlockFormat lines;
    lines.setLineHeight(std::min<qreal>(std::ceil(QFontInfo(ui.Text1->font()).pixelSize() * 1.15),
                                        blocks > 0 ? room / blocks : room),
                        QTextBlockFormat::FixedHeight);
    QTextCursor all(ui.Text1->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
    // The sweep repaints a line or two every tick: keeping their shaped
    // glyphs spares shaping them again for every repaint.
    for (QTextBlock b = ui.Text1->document()->begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
}
