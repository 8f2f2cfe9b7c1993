// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "tablestream.h"

#include <QTextStream>

namespace segcalc {

namespace {

// As the whole-text reader's [\s,;]: white space is ASCII's only, so a
// no-break space belongs to its token there and here.
bool isSeparator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u',' || u == u';' || (u >= u'\t' && u <= u'\r');
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0'
         : u >= u'a' && u <= u'f' ? u - u'a' + 10
         : u >= u'A' && u <= u'F' ? u - u'A' + 10
                                  : -1;
}

// The common spellings read at once; readByte() takes every other token.
ByteRead value(QStringView t)
{
    if (t.size() <= 3 && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        int v = 0;
        for (QChar c : t)
            v = v * 10 + (c.unicode() - u'0');
        if (v <= 255)
            return {std::uint8_t(v), {}, ReadFault::None, {}};
    } else if ((t.size() == 3 || t.size() == 4) && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        int v = 0;
        for (qsizetype i = 2; i < t.size() && v >= 0; ++i)
            v = hexDigit(t[i]) < 0 ? -1 : v * 16 + hexDigit(t[i]);
        if (v >= 0)
            return {std::uint8_t(v), {}, ReadFault::None, {}};
    }
    return readByte(t.toString());
}

bool isDbWord(QStringView t)
{
    if (t.size() < 2 || t.size() > 5 || !QStringView(u".dDbB").contains(t[0]))
        return false;
    if (t.startsWith(u'.'))
        t = t.mid(1);
    return t.compare(u"db", Qt::CaseInsensitive) == 0 || t.compare(u"byte", Qt::CaseInsensitive) == 0;
}

} // namespace

TableStream::TableStream() = default;
TableStream::~TableStream() = default;

void TableStream::feed(QStringView chunk)
{
    if (mode_ == Mode::Done)
        return;
    if (mode_ == Mode::Bare)
        keepRaw(chunk);
    if (carry_.isEmpty()) {
        cutBlocks(chunk, false);
        return;
    }
    const QString joined = carry_ + chunk.toString();
    carry_.clear();
    cutBlocks(joined, false);
}

// Cuts "/* … */" as the leftmost shortest matches; what is left goes on.
void TableStream::cutBlocks(QStringView text, bool final)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    qsizetype runStart = 0;
    while (i < n) {
        const QChar c = text[i];
        if (block_ == Block::Outside) {
            if (c != u'/') {
                const qsizetype slash = text.indexOf(u'/', i);
                i = slash < 0 ? n : slash;
                continue;
            }
            if (i + 1 >= n && !final)
                break;
            if (i + 1 < n && text[i + 1] == u'*') {
                cutLines(text.mid(runStart, i - runStart));
                block_ = Block::Inside;
                unclosed_ = QStringLiteral("/*");
                i += 2;
                runStart = i;
                continue;
            }
            ++i;
        } else {
            if (c == u'*' && i + 1 >= n && !final)
                break;
            if (c == u'*' && i + 1 < n && text[i + 1] == u'/') {
                block_ = Block::Outside;
                unclosed_.clear();
                i += 2;
                runStart = i;
                continue;
            }
            unclosed_ += c;
            ++i;
        }
    }
    if (block_ == Block::Outside)
        cutLines(text.mid(runStart, i - runStart));
    carry_ = text.mid(i).toString();
}

// Cuts "//" to the end of the line, the line end kept.
void TableStream::cutLines(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (inLine_) {
            const qsizetype end = text.indexOf(u'\n', i);
            if (end < 0)
                return;
            inLine_ = false;
            i = end;
            continue;
        }
        if (slash_) {
            slash_ = false;
            if (text[i] == u'/') {
                inLine_ = true;
                ++i;
                continue;
            }
            take(u"/");
        }
        qsizetype slash = text.indexOf(u'/', i);
        if (slash < 0)
            slash = n;
        take(text.mid(i, slash - i));
        if (slash < n)
            slash_ = true;
        i = slash + 1;
    }
}

