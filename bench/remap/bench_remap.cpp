// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// How long the re-map dialog holds up its window: the longest the event loop
// goes without turning while a paste or a keystroke goes in and its results
// come out. The reported time of each case is that longest stall.
#include "remapdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// `size` characters of a C table: on one line, or one byte a line.
QString table(qsizetype size, bool lines)
{
    const QString item = lines ? QStringLiteral("0x3F,\n") : QStringLiteral("0x3F, ");
    QString text;
    text.reserve(size + item.size());
    while (text.size() < size)
        text += item;
    text.truncate(size);
    return text;
}

void key(QWidget *box, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &release);
}

// Runs `input`, then the event loop until the dialog shows the results of
// the input and has painted them; gives the longest gap between two turns
// of the loop, the input itself included.
double longestStall(RemapDialog &dialog, const std::function<void()> &input)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    const auto turn = [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    };
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, turn);
    probe.start();
    clock.start();
    input();
    turn();
    QElapsedTimer settled;
    while (!dialog.isSettled() || !settled.isValid() || settled.elapsed() < 60) {
        if (dialog.isSettled() && !settled.isValid())
            settled.start();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return double(worst) / 1e9;
}

struct Shown {
    QWidget owner;
    RemapDialog *dialog = new RemapDialog(&owner);
    Shown()
    {
        dialog->start(QStringLiteral("0x3F"), {});
        QApplication::processEvents();
    }
};

// A paste of range(0) characters (range(1): one byte a line) into the
// empty table; past the table limit the paste is refused.
void paste(benchmark::State &state)
{
    Shown shown;
    QGuiApplication::clipboard()->setText(table(state.range(0), state.range(1) != 0));
    for (auto _ : state) {
        shown.dialog->tableBox()->clear();
        shown.dialog->tableBox()->setFocus();
        longestStall(*shown.dialog, [] {});
        state.SetIterationTime(longestStall(*shown.dialog, [&] {
            key(shown.dialog->tableBox(), Qt::Key_V, Qt::ControlModifier);
        }));
    }
}
BENCHMARK(paste)
    ->ArgsProduct({{1024, 16384, remap::TableLimit, 1 << 20, 5 << 20, 50 << 20}, {0, 1}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// A digit typed at the end of a table one short of the limit.
void keystrokeAtTheLimit(benchmark::State &state)
{
    Shown shown;
    const QString text = table(remap::TableLimit - 1, state.range(0) != 0);
    for (auto _ : state) {
        shown.dialog->tableBox()->setPlainText(text);
        shown.dialog->tableBox()->moveCursor(QTextCursor::End);
        longestStall(*shown.dialog, [] {});
        state.SetIterationTime(longestStall(*shown.dialog, [&] {
            key(shown.dialog->tableBox(), Qt::Key_1, {}, QStringLiteral("1"));
        }));
    }
}
BENCHMARK(keystrokeAtTheLimit)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
