// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the falling-blocks window, made anew at every load.
#include <QImage>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class PictureBox;
}

namespace blocks {

struct BlocksControls {
    // The client area below the menu bar; it holds every control.
    QWidget *root = nullptr;
    QGroupBox *fraFrameNext = nullptr;
    platform::PictureBox *picPictureNextBackGround = nullptr;
    QLabel *imgPictureNext = nullptr;
    QPushButton *cmdDisplay = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    platform::PictureBox *picBackGround = nullptr;
    platform::PictureBox *picPictureNow = nullptr;
    platform::PictureBox *picPictureTemp = nullptr;
    // Never shown: the clean picture of the falling piece.
    QImage imgPictureNowBackup;

    // Makes the controls in their design state inside form, whose layout
    // (below its menu bar) takes the client area.
    void build(QWidget *form);

private:
    void buildPreview();
    void buildLabels();
    void buildBoard();
};

} // namespace blocks
