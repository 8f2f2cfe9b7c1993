// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "keycodemodel.h"

#include "keyrules.h"
#include "numbers.h"

namespace keycode {

namespace {

// The two code boxes write each other until a write changes nothing; only a
// defect could make that take more than a few rounds.
constexpr int MaxChainDepth = 16;

constexpr int FirstFunctionKey = 112;
constexpr int LastFunctionKey = 123;

} // namespace

QString characterOf(char32_t v)
{
    if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return QString(QChar::ReplacementCharacter);
    return QString::fromUcs4(&v, 1);
}

void KeyCodeModel::reset()
{
    texts_ = {QStringLiteral("0"), QStringLiteral("0"), QString(), QString(), QString()};
    written_.fill(true);
}

void KeyCodeModel::recordStart()
{
    LastAscii = platform::toInt16(platform::leadingValue(text(Box::Text2)));
    LastHex = platform::decimal(platform::toInt16(platform::leadingValue(text(Box::Text3))));
}

bool KeyCodeModel::takeWritten(Box b)
{
    const bool w = written_[index(b)];
    written_[index(b)] = false;
    return w;
}

void KeyCodeModel::write(Box b, const QString &text)
{
    if (texts_[index(b)] == text)
        return;
    texts_[index(b)] = text;
    written_[index(b)] = true;
    changed(b);
}

void KeyCodeModel::edited(Box b, const QString &text)
{
    if (texts_[index(b)] == text)
        return;
    texts_[index(b)] = text;
    changed(b);
}

void KeyCodeModel::changed(Box b)
{
    if (depth_ >= MaxChainDepth)
        return;
    ++depth_;
    if (b == Box::Text2)
        text2Change();
    else if (b == Box::Text3)
        text3Change();
    --depth_;
}

void KeyCodeModel::text2Change()
{
    const std::optional<int> v = acceptAscii(text(Box::Text2));
    if (!v) {
        write(Box::Text2, platform::decimal(LastAscii));
        return;
    }
    LastAscii = int16_t(*v);
    write(Box::Text6, characterOf(char32_t(*v)));
    write(Box::Text3, platform::hexUpper(unsigned(*v)));
}

void KeyCodeModel::text3Change()
{
    const std::optional<int> v = acceptHex(text(Box::Text3));
    if (!v) {
        write(Box::Text3, LastHex);
        return;
    }
    LastHex = platform::hexUpper(unsigned(*v));
    write(Box::Text2, platform::decimal(*v));
}

void KeyCodeModel::keyDown(int keyCode, int modifiers)
{
    write(Box::Text6, platform::decimal(keyCode));
    write(Box::Text4, KeyName(int16_t(modifiers)));
    const bool functionKey = keyCode >= FirstFunctionKey && keyCode <= LastFunctionKey;
    write(Box::Text5, functionKey ? KeyName(int16_t(keyCode)) : QString());
}

void KeyCodeModel::keyPress(char32_t c)
{
    write(Box::Text2, platform::decimal(c));
    write(Box::Text3, platform::hexUpper(unsigned(c)));
    write(Box::Text6, characterOf(c));
}

} // namespace keycode
