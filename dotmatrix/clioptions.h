// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The options that the glyph and image subcommands share.
#include "colour.h"
#include "layout.h"
#include "presets.h"
#include "subcommand.h"
#include "writer.h"

#include <QSize>

#include <optional>

namespace dotmatrix::cli {

using platform::cli::Args;
using platform::cli::Streams;

// --NAME N between least and most; fallback when it is not given.
int number(Args &args, const QString &name, int least, int most, int fallback);
// --cell WxH, each side between 1 and most.
std::optional<QSize> cell(Args &args, int most);
const Preset *presetOption(Args &args);
// The preset's layout, or 逐行 顺向, changed by --layout, --bits, --bottom-up,
// --right-to-left and --lit.
Layout layoutOptions(Args &args, const Preset *preset);
// --format, --index and --name.
WriteOptions writeOptions(Args &args, const QString &name);

// The bytes of a file, or a Fault naming it.
QByteArray readFile(const QString &name);
// The output to the -o file, or to standard output (text as text).
void deliver(Streams &io, const std::optional<QString> &file, const QByteArray &bytes, bool text);

} // namespace dotmatrix::cli
