// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "beep.h"

#include <QApplication>

namespace platform {

namespace {

class SystemBell final : public BeepService {
public:
    void beep() override { QApplication::beep(); }
};

} // namespace

BeepService &systemBell()
{
    static SystemBell bell;
    return bell;
}

} // namespace platform
