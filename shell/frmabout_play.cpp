// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The sweep of the selection over the text, and the guard on the text.
#include "frmabout.h"

#include "abouttexts.h"
#include "dialogs.h"
#include "placement.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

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
    const QTextCursor was = ui.Text1->textCursor();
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
    QWidget *view = ui.Text1->viewport();
    const bool held = view->testAttribute(Qt::WA_UpdatesDisabled);
    const QPoint scroll(ui.Text1->horizontalScrollBar()->value(), ui.Text1->verticalScrollBar()->value());
    view->setAttribute(Qt::WA_UpdatesDisabled, true);
    ui.Text1->setTextCursor(c);
    view->setAttribute(Qt::WA_UpdatesDisabled, held);
    if (scroll != QPoint(ui.Text1->horizontalScrollBar()->value(), ui.Text1->verticalScrollBar()->value()))
        view->update();
    else
        view->update(selectionChange(ui.Text1, was, ui.Text1->textCursor()));
}

void frmAbout::Text1_Change()
{
    // Restoring the text changes it again; that second change finds the
    // original text and has nothing to guard.
    if (text1() == OrigText)
        return;
    showText(OrigText);
    services_.dialogs.message(this, {platform::toQString(about::NoChanges), QString(), platform::MsgButtons::Ok,
                                     platform::MsgIcon::Question});
}
