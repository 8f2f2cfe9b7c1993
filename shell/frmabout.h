// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The About window: eleven numbered lines, green on black, with a selection
// that sweeps over them one character a tick. While it is open it is the
// topmost window and the main window leaves the topmost band.
#include "aboutcontrols.h"
#include "form.h"
#include "services.h"

#include <QString>

#include <cstdint>

class QTimer;

class frmAbout : public platform::Form {
    Q_OBJECT
public:
    explicit frmAbout(platform::Services &services, QWidget *parent = nullptr);

    // The window that leaves the topmost band while this one is open.
    void setMainWindow(QWidget *mainWindow) { mainWindow_ = mainWindow; }

    // The text as the program keeps it, lines ended by carriage return and
    // line feed (151 characters).
    static QString designText();

    // One tick of Timer1 (300 ms); public so tests step the sweep.
    void tick();

    // The selection in characters of the text above.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }

    const about::AboutControls &controls() const { return ui; }
    // Timer1, the sweep's 300 ms timer.
    QTimer *sweepTimer() const { return Timer1; }

protected:
    void formLoad() override;
    void formUnload() override;

private:
    QString text1() const;
    void showText(const QString &text);
    // text: what text1() gives now.
    void select(int start, int length, const QString &text);
    void Text1_Change();

    platform::Services &services_;
    about::AboutControls ui;
    QTimer *Timer1 = nullptr;
    QWidget *mainWindow_ = nullptr;
    int32_t SelPos = 0;
    bool Growing = true;
    QString OrigText;
    int selStart_ = 0;
    int selLength_ = 0;
};
