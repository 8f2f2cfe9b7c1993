// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A code table read piece by piece, as readTable() reads it whole, in memory
// for its values only: comments are cut as they pass, and the values of a
// braced table or of bare bytes are kept one byte each. Tables that need the
// whole text to be read (assembler DB lines, a Verilog case) are kept in a
// temporary file until the end and read from there.
#include "dialects.h"

#include <QTemporaryFile>

#include <memory>

namespace segcalc {

class TableStream {
public:
    TableStream();
    ~TableStream();

    void feed(QStringView chunk);
    // The values of the whole table, or its fault, as readTable() gives them.
    TableRead finish();

private:
    void cutBlocks(QStringView text, bool final);
    void cutLines(QStringView text);
    void take(QStringView run);
    void endToken(QStringView tail);
    void keepRaw(QStringView chunk);

    enum class Block { Outside, Inside };
    enum class Mode { Bare, Braced, Done };

    // Block comments go first, then line comments, as readTable() cuts them.
    Block block_ = Block::Outside;
    QString carry_;          // a '/' or '*' at the end of a chunk, to be seen with the next
    QString unclosed_;       // an open block comment: text, should it never close
    bool slash_ = false;     // the line-comment cut holds a '/'
    bool inLine_ = false;    // inside a line comment
    Mode mode_ = Mode::Bare;
    QString token_;
    // Bare values: as bytes, and as a hex dump while the text may be one.
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> dump_;
    bool mayBeDump_ = true;
    bool needsWhole_ = false;      // a Verilog case may be in the text
    bool needsWholeUnlessDump_ = false; // a DB line may be
    QString fault_;
    ReadFault faultKind_ = ReadFault::None;
    QString faultToken_;
    std::unique_ptr<QTemporaryFile> raw_;
};

} // namespace segcalc
