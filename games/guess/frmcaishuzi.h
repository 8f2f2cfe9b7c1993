#pragma once
// The window of the number-guessing game: an entry with a keypad, twelve rows
// of guesses with their pegs, and the level, answer and help commands.
#include "form.h"
#include "guessgame.h"

#include <array>
#include <functional>
#include <optional>

class PegShape;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmCaiShuZi : public platform::Form {
    Q_OBJECT
public:
    // The random source must outlive the window.
    explicit frmCaiShuZi(platform::RandomSource &random = platform::defaultRandom(),
                         QWidget *parent = nullptr);
    ~frmCaiShuZi() override;

    // What "关于(&B)" opens; the entry is disabled while there is none.
    void setAboutHandler(std::function<void()> handler);

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // frmcaishuzi_layout.cpp
    void createControls();
    void createGrooves(QWidget *client);
    void createHistory(QWidget *client);
    void createKeypad(QWidget *client);
    void createMenus();
    void connectControls();

    // frmcaishuzi_play.cpp
    void newGame();
    void submit();
    void digitButton(int index);
    void showAnswer();
    void help();
    void chooseBasic();
    void chooseExpert();
    void showLevel(GuessLevel level);
    bool filterKey(QKeyEvent *event);
    void clearPrompt();
    void paintRow(int row, int red, int blue);

    platform::RandomSource &random_;
    std::optional<GuessGame> game_;
    std::function<void()> aboutHandler_;

    QMenuBar *menuBar_ = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *levelFrame_ = nullptr; // 级别设置
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    std::array<QPushButton *, 10> Command3{};
    QPushButton *Command13 = nullptr;
    QPushButton *Command14 = nullptr;
    std::array<QLineEdit *, GuessGame::MaxSteps> Text2{};
    std::array<PegShape *, 4 * GuessGame::MaxSteps> Shape1{};
    std::array<QLabel *, GuessGame::MaxSteps> Label2{};
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPlainTextEdit *Text4 = nullptr;

    QAction *Restart = nullptr;
    QAction *Basic = nullptr;
    QAction *Expert = nullptr;
    QAction *Exit = nullptr;
    QAction *gamehelp = nullptr;
    QAction *Result = nullptr;
    QAction *about = nullptr;
};
