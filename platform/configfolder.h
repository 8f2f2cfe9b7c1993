// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The user's configuration folder by the XDG base-directory rules.
#include <QString>

namespace platform {

// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored),
// else ".config" in the home folder: $HOME when it is an absolute path,
// else the one the password database gives the effective user. Empty when
// neither gives a home, so nothing is ever relative to the current folder.
QString userConfigFolder();

} // namespace platform
