// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The state of the key-code panel and the handlers of its boxes. Writing a
// box whose text differs raises that box's change handling at once, as the
// boxes of the window do; writing the text a box already holds raises
// nothing, which is what ends the chain between the two code boxes.
#include <QString>

#include <array>
#include <cstdint>

namespace keycode {

enum class Box { Text2, Text3, Text4, Text5, Text6 };

class KeyCodeModel {
public:
    KeyCodeModel() { reset(); }

    // The design state of the boxes: "0", "0" and three empty boxes.
    void reset();
    // Load step: the last accepted codes are those the boxes start with.
    void recordStart();

    const QString &text(Box b) const { return texts_[index(b)]; }
    int16_t LastAscii = 0;
    QString LastHex = QStringLiteral("0");

    // The user changed the box's text (typing, pasting): its change handling runs.
    void edited(Box b, const QString &text);
    // A key went down in Text6: its virtual-key number and modifier state.
    void keyDown(int keyCode, int modifiers);
    // Text6 received the typed character c.
    void keyPress(char32_t c);

    // Whether the program wrote the box since the last call; the window then
    // shows the new text with the caret at its start.
    bool takeWritten(Box b);

private:
    static std::size_t index(Box b) { return std::size_t(b); }
    void write(Box b, const QString &text);
    void changed(Box b);
    void text2Change();
    void text3Change();

    std::array<QString, 5> texts_;
    std::array<bool, 5> written_{};
    int depth_ = 0;
};

// The character with code v: the Unicode character v, so 128..255 are Latin-1.
QString characterOf(char32_t v);

} // namespace keycode
