// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Plays the five-in-a-row window as a user does: the mouse over a point, the
// cursor timer's tick that follows it, a click; arrow keys and Enter.
#include "frmwuziqi.h"
#include "picturebox.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "services.h"
#include "units.h"

#include <QAction>
#include <QLabel>
#include <QtTest>
#include <optional>

// The window's services as a test scripts them: boxes answered from a
// script, a clock that reads 09:05:07, counted beeps.
struct ScriptedServices {
    ScriptedDialogs dialogs;
    ScriptedClock clock{QTime(9, 5, 7)};
    ScriptedRandom random{0.5};
    RecordingBeeps beeps;
    platform::Services services{clock, random, dialogs, beeps};
};

struct WindowDriver {
    frmWuZiQi &w;

    platform::PictureBox *pic() const { return w.findChild<platform::PictureBox *>(QStringLiteral("backpic")); }
    QLabel *label(const char *name) const { return w.findChild<QLabel *>(QString::fromLatin1(name)); }
    QString text(const char *name) const { return label(name)->text(); }
    QAction *action(const char *name) const { return w.findChild<QAction *>(QString::fromLatin1(name)); }

    // Widget pixel of a point of the board's scale (twips).
    QPoint pixelOfTwips(int x, int y) const
    {
        const QPoint origin((pic()->width() - pic()->clientSize().width()) / 2,
                            (pic()->height() - pic()->clientSize().height()) / 2);
        return origin + QPoint(platform::px(x), platform::px(y));
    }
    QPoint pixelOf(int row, int col) const
    {
        const gomoku::TwipsPoint p = w.geometry().pointOf(row, col);
        return pixelOfTwips(p.x, p.y);
    }
    // The colour of the persistent image at an intersection.
    QColor stoneAt(int row, int col) const
    {
        const gomoku::TwipsPoint p = w.geometry().pointOf(row, col);
        return pic()->image().pixelColor(platform::px(p.x), platform::px(p.y));
    }

    void hover(int row, int col)
    {
        // The pointer may already stand on that spot of the screen, from a
        // window of an earlier test; a move that moves nothing is no event.
        QTest::mouseMove(pic(), QPoint(1, 1));
        QTest::mouseMove(pic(), pixelOf(row, col));
        w.posTimeTick();
    }
    void click(int row, int col) { press(pixelOf(row, col), row, col); }
    // A left click where the mouse already is.
    void clickHere(int row, int col) { press(pixelOf(row, col), std::nullopt, std::nullopt); }
    void keys(std::initializer_list<Qt::Key> ks)
    {
        for (Qt::Key k : ks)
            QTest::keyClick(pic(), k);
    }
    void trigger(const char *name) { action(name)->trigger(); }

private:
    void press(QPoint p, std::optional<int> row, std::optional<int> col)
    {
        if (row && col)
            hover(*row, *col);
        // Tests click faster than any user: a right click in between keeps
        // two left clicks on one point from making a double click, whose
        // second press the board ignores.
        QTest::mouseClick(pic(), Qt::RightButton, {}, QPoint(0, 0));
        QTest::mouseClick(pic(), Qt::LeftButton, {}, p);
    }
};
