#pragma once
// The five-in-a-row window: player one on the mouse plays black, the
// computer or player two on the keyboard plays white.
#include "form.h"
#include "gomokugame.h"

#include <QString>
#include <QTime>
#include <functional>
#include <memory>

class QKeyEvent;

namespace gomoku {
struct WuZiQiControls;
}

class frmWuZiQi : public platform::Form, private gomoku::BoardActions {
    Q_OBJECT
public:
    explicit frmWuZiQi(QWidget *parent = nullptr);
    ~frmWuZiQi() override;

    // The time of day shown by the clock labels; tests script it.
    void setClock(std::function<QTime()> clock) { clock_ = std::move(clock); }

    const gomoku::GomokuGame &game() const { return game_; }
    // For setting up positions in tests.
    gomoku::GomokuGame &game() { return game_; }
    gomoku::GameMode gameMode() const { return GameModel; }
    bool playerOneToMove() const { return UserPlay; }
    bool playerTwoToMove() const { return playuser2key; }
    gomoku::PosXY cursor() const { return {posx, posy}; }

    // The timer handlers, public so tests can tick them.
    void posTimeTick();
    void user2posTimeTick();
    void sysrefreshtimeTick();
    void showTimeTick();

    void playnewgame();

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Menus and new games (frmwuziqi.cpp).
    void connectControls();
    void chooseMode(gomoku::GameMode mode);
    void chooseSize(int size);
    void applyMenuChecks();
    void applyGeometry();
    void drawGrid();
    void placeLabels();
    void askNames();
    void backchess();

    // Turns (wuziqiturns.cpp). A handler whose window closed returns at once.
    void backpicMouseDown(Qt::MouseButton button);
    void backpicKeyDown(QKeyEvent *event);
    void keepCursorOnBoard();
    void computerdo1();
    void playuser2do();
    void countMove(int16_t row, int16_t col, int16_t stone, const QString &mover);
    bool afterWhiteMove(int row, int col, const QString &text, const QString &title, bool computer);
    bool boardFullDraw();
    bool askAgain(const QString &text, const QString &title, bool question);
    void closeWindow();
    QString resultTitle() const;

    // Drawing (wuziqiboard.cpp).
    void placeStone(int row, int col, int16_t stone);
    void drawRing(int row, int col, bool shown);
    void eraseRing(int row, int col);
    QString timeText() const;

    // gomoku::BoardActions
    void eraseStone(gomoku::TwipsPoint centre, int radius) override;
    void drawLine(gomoku::TwipsPoint from, gomoku::TwipsPoint to, std::uint32_t colour) override;
    void setPoint(gomoku::TwipsPoint p, std::uint32_t colour) override;
    void beep() override;
    void showMessage(const QString &text, const QString &title) override;

    gomoku::GomokuGame game_;
    std::unique_ptr<gomoku::WuZiQiControls> ui;
    std::function<QTime()> clock_;

    // Kept for the life of the object, across closing and opening again.
    gomoku::GameMode GameModel = gomoku::GameMode::Computer;
    gomoku::GameMode GameModelTMP = gomoku::GameMode::Computer;
    int16_t maxnumtmp = gomoku::MaxBoard;
    int16_t playtimes = 0;
    QString playusername1;
    QString playusername2;

    int baseLegth = 0;
    bool UserPlay = false;
    bool playuser2key = false;
    // Twips; wide enough for any screen.
    int px = 0, py = 0, lastpx = 0, lastpy = 0;
    int16_t posx = 1, posy = 1, lastposx = 1, lastposy = 1;
    bool callpostimefirst = false;
    bool calluser2postimefirst = false;
    int blinkphase = -1;
};
