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

SystemBell bell;
BeepService *installed = nullptr;

} // namespace

BeepService &beeps() { return installed ? *installed : bell; }

void setBeepService(BeepService *service) { installed = service; }

void beep() { beeps().beep(); }

} // namespace platform
