// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "tablewriter.h"

#include <QStringList>

namespace segcalc {

namespace {

constexpr qsizetype PieceSize = 1 << 16;
constexpr std::size_t LongestGroup = 64;

std::vector<std::uint8_t> sample(std::size_t size)
{
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = std::uint8_t(i * 37 + 11);
    return out;
}

QString writeSmall(const Dialect &d, const TableStyle &style, std::initializer_list<std::uint8_t> bytes)
{
    return d.write(Bytes(bytes.begin(), bytes.size()), style);
}

qsizetype commonPrefix(const QStringList &texts)
{
    qsizetype n = texts[0].size();
    for (const QString &t : texts)
        n = std::min(n, t.size());
    for (qsizetype i = 0; i < n; ++i)
        for (const QString &t : texts)
            if (t[i] != texts[0][i])
                return i;
    return n;
}

qsizetype commonSuffix(const QStringList &texts, qsizetype prefix)
{
    qsizetype n = texts[0].size() - prefix;
    for (const QString &t : texts)
        n = std::min(n, t.size() - prefix);
    for (qsizetype i = 0; i < n; ++i)
        for (const QString &t : texts)
            if (t[t.size() - 1 - i] != texts[0][texts[0].size() - 1 - i])
                return i;
    return n;
}

} // namespace

TableWriter::TableWriter(const Dialect &dialect, TableStyle style) : dialect_(dialect), style_(std::move(style))
{
    inPieces_ = learn();
    if (!inPieces_)
        lines_.clear();
}

// The lines of one byte's table give the heads, tails and byte texts; two
// equal bytes give the separator. Lines that grow with the table come in
// groups of a fixed number of bytes.
bool TableWriter::learn()
{
    const std::vector<std::uint8_t> probe = sample(2 * LongestGroup + 5);
    const QString whole = dialect_.write(probe, style_);
    const qsizetype lines = writeSmall(dialect_, style_, {0}).count(u'\n') + 1;
    if (whole.count(u'\n') + 1 != lines) {
        for (std::size_t g = 1; g <= LongestGroup && !group_; ++g) {
            QStringList groups;
            for (std::size_t i = 0; i < probe.size(); i += g)
                groups << dialect_.write(Bytes(probe).subspan(i, std::min(g, probe.size() - i)), style_);
            if (groups.join(u'\n') == whole)
                group_ = g;
        }
        if (!group_)
            return false;
    }
    if (!learnLines())
        return false;
    for (std::size_t size : {std::size_t(1), std::size_t(2), std::size_t(3), probe.size()})
        if (compose(Bytes(probe).first(size)) != dialect_.write(Bytes(probe).first(size), style_))
            return false;
    return true;
}

bool TableWriter::learnLines()
{
    std::vector<QStringList> singles;
    for (int b = 0; b < 256; ++b) {
        const QStringList parts = writeSmall(dialect_, style_, {std::uint8_t(b)}).split(u'\n');
        singles.resize(std::max(singles.size(), std::size_t(parts.size())));
        if (std::size_t(parts.size()) != singles.size())
            return false;
        for (qsizetype l = 0; l < parts.size(); ++l)
            singles[l] << parts[l];
    }
    const QStringList pairs = writeSmall(dialect_, style_, {0, 0}).split(u'\n');
    if (std::size_t(pairs.size()) != singles.size())
        return false;
    lines_.resize(singles.size());
    for (std::size_t l = 0; l < singles.size(); ++l) {
        Line &line = lines_[l];
        const qsizetype head = commonPrefix(singles[l]);
        const qsizetype tail = commonSuffix(singles[l], head);
        line.head = singles[l][0].left(head);
        line.tail = singles[l][0].right(tail);
        for (int b = 0; b < 256; ++b)
            line.items[b] = singles[l][b].mid(head, singles[l][b].size() - head - tail);
        const qsizetype between = pairs[l].size() - head - tail - 2 * line.items[0].size();
        if (between < 0)
            return false;
        const QString separator = pairs[l].mid(head + line.items[0].size(), between);
        for (int b = 0; b < 256; ++b)
            line.followers[b] = separator + line.items[b];
    }
    return true;
}

QString TableWriter::compose(Bytes bytes) const
{
    QString out;
    write(bytes, [&out](QStringView piece) { out += piece; });
    return out;
}

void TableWriter::write(Bytes bytes, const std::function<void(QStringView)> &sink) const
{
    if (lines_.empty()) {
        sink(dialect_.write(bytes, style_));
        return;
    }
    Piece piece{sink};
    const std::size_t group = group_ ? group_ : bytes.size();
    for (std::size_t i = 0; i < bytes.size(); i += group) {
        if (i)
            piece.add(u"\n");
        writeGroup(bytes.subspan(i, std::min(group, bytes.size() - i)), piece);
    }
    piece.flush();
}

void TableWriter::writeGroup(Bytes bytes, Piece &piece) const
{
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line &line = lines_[l];
        if (l)
            piece.add(u"\n");
        piece.add(line.head);
        piece.add(line.items[bytes[0]]);
        for (std::size_t i = 1; i < bytes.size(); ++i)
            piece.add(line.followers[bytes[i]]);
        piece.add(line.tail);
    }
}

TableWriter::Piece::Piece(const std::function<void(QStringView)> &sink) : sink_(sink)
{
    buffer_.resize(PieceSize);
}

void TableWriter::Piece::add(QStringView text)
{
    if (used_ + text.size() > buffer_.size()) {
        flush();
        if (text.size() > buffer_.size()) {
            sink_(text);
            return;
        }
    }
    std::copy(text.begin(), text.end(), buffer_.begin() + used_);
    used_ += text.size();
}

void TableWriter::Piece::flush()
{
    if (used_)
        sink_(QStringView(buffer_).left(used_));
    used_ = 0;
}

} // namespace segcalc
