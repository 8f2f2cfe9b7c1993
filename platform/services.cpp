// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "services.h"

namespace platform {

Services &systemServices()
{
    static SystemRandom random(systemClock());
    static Services services{systemClock(), random, realDialogs(), systemBell()};
    return services;
}

} // namespace platform
