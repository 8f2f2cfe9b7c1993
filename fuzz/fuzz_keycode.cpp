// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The key-code panel driven as its window drives it: texts typed into the
// decimal and hexadecimal boxes, key downs and typed characters.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "keycodemodel.h"
#include "keyrules.h"
#include "numbers.h"

using keycode::Box;
using keycode::KeyCodeModel;
using fuzz::require;

namespace {

constexpr std::u16string_view DecimalAlphabet = u"0123456789 +-.eE";
constexpr std::u16string_view HexAlphabet = u"0123456789abcdefABCDEFgG +-x";

// The code both boxes stand for; they always agree after a chain of changes.
int checkBoxes(const KeyCodeModel &m)
{
    const std::optional<int> dec = keycode::acceptAscii(m.text(Box::Text2));
    const std::optional<int> hex = keycode::acceptHex(m.text(Box::Text3));
    require(dec.has_value(), "the decimal box holds an accepted code");
    require(hex.has_value(), "the hexadecimal box holds an accepted code");
    require(*dec >= 0 && *dec <= 255, "the accepted code is 0..255");
    require(*dec == *hex, "the two boxes show the same code");
    require(m.LastAscii == *dec, "LastAscii is the code shown");
    require(m.LastHex == QString::number(*hex, 16).toUpper(), "LastHex is the code in upper-case hexadecimal");
    return *dec;
}

QString expectedKeyName(int n)
{
    static const std::array<QString, 8> modifiers = {
        QString(), QStringLiteral("Shift"), QStringLiteral("Ctrl"), QStringLiteral("Shift+Ctrl"),
        QStringLiteral("Alt"), QStringLiteral("Shift+Alt"), QStringLiteral("Ctrl+Alt"),
        QStringLiteral("Shift+Ctrl+Alt")};
    if (n >= 0 && n < 8)
        return modifiers[std::size_t(n)];
    if (n >= 112 && n <= 123)
        return QStringLiteral("F") + QString::number(n - 111);
    return {};
}

char32_t anyCharacter(fuzz::FuzzInput &in)
{
    switch (in.below(4)) {
    case 0: return in.byte();                              // what a keyboard types
    case 1: return in.word();                              // an input method's characters
    case 2: return in.dword() % 0x110000;                  // any code point, surrogates too
    default: return in.dword();                            // not a character at all
    }
}

void typeInto(KeyCodeModel &m, Box box, const QString &text, int before)
{
    m.edited(box, text);
    const int now = checkBoxes(m);
    const std::optional<int> typed = box == Box::Text2 ? keycode::acceptAscii(text) : keycode::acceptHex(text);
    require(now == (typed ? *typed : before), "a typed code is taken, anything else restores the last one");
}

void step(KeyCodeModel &m, fuzz::FuzzInput &in)
{
    const int before = checkBoxes(m);
    switch (in.below(7)) {
    case 0:
        typeInto(m, Box::Text2, in.text(DecimalAlphabet, 8), before);
        break;
    case 1:
        typeInto(m, Box::Text3, in.text(HexAlphabet, 8), before);
        break;
    case 2: { // a key goes down
        const int key = in.flag() ? in.byte() : int(int16_t(in.word()));
        const int modifiers = in.flag() ? in.below(8) : int(int16_t(in.word()));
        m.keyDown(key, modifiers);
        require(m.text(Box::Text6) == QString::number(key), "the key box shows the key code");
        require(m.text(Box::Text4) == expectedKeyName(int16_t(modifiers)), "the modifier box names the modifiers");
        require(m.text(Box::Text5) == (key >= 112 && key <= 123 ? expectedKeyName(key) : QString()),
                "the function-key box names F1..F12 only");
        require(checkBoxes(m) == before, "a key down leaves the codes");
        break;
    }
    case 3: { // a typed character
        const char32_t c = anyCharacter(in);
        m.keyPress(c);
        require(m.text(Box::Text6) == keycode::characterOf(c), "the key box holds the typed character");
        require(checkBoxes(m) == (c <= 255 ? int(c) : before), "a character's code is taken when it is 0..255");
        break;
    }
    case 4: { // the character box can be typed into too; nothing follows from it
        const QString t = in.utf8(8);
        m.edited(Box::Text6, t);
        require(m.text(Box::Text6) == t, "the character box keeps what was typed");
        require(checkBoxes(m) == before, "typing into the character box leaves the codes");
        break;
    }
    case 5: { // the window shows what the program wrote
        m.takeWritten(Box(in.below(5)));
        break;
    }
    default: {
        const int16_t n = int16_t(in.word());
        require(keycode::KeyName(n) == expectedKeyName(n), "KeyName follows its table for any number");
        break;
    }
    }
    checkBoxes(m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    KeyCodeModel model;
    model.recordStart();
    while (!in.done())
        step(model, in);
    return 0;
}
