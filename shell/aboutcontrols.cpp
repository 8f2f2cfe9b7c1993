// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "aboutcontrols.h"

#include "abouttexts.h"
#include "placement.h"
#include "units.h"

#include <QPaintEvent>
#include <QTextEdit>

namespace about {

namespace {

// The box fills the window but for a strip on the right.
constexpr platform::Place Text1Place{"", {0, 0, 6855, 3735}, {}, {}, TextName};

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

void AboutControls::build(QWidget *form)
{
    Text1 = platform::applyPlace(new SweepBox(form), Text1Place);
    root = Text1;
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
        pal.setColor(group, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    }
    Text1->setPalette(pal);
}

} // namespace about
