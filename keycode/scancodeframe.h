// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The frame "扫描码": for the last key that went down in the key box, its
// X11 keysym, Linux input code, USB HID usage and PS/2 set 1 and set 2 make
// codes, read from the key event's native scan code and virtual key.
#include "scancodes.h"

#include <QGroupBox>
#include <array>

class QLabel;
class QLineEdit;

namespace keycode {

class ScanCodeFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ScanCodeFrame(QWidget *parent = nullptr);

    // Shows the codes of every key that goes down in `keyBox`.
    void follow(QWidget *keyBox);
    void showKey(std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey);

    ScanTexts texts() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Row { X11, Evdev, Hid, Set1, Set2, RowCount };
    std::array<QLabel *, RowCount> labels_{};
    std::array<QLineEdit *, RowCount> boxes_{};
};

} // namespace keycode
