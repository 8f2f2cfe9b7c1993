// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Draws a text of digits and colons as seven-segment glyphs on a picture box.
#include <QString>

#include <cstdint>

namespace platform {
class PictureBox;
}

class mcLCD {
public:
    // Colours in the &H00BBGGRR& form.
    void BackColor(uint32_t Color);
    void ForeColor(uint32_t Color);
    // Clears the picture box and draws Value from the left edge: ':' as a
    // colon, any other character as a digit, 0 when it is none.
    void Caption(const QString &Value);
    // Binds the renderer to PBox (not owned) and sizes the glyphs to its
    // height. Must come before Caption.
    void NewLCD(platform::PictureBox *PBox);

private:
    void DrawDigit(int16_t n);
    void DrawSegment(int16_t s);
    void DrawColon();

    int16_t DigitLeft = 0;
    int16_t DigitTop = 0;
    int16_t DigitWidth = 0;
    int16_t DigitHeight = 0;
    platform::PictureBox *PicBox = nullptr;
};
