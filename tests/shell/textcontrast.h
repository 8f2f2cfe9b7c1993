// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Reads the contrast of a text from the pixels its widget rendered: the
// area's commonest colour is the background, and the text is the colour
// that stands out from it most. A text drawn in its background's colour
// leaves nothing to stand out and reads as 1.
#include "units.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>
#include <optional>

struct TextArea {
    QString what;
    QRect rect; // in the window's coordinates
};

inline double textContrast(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    if (counts.empty())
        return 1;
    QRgb background = counts.begin()->first;
    for (const auto &[colour, n] : counts)
        if (n > counts[background])
            background = colour;
    // Antialiasing spreads a glyph over many shades; the third strongest
    // pixel is text, where a single stray one may be a frame's corner.
    std::vector<double> ratios;
    for (const auto &[colour, n] : counts)
        for (int i = 0; i < std::min(n, 3); ++i)
            ratios.push_back(platform::contrastRatio(QColor(background), QColor(colour)));
    std::sort(ratios.begin(), ratios.end(), std::greater<>());
    return ratios.size() >= 3 ? ratios[2] : 1.0;
}

// The areas of a window where its widgets draw texts, with the widget's name.
inline QList<TextArea> textAreas(QWidget *window)
{
    QList<TextArea> areas;
    const auto add = [&](QWidget *w, const QString &text, QRect local) {
        if (text.trimmed().isEmpty() || !w->isVisibleTo(window) || !w->isEnabled())
            return;
        local &= w->rect();
        if (local.isEmpty() || !w->visibleRegion().intersects(local))
            return;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        areas.append({name + QStringLiteral(" \"") + text.left(12) + u'"',
                      QRect(w->mapTo(window, local.topLeft()), local.size())});
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *l = qobject_cast<QLabel *>(w)) {
            add(l, l->text(), l->contentsRect());
        } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(c);
            add(c, c->text(), c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c));
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(r);
            add(r, r->text(), r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r));
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            add(b, b->text(), b->rect().adjusted(3, 3, -3, -3));
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            add(e, e->text(), e->rect().adjusted(3, 3, -3, -3));
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
            add(t, t->toPlainText(), t->viewport()->geometry().adjusted(2, 2, -2, -2));
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            add(rich, rich->toPlainText(), rich->viewport()->geometry().adjusted(2, 2, -2, -2));
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            add(box, box->currentText(), box->rect().adjusted(3, 3, -20, -3));
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                const QRect item = list->visualItemRect(list->item(i));
                if (list->viewport()->rect().contains(item))
                    add(list, list->item(i)->text(), item.translated(list->viewport()->pos()));
            }
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel;
            add(g, g->title(), g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g));
        }
    }
    return areas;
}
