#pragma once
// The sliding-number puzzle: tile buttons over a SlideBoard, a one-second
// clock in the caption and the best time per board size.
#include "besttimes.h"
#include "form.h"
#include "randomsource.h"
#include "slideboard.h"

#include <cstdint>
#include <memory>

namespace slide {
struct PinShuControls;
}

class frmPinShu : public platform::Form, private slide::RecordPrompts {
    Q_OBJECT
public:
    explicit frmPinShu(QWidget *parent = nullptr,
                       platform::RandomSource &random = platform::defaultRandom());
    ~frmPinShu() override;

    const slide::SlideBoard &board() const { return board_; }
    const slide::PinShuControls &controls() const { return *ui; }
    int seconds() const { return Seconds; }

    void ResetBoard();
    void ShuffleBoard();
    // One tick of Timer1; public so tests can run the clock.
    void Timer1Timer();

protected:
    void formLoad() override;
    void formUnload() override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Load and board layout (frmpinshu.cpp).
    void connectControls();
    void cmbSizeClick();
    void cmdXiPaiClick();
    void showTiles();

    // Play (pinshuplay.cpp).
    void tileMouseDown(int p);
    void MoveTile(int p, int b);
    void FormResize();

    // Clock and best times (pinshuscores.cpp).
    void RecordBest();
    void mnuHighScoreClick();
    QString askName() override;
    void recordNotSaved(const platform::StoreStatus &why) override;
    void recordOvertaken(const QString &text) override;

    platform::RandomSource &random_;
    slide::SlideBoard board_;
    std::unique_ptr<slide::PinShuControls> ui;
    std::int16_t N = 0;
    std::int32_t Seconds = 0;
    bool TimerWasOn = false;
};
