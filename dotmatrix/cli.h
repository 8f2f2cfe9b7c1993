// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The command line's glyph and image subcommands.
#include "subcommand.h"

#include <span>

namespace dotmatrix {

std::span<const platform::cli::Subcommand> subcommands();

// Whether the subcommand draws text and so needs a QGuiApplication (the
// offscreen platform is enough) in place of a QCoreApplication.
bool needsGuiApplication(QStringView name);

} // namespace dotmatrix
