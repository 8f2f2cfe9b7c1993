// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The window of the number-guessing game: an entry with a keypad, twelve rows
// of guesses with their pegs, and the level, answer and help commands.
#include "form.h"
#include "guesscontrols.h"
#include "guessgame.h"

#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QMenuBar;

namespace platform {
struct Services;
}

class frmCaiShuZi : public platform::Form {
    Q_OBJECT
public:
    // The services must outlive the window.
    explicit frmCaiShuZi(platform::Services &services, QWidget *parent = nullptr);
    ~frmCaiShuZi() override;

    // What "关于(&B)" opens; the entry is disabled while there is none.
    void setAboutHandler(std::function<void()> handler);

    // What a peg shows: nothing, a right digit in the right or in the wrong
    // place, or the row of a win.
    enum class Peg { Unlit, RightPlace, WrongPlace, Solved };

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void connectMenus();
    void connectControls();
    void centre();

    // frmcaishuzi_play.cpp
    void newGame();
    void submit();
    void digitButton(int index);
    void showAnswer();
    void help();
    void chooseBasic();
    void chooseExpert();
    void showLevel(guess::GuessLevel level);
    bool filterKey(QKeyEvent *event);
    void clearPrompt();
    void paintRow(int row, int red, int blue);
    void setPeg(int index, Peg peg);

    platform::Services &services_;
    std::optional<guess::GuessGame> game_;
    std::function<void()> aboutHandler_;
    guess::GuessControls ui;

    QMenuBar *menuBar_ = nullptr;
    QAction *Restart = nullptr;
    QAction *Basic = nullptr;
    QAction *Expert = nullptr;
    QAction *Exit = nullptr;
    QAction *gamehelp = nullptr;
    QAction *Result = nullptr;
    QAction *about = nullptr;
};
