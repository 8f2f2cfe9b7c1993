// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A dialect's table written piece by piece: the same text as its write()
// gives, without ever holding all of it. The parts of the text (the head
// and tail of each line, the text of each byte, the separator, how many
// bytes a line holds) are learnt from the dialect's own output for a few
// small tables and checked against it; a dialect whose text does not come
// apart this way (a byte's text that depends on its place) is written whole.
#include "dialects.h"

#include <array>
#include <functional>

namespace segcalc {

class TableWriter {
public:
    explicit TableWriter(const Dialect &dialect, TableStyle style = {});

    // Whether the table is written in pieces; otherwise write() writes it whole.
    bool inPieces() const { return inPieces_; }

    // Gives dialect.write(bytes) to `sink`, a piece at a time.
    void write(Bytes bytes, const std::function<void(QStringView)> &sink) const;

private:
    // One line of a table: head, the bytes' texts parted by a separator, tail.
    struct Line {
        QString head;
        QString tail;
        std::array<QString, 256> items;
        std::array<QString, 256> followers; // the separator, then the byte's text
    };
    // The text on its way to the sink, given in pieces of a fixed size.
    class Piece {
    public:
        explicit Piece(const std::function<void(QStringView)> &sink);
        void add(QStringView text);
        void flush();

    private:
        const std::function<void(QStringView)> &sink_;
        QString buffer_;
        qsizetype used_ = 0;
    };

    bool learn();
    bool learnLines();
    QString compose(Bytes bytes) const;
    void writeGroup(Bytes bytes, Piece &piece) const;

    const Dialect &dialect_;
    TableStyle style_;
    std::vector<Line> lines_;
    std::size_t group_ = 0; // bytes per line group; 0 for all bytes in one
    bool inPieces_ = false;
};

} // namespace segcalc