// The text without comments, a run at a time: the braces and separators
// part it into tokens.
void TableStream::take(QStringView run)
{
    qsizetype i = 0;
    const qsizetype n = run.size();
    while (i < n && mode_ != Mode::Done) {
        const QChar c = run[i];
        if (mode_ == Mode::Bare && c == u'{') {
            // The first brace holds the table; what came before it does not count.
            mode_ = Mode::Braced;
            token_.clear();
            bytes_.clear();
            dump_.clear();
            fault_.clear();
            faultKind_ = ReadFault::None;
            raw_.reset();
            ++i;
        } else if (mode_ == Mode::Braced && c == u'}') {
            endToken({});
            mode_ = Mode::Done;
        } else if (isSeparator(c)) {
            if (c == u',' || c == u';')
                mayBeDump_ = false;
            endToken({});
            ++i;
        } else {
            const QChar stop = mode_ == Mode::Bare ? u'{' : u'}';
            qsizetype j = i;
            for (; j < n && run[j] != stop && !isSeparator(run[j]); ++j)
                if (run[j] == u':' || run[j] == u'=')
                    needsWhole_ = needsWhole_ || mode_ == Mode::Bare;
            if (j < n) {
                endToken(run.mid(i, j - i));
            } else {
                token_ += run.mid(i);
            }
            i = j;
        }
    }
}

// Ends the token: `tail` after what token_ holds.
void TableStream::endToken(QStringView tail)
{
    if (!token_.isEmpty() && !tail.isEmpty())
        token_ += tail;
    const QStringView token = token_.isEmpty() ? tail : QStringView(token_);
    if (token.isEmpty())
        return;
    if (mode_ == Mode::Bare) {
        needsWholeUnlessDump_ = needsWholeUnlessDump_ || isDbWord(token);
        if (mayBeDump_ && token.size() == 2 && hexDigit(token[0]) >= 0 && hexDigit(token[1]) >= 0)
            dump_.push_back(std::uint8_t(hexDigit(token[0]) * 16 + hexDigit(token[1])));
        else
            mayBeDump_ = false;
    }
    if (fault_.isEmpty()) {
        const ByteRead b = value(token);
        if (b.value) {
            bytes_.push_back(*b.value);
        } else {
            fault_ = b.fault;
            faultKind_ = b.kind;
            faultToken_ = b.token;
        }
    }
    token_.clear();
}

void TableStream::keepRaw(QStringView chunk)
{
    if (!raw_) {
        raw_ = std::make_unique<QTemporaryFile>();
        if (!raw_->open()) {
            raw_.reset();
            return;
        }
    }
    QTextStream(raw_.get()) << chunk;
}

TableRead TableStream::finish()
{
    if (mode_ != Mode::Done) {
        cutBlocks(carry_, true);
        carry_.clear();
        if (block_ == Block::Inside) {
            // A comment that never closes is no comment.
            block_ = Block::Outside;
            const QString rest = unclosed_;
            unclosed_.clear();
            cutLines(rest);
        }
        if (slash_ && !inLine_)
            take(u"/");
        slash_ = false;
        endToken({});
    }
    const bool dump = mode_ == Mode::Bare && mayBeDump_ && !dump_.empty();
    if (mode_ == Mode::Bare && (needsWhole_ || (needsWholeUnlessDump_ && !dump)) && raw_) {
        raw_->seek(0);
        return readTable(QTextStream(raw_.get()).readAll());
    }
    TableRead out;
    if (dump)
        out.bytes = std::move(dump_);
    else if (!fault_.isEmpty())
        out = {{}, fault_, faultKind_, faultToken_, {}};
    else if (bytes_.empty())
        out = {{}, QStringLiteral("没有找到数字"), ReadFault::NoNumbers, {}, {}};
    else
        out.bytes = std::move(bytes_);
    return out;
}

} // namespace segcalc
