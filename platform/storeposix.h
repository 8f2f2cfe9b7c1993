// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What the parts of the store's file handling share: an owned descriptor,
// the faults a test installs, and the problem that an errno means.
#include "storefile.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>
#include <utility>

namespace platform::store {

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(Fd &&other) noexcept : fd_(other.release()) {}
    Fd &operator=(Fd &&other) noexcept
    {
        Fd(std::move(other)).swap(*this);
        return *this;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void swap(Fd &other) noexcept { std::swap(fd_, other.fd_); }

private:
    int fd_ = -1;
};

// False with errno set when the installed faults make the step fail.
bool stepRuns(StoreStep step);

StoreProblem writeProblem(int error);

inline QByteArray native(const QString &path) { return QFile::encodeName(path); }

} // namespace platform::store
