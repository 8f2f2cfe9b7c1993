// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "services.h"

namespace platform {

Services &systemServices()
{
    static Services services{clock(), defaultRandom(), dialogs(), beeps()};
    return services;
}

} // namespace platform
