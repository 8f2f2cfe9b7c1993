// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The display font studio: glyphs of 7-, 14- and 16-segment digits in a
// driver chip's bit order, a string on a multi-digit module as the bytes to
// send, its scrolling or blinking frames with a preview, and a pasted table
// drawn digit by digit.
#include "form.h"
#include "segdrivers.h"
#include "segfontcontrols.h"
#include "segfonts.h"
#include "services.h"
#include "userglyphs.h"

#include <QTimer>

#include <vector>

class frmSegFont : public platform::Form {
    Q_OBJECT
public:
    explicit frmSegFont(platform::Services &services, QWidget *parent = nullptr);

    const segstudio::SegFontControls &controls() const { return ui; }
    // The glyphs the window works with: the chosen set as the user edited it.
    const segcalc::UserSet &workingSet() const { return working_; }
    bool isPlaying() const { return player_.isActive(); }

protected:
    void formLoad() override;
    void formUnload() override;
    void hideEvent(QHideEvent *event) override;

private:
    void connectControls();
    void fillSets();
    void fillDrivers();

    // frmsegfont_play.cpp
    void chooseKind();
    void chooseSet();
    void showGlyphList();
    void chooseGlyph();
    void chooseVariant();
    void editGlyph(segcalc::Mask mask);
    void update();
    void showFrames(const std::vector<std::vector<segcalc::Mask>> &frames);
    void showFrame();
    void togglePlay(bool on);
    void checkTable();
    void copyOutput();
    void openSet();
    void saveSet();
    std::optional<segcalc::DriverPreset> currentDriver(QString &fault) const;

    platform::Services &services_;
    segstudio::SegFontControls ui;
    segcalc::UserSet working_;
    std::vector<segcalc::FontGlyph> ownGlyphs_;
    std::vector<std::vector<segcalc::Mask>> frames_;
    std::size_t frame_ = 0;
    QTimer player_;
};
