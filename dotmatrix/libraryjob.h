// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A font library rendered on a thread of its own, so that the window stays
// responsive; what it reports arrives on the window's thread.
#include "library.h"

#include <QObject>

#include <atomic>
#include <thread>

namespace dotmatrix {

class LibraryJob : public QObject {
    Q_OBJECT
public:
    LibraryJob(std::u32string characters, TextStyle style, Layout layout, QObject *parent = nullptr);
    // Cancels the work and waits for the thread.
    ~LibraryJob() override;

    void cancel() { cancelled_ = true; }

signals:
    void progress(int done, int total);
    // The sheet, or nothing when the work was cancelled.
    void finished(std::optional<dotmatrix::Sheet> sheet);

private:
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

} // namespace dotmatrix
