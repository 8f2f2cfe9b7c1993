// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "libraryjob.h"

namespace dotmatrix {

LibraryJob::LibraryJob(std::u32string characters, TextStyle style, Layout layout, QObject *parent) : QObject(parent)
{
    // Signals emitted on the worker cross to this object's thread queued;
    // once the object is gone, nothing the worker posted is delivered.
    thread_ = std::thread([this, characters = std::move(characters), style, layout] {
        std::optional<Sheet> sheet = renderSheet(characters, style, layout, [this](std::size_t done, std::size_t total) {
            if (cancelled_)
                return false;
            emit progress(int(done), int(total));
            return true;
        });
        if (!cancelled_)
            emit finished(std::move(sheet));
        else
            emit finished(std::nullopt);
    });
}

LibraryJob::~LibraryJob()
{
    cancelled_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace dotmatrix
