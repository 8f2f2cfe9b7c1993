// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The main window "常用工具集锦": the seven-segment calculator, the clock, the
// key-code panel and the always-on-top switch, with the launcher in its
// system menu. Controls carry their names as object names for the tests.
#include "clocktime.h"
#include "form.h"
#include "form1controls.h"
#include "mclcd.h"
#include "segments.h"
#include "services.h"

#include <optional>

class QFocusFrame;
class QListWidget;
class QMenuBar;
class QTimer;
class Launcher;

class Form1 final : public platform::Form {
    Q_OBJECT
public:
    // Builds and loads the window: the program starts with it.
    explicit Form1(platform::Services &services, QWidget *parent = nullptr);
    ~Form1() override;

    // Puts the launcher's rows into the system menu, installs the window
    // procedure that opens their windows and shows the tools menu where the
    // launcher has tool windows. Once, before the window is shown; the
    // launcher must outlive the window.
    void hookLauncher(Launcher &launcher);

    const segcalc::SegmentModel &model() const { return model_; }
    // Text1's content exactly as written, lines ended by CRLF.
    QString text1Content() const { return text1Content_; }
    QString CodeTitle() const { return model_.codeTitle(); }

    // Timer1's tick: the status line's colour blinks.
    void timer1Timer();
    // Timer2's tick: the clock shows the time of day.
    void timer2Timer();
    void setTimeSource(lcdclock::TimeSource source) { timeSource_ = std::move(source); }

protected:
    void formLoad() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A new palette gives the segments the system colours anew.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void connectCalculator();
    void connectLists();
    void startTimers();
    void setReadingOrder();
    void showStatusColour();
    void showCheckFrames();

    // Calculator handlers.
    void ShowCode();
    void setText1(const QString &text);
    void showSegments();
    void pClick(int k);
    void pMouseDown(int k, Qt::MouseButton button);
    void list1Click(int i);
    void list2Click(int i);
    void listClick(QListWidget *list, int i);
    void check2Click();
    void text1Click();
    void showCopied();
    void text1LostFocus();
    void check1Click();

    segcalc::SegmentModel model_;
    QString text1Content_;

    QMenuBar *menuBar_ = nullptr;
    Form1Controls ui;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QFocusFrame *focusRing_ = nullptr;
    bool label4Red_ = false;
    std::optional<mcLCD> lcd_;
    lcdclock::TimeSource timeSource_;
    platform::Services &services_;
};
