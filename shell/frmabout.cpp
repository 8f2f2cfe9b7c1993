#include "frmabout.h"

#include "dialogs.h"
#include "topmost.h"
#include "units.h"
#include "windowtitle.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char16_t *, 11> Lines = {
    u"Tovu仅仅取意我爱我要", u"编程序纯粹是为了好玩", u"方便他人，娱乐自己", u"只是数码管",
    u"添加了自动", u"添加了字符", u"添加了一些经典游戏", u"不准备加入网络功能",
    u"尽管网络如今不可少", u"我爱你，就像老鼠爱大米", u"不知道这样是不是跑马灯",
};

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

// The area of positions from..to of the box in the viewport's coordinates:
// the characters between them, or the caret's place where they are equal. A
// range over a line break takes its lines across the whole width: the
// selection marks the break, and a line that stops being the selection's
// last one gets its highlight down to the next line. A line's glyphs may
// reach beyond its fixed height, so its natural text height counts too.
QRegion positionsBetween(const QTextEdit *box, int from, int to)
{
    if (from > to)
        std::swap(from, to);
    QTextDocument *doc = box->document();
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const QPoint scrolled(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
    const int rightEdge = box->viewport()->width() + scrolled.x();
    const bool oneLine = [&] {
        const QTextBlock b = doc->findBlock(from);
        const QTextLayout *lines = b.layout();
        if (!lines || b != doc->findBlock(to))
            return false;
        return lines->lineForTextPosition(from - b.position()).lineNumber()
            == lines->lineForTextPosition(to - b.position()).lineNumber();
    }();
    QRegion area;
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        const QPointF origin = layout->blockBoundingRect(b).topLeft();
        const QTextLayout *lines = b.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int start = b.position() + line.textStart();
            const int end = start + line.textLength();
            if (to < start || from > end)
                continue;
            const qreal x0 = oneLine ? line.cursorToX(from - b.position()) : 0;
            const qreal x1 = oneLine ? line.cursorToX(to - b.position()) : rightEdge;
            // Just the rows that the line's highlight and glyphs reach: a
            // row more would reach a neighbouring line, which would then be
            // drawn again for nothing.
            const QRectF height = line.rect() | line.naturalTextRect();
            const QRectF r(QPointF(std::min(x0, x1) - 2, height.top()),
                           QPointF(std::max(x0, x1) + 3, height.bottom()));
            area |= r.translated(origin).toAlignedRect().translated(-scrolled);
        }
    }
    return area;
}

// What a change of the selection from was to now repaints: the characters
// that changed their state, and the caret's old and new places if it moved.
QRegion selectionChange(const QTextEdit *box, const QTextCursor &was, const QTextCursor &now)
{
    QRegion dirty;
    if (was.position() != now.position())
        dirty = positionsBetween(box, was.position(), was.position())
            | positionsBetween(box, now.position(), now.position());
    const int a0 = was.selectionStart(), a1 = now.selectionStart();
    const int b0 = was.selectionEnd(), b1 = now.selectionEnd();
    // An empty selection marks nothing, wherever its anchor is.
    if (a0 == b0 && a1 == b1)
        return dirty;
    if (a0 == b0)
        return dirty | positionsBetween(box, a1, b1);
    if (a1 == b1)
        return dirty | positionsBetween(box, a0, b0);
    if (a0 != a1)
        dirty |= positionsBetween(box, a0, a1);
    if (b0 != b1)
        dirty |= positionsBetween(box, b0, b1);
    return dirty;
}

} // namespace

QString frmAbout::designText()
{
    QString text;
    for (std::size_t i = 0; i < Lines.size(); ++i)
        text += QString::number(i) + QStringLiteral(".\t") + QString::fromUtf16(Lines[i])
            + QStringLiteral("\r\n");
    return text;
}

frmAbout::frmAbout(QWidget *mainWindow) : mainWindow_(mainWindow)
{
    // A fixed dialog frame without minimise or maximise button; a tool
    // window stays out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    platform::setPlainWindowTitle(this, QStringLiteral("关于我的应用程序"));
    setWindowIcon(aboutIcon());
    setFixedSize(platform::px(6885), platform::px(3735));

    Text1 = new SweepBox(this);
    Text1->setGeometry(platform::twipsRect(0, 0, 6855, 3735));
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
    Text1->setAccessibleName(QStringLiteral("关于"));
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
    connect(Text1, &QTextEdit::textChanged, this, &frmAbout::Text1_Change);

    Timer1 = new QTimer(this);
    Timer1->setInterval(SweepInterval);
    connect(Timer1, &QTimer::timeout, this, &frmAbout::tick);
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

void frmAbout::tick()
{
    const QString text = text1();
    const int L = int(text.size());
    if (Growing) {
        select(0, SelPos, text);
        if (SelPos < L) {
            ++SelPos;
        } else {
            Growing = false;
            SelPos = 0;
        }
    } else {
        select(SelPos, L - SelPos, text);
        if (SelPos < L) {
            ++SelPos;
        } else {
            Growing = true;
            SelPos = 0;
        }
    }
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

// The box keeps a line break as one position where the text has two
// characters (carriage return, line feed).
void frmAbout::select(int start, int length, const QString &text)
{
    selStart_ = start;
    selLength_ = length;
    auto position = [&text](int i) {
        i = std::clamp(i, 0, int(text.size()));
        return i - int(QStringView(text).first(i).count(u'\r'));
    };
    const QTextCursor was = Text1->textCursor();
    QTextCursor c = was;
    // Each move of the cursor works out its x on the line again; the growing
    // half of the sweep keeps its anchor.
    if (c.anchor() != position(start))
        c.setPosition(position(start));
    c.setPosition(position(start + length), QTextCursor::KeepAnchor);

    // The box repaints the whole of both selections whenever the anchor
    // moves, which the shrinking half of the sweep does every tick, though
    // only one character changes. Its own repaints are held back while it
    // takes the new cursor, and just the changed lines are repainted; a
    // scroll on the way repaints everything.
    QWidget *view = Text1->viewport();
    const bool held = view->testAttribute(Qt::WA_UpdatesDisabled);
    const QPoint scroll(Text1->horizontalScrollBar()->value(), Text1->verticalScrollBar()->value());
    view->setAttribute(Qt::WA_UpdatesDisabled, true);
    Text1->setTextCursor(c);
    view->setAttribute(Qt::WA_UpdatesDisabled, held);
    if (scroll != QPoint(Text1->horizontalScrollBar()->value(), Text1->verticalScrollBar()->value()))
        view->update();
    else
        view->update(selectionChange(Text1, was, Text1->textCursor()));
}

void frmAbout::Text1_Change()
{
    // Restoring the text changes it again; that second change finds the
    // original text and has nothing to guard.
    if (text1() == OrigText)
        return;
    showText(OrigText);
    platform::msgBox(this, QStringLiteral("呵呵，你想改变内容？\r\n一个字：没门，嘿嘿！"),
                     platform::MsgButtons::Ok, platform::MsgIcon::Question, QString());
}
