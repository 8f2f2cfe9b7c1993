// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The launcher's windows (the About window, the games, the tools) driven
// offscreen as a user drives them: keys, clicks and drags at any point of
// any control, menu commands, ticks of the running timers, and answers to
// every box they show, decided by the input. The windows are reached only
// through the launcher's table and Qt's events and objects. Nothing may
// crash or trip the sanitizers, and every picture box keeps an opaque image
// of its client size.
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "fuzzrandom.h"

#include "beep.h"
#include "clock.h"
#include "dialogs.h"
#include "launcher.h"
#include "picturebox.h"
#include "services.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

#include <cstdlib>
#include <memory>

using fuzz::FuzzInput;
using fuzz::require;

namespace {

constexpr int MaxSteps = 48;

// Answers each box from the input: any of its buttons, any text.
class FuzzDialogs final : public platform::DialogService {
public:
    FuzzInput *in = nullptr;

    platform::MsgResult message(QWidget *, const platform::MessageBoxRequest &r) override
    {
        using platform::MsgButtons;
        using platform::MsgResult;
        switch (r.buttons) {
        case MsgButtons::Ok: return MsgResult::Ok;
        case MsgButtons::OkCancel: return pick({MsgResult::Ok, MsgResult::Cancel});
        case MsgButtons::AbortRetryIgnore: return pick({MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore});
        case MsgButtons::YesNoCancel: return pick({MsgResult::Yes, MsgResult::No, MsgResult::Cancel});
        case MsgButtons::YesNo: return pick({MsgResult::Yes, MsgResult::No});
        case MsgButtons::RetryCancel: return pick({MsgResult::Retry, MsgResult::Cancel});
        }
        return MsgResult::Ok;
    }

    QString input(QWidget *, const platform::InputBoxRequest &r) override
    {
        if (in->flag())
            return r.defaultText;
        return in->text(u"0123456789 -+.abc玩家", 12);
    }

private:
    platform::MsgResult pick(std::initializer_list<platform::MsgResult> choices)
    {
        return choices.begin()[in->below(int(choices.size()))];
    }
};

// Popup menus and dialogs other than the program's boxes run their own
// loops; they close as soon as those start, so nothing waits for a user.
class CloseModalLoops final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *menu = qobject_cast<QMenu *>(watched))
                QTimer::singleShot(0, menu, &QMenu::close);
            else if (auto *dialog = qobject_cast<QDialog *>(watched))
                QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QApplication &application()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Best times and settings go to a scratch folder, not the user's.
        static char dir[] = "/tmp/fuzz_windows.XXXXXX";
        if (mkdtemp(dir))
            qputenv("XDG_CONFIG_HOME", dir);
        qInstallMessageHandler(quiet);
        static int argc = 1;
        static char name[] = "fuzz_windows";
        static char *argv[] = {name, nullptr};
        auto *a = new QApplication(argc, argv);
        a->installEventFilter(new CloseModalLoops);
        return a;
    }();
    return *app;
}

// The command number of one of the launcher's windows, chosen by the input.
int anyWindow(FuzzInput &in, const Launcher &launcher)
{
    QList<int> commands;
    for (const LauncherRow &row : launcher.rows())
        if (!row.isSeparator())
            commands << row.command;
    return commands[in.below(int(commands.size()))];
}

template <typename T>
T *anyOf(const QList<T *> &list, FuzzInput &in)
{
    return list.isEmpty() ? nullptr : list[in.below(int(list.size()))];
}

QList<QWidget *> visibleWidgets(QWidget *window)
{
    QList<QWidget *> out{window};
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible())
            out << w;
    return out;
}

void key(FuzzInput &in, QWidget *window)
{
    static constexpr int keys[] = {
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return,
        Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1,
        Qt::Key_F2, Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_A, Qt::Key_N, Qt::Key_P,
        Qt::Key_S, Qt::Key_X, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Minus};
    const int k = keys[in.below(int(std::size(keys)))];
    static constexpr Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                     Qt::ControlModifier, Qt::AltModifier};
    const Qt::KeyboardModifiers m = mods[in.below(5)];
    const QString text = k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde && m != Qt::ControlModifier
        ? QString(QChar(k)).toLower()
        : QString();
    QPointer<QWidget> target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, k, m, text);
    QCoreApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, k, m, text);
    QCoreApplication::sendEvent(target, &release);
}

void mouse(FuzzInput &in, QWidget *window)
{
    QPointer<QWidget> w = anyOf(visibleWidgets(window), in);
    if (!w)
        return;
    const auto at = [&] {
        return QPointF(in.below(w->width() + 8) - 4, in.below(w->height() + 8) - 4);
    };
    static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
    const Qt::MouseButton b = buttons[in.below(4)];
    const QPointF p = at();
    const auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
        if (!w)
            return;
        QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    switch (in.below(4)) {
    case 0: send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); break;
    case 1: // a drag
        send(QEvent::MouseButtonPress, p, b, b);
        send(QEvent::MouseMove, at(), Qt::NoButton, b);
        send(QEvent::MouseButtonRelease, at(), b, Qt::NoButton);
        break;
    case 2:
        send(QEvent::MouseButtonPress, p, b, b);
        send(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, p, b, b);
        send(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
        break;
    default:
        send(QEvent::MouseButtonPress, p, b, b);
        send(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
    }
}

void menuCommand(FuzzInput &in, QWidget *window)
{
    QList<QAction *> enabled;
    for (QAction *a : window->findChildren<QAction *>())
        if (a->isEnabled() && !a->menu())
            enabled << a;
    if (QAction *a = anyOf(enabled, in))
        a->trigger();
}

void timerTick(FuzzInput &in, QWidget *window)
{
    QList<QTimer *> running;
    for (QTimer *t : window->findChildren<QTimer *>())
        if (t->isActive())
            running << t;
    if (QTimer *t = anyOf(running, in)) {
        QTimerEvent tick(t->timerId());
        QCoreApplication::sendEvent(t, &tick);
    }
}

void checkPictureBoxes(QWidget *window)
{
    for (const platform::PictureBox *box : window->findChildren<platform::PictureBox *>()) {
        const QImage &img = box->image();
        require(img.size() == box->clientSize().expandedTo(QSize(1, 1)), "a picture box's image has its client size");
        require(img.format() == QImage::Format_RGB32, "a picture box's image stays RGB32");
    }
}

} // namespace

// Leaks inside system libraries that the program does not own, as in the
// sanitizer runs of the test suite.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    application();
    FuzzInput in(data, size);
    FuzzDialogs dialogs;
    dialogs.in = &in;
    fuzz::FuzzRandom random(in.hash());
    platform::Services services{platform::systemClock(), random, dialogs, platform::systemBell()};
    {
        Launcher launcher(services);
        const int command = anyWindow(in, launcher);
        launcher.open(command);
        platform::Form *const window = launcher.window(command);
        for (int n = 0; n < MaxSteps && !in.done(); ++n) {
            if (!window->isVisible()) {
                if (!in.flag())
                    break;
                window->showModeless();
            }
            switch (in.below(6)) {
            case 0: case 1: key(in, window); break;
            case 2: case 3: mouse(in, window); break;
            case 4: menuCommand(in, window); break;
            default: timerTick(in, window); break;
            }
            if (in.below(4) == 0)
                QCoreApplication::processEvents();
            checkPictureBoxes(window);
        }
        window->unload();
        launcher.clear();
    }
    // Deferred deletions and timers' single shots of this run end here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
