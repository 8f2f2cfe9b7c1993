// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "scancodeframe.h"

#include "fonts.h"
#include "units.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace keycode {

namespace {

// Twips in the frame, which is 3870 × 2295: rows spaced as the key-code
// panel's, each a label at the left and a box of the panel's height.
constexpr int FrameWidth = 3870;
constexpr int FrameHeight = 2295;
constexpr int LabelLeft = 120;
constexpr int BoxLeft = 1020;
constexpr int BoxWidth = FrameWidth - BoxLeft - 120;
constexpr int BoxHeight = 315;
constexpr int FirstTop = 300;
constexpr int RowPitch = 390;

constexpr std::array<const char *, 5> Captions = {"X11", "evdev", "HID", "PS/2 1", "PS/2 2"};

} // namespace

ScanCodeFrame::ScanCodeFrame(QWidget *parent) : QGroupBox(QStringLiteral("扫描码"), parent)
{
    resize(platform::px(FrameWidth), platform::px(FrameHeight));
    for (int row = 0; row < RowCount; ++row) {
        const QString caption = QString::fromLatin1(Captions[row]);
        const int top = FirstTop + row * RowPitch;
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("scan_") + caption);
        box->setFont(platform::songTi(12));
        box->setGeometry(platform::twipsRect(BoxLeft, top, BoxWidth, BoxHeight));
        // Read-only, but Tab reaches it, so its text can be selected and copied.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setAccessibleName(caption);
        box->setText(QStringLiteral("—"));

        auto *label = new QLabel(caption, this);
        label->setFont(platform::songTi(12));
        label->setBuddy(box);
        label->adjustSize();
        // Centred on its box's line, as the panel's labels sit by theirs.
        label->move(platform::px(LabelLeft), platform::px(top) + (platform::px(BoxHeight) - label->height()) / 2);
        labels_[row] = label;
        boxes_[row] = box;
    }
}

void ScanCodeFrame::follow(QWidget *keyBox)
{
    keyBox->installEventFilter(this);
}

void ScanCodeFrame::showKey(std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey)
{
    const ScanTexts t = scanTexts(nativeScanCode, nativeVirtualKey);
    const std::array<const QString *, RowCount> texts = {&t.x11, &t.evdev, &t.hid, &t.set1, &t.set2};
    for (int row = 0; row < RowCount; ++row) {
        boxes_[row]->setText(*texts[row]);
        boxes_[row]->setCursorPosition(0);
    }
}

ScanTexts ScanCodeFrame::texts() const
{
    return {boxes_[X11]->text(), boxes_[Evdev]->text(), boxes_[Hid]->text(), boxes_[Set1]->text(),
            boxes_[Set2]->text()};
}

bool ScanCodeFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the box handles the key, and left for it to handle.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        showKey(key->nativeScanCode(), key->nativeVirtualKey());
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace keycode
