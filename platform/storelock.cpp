// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "storeposix.h"

#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <thread>

namespace platform {

namespace {

using store::native;

// Waits this long for another program that is writing the same store; a
// write takes milliseconds, so a longer hold means something is wrong.
constexpr auto LockWait = std::chrono::milliseconds(500);
// After the wait, the timer repeats at this interval in case its first
// signal came between two calls of the wait.
constexpr auto Reminder = std::chrono::milliseconds(10);

int waitSignal() { return SIGRTMAX - 1; }

void ignoreSignal(int) {}

// The signal that ends a blocked wait, installed without SA_RESTART so the
// wait returns EINTR. False when another part of the program handles it.
bool signalReady()
{
    static const bool ready = [] {
        struct sigaction old {};
        if (::sigaction(waitSignal(), nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0
            || old.sa_handler != SIG_DFL)
            return false;
        struct sigaction action {};
        action.sa_handler = ignoreSignal;
        sigemptyset(&action.sa_mask);
        return ::sigaction(waitSignal(), &action, nullptr) == 0;
    }();
    return ready;
}

timespec toTimespec(std::chrono::nanoseconds t)
{
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(t);
    return {time_t(s.count()), long((t - s).count())};
}

// A timer that signals this thread (no thread of its own) when the wait is
// over, with the signal unblocked here while it lasts.
class WaitTimer {
public:
    WaitTimer()
    {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, waitSignal());
        ::pthread_sigmask(SIG_UNBLOCK, &set, &oldMask_);
        sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = waitSignal();
        event._sigev_un._tid = ::gettid();
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0)
            return;
        armed_ = true;
        const itimerspec when{toTimespec(Reminder), toTimespec(LockWait)};
        if (::timer_settime(timer_, 0, &when, nullptr) != 0)
            disarm();
    }
    ~WaitTimer()
    {
        disarm();
        ::pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    }
    WaitTimer(const WaitTimer &) = delete;
    WaitTimer &operator=(const WaitTimer &) = delete;
    bool armed() const { return armed_; }

private:
    void disarm()
    {
        if (std::exchange(armed_, false))
            ::timer_delete(timer_);
    }
    timer_t timer_ {};
    sigset_t oldMask_ {};
    bool armed_ = false;
};

// A blocking flock, so the kernel hands the lock over as soon as it is
// free (polling would starve behind a program that saves often), ended by
// the timer's signal.
bool blockingWait(int fd)
{
    const WaitTimer timer;
    if (!timer.armed())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR || std::chrono::steady_clock::now() >= deadline)
            return false;
    return true;
}

// Where the signal is taken: tries again every few milliseconds.
bool pollingWait(int fd)
{
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace

StoreLock::StoreLock(const QString &storePath)
{
    if (!store::stepRuns(StoreStep::Lock)) {
        problem_ = errno == EWOULDBLOCK ? StoreProblem::Locked : store::writeProblem(errno);
        return;
    }
    // The lock is on the store's folder, which exists for as long as the
    // store does: no lock file to leave behind, none that a crash can strand.
    store::Fd fd(::open(native(QFileInfo(storePath).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        problem_ = StoreProblem::Unwritable;
        return;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            problem_ = StoreProblem::Unwritable;
            return;
        }
        if (!(signalReady() ? blockingWait(fd.get()) : pollingWait(fd.get()))) {
            problem_ = StoreProblem::Locked;
            return;
        }
    }
    fd_ = fd.release();
}

StoreLock::~StoreLock()
{
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

} // namespace platform
