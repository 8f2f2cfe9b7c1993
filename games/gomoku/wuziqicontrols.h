#pragma once
// The controls of the five-in-a-row window in their design state. The window
// builds a fresh set each time it loads, as a form's controls are created
// anew when it is opened again.
#include <QObject>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace platform {
class PictureBox;
}

namespace gomoku {

inline constexpr int LabelCount = 20;
// Twips of the status panel.
inline constexpr int PanelWidth = 2175;
inline constexpr int PanelHeight = 6735;

struct WuZiQiControls {
    // Builds every control as a child of root, which the form owns.
    explicit WuZiQiControls(QWidget *form);

    QWidget *root;
    QMenuBar *menu;
    QAction *newgame, *backchess, *model1game, *model2game;
    QAction *size19, *size17, *size15, *exitgame;
    QWidget *Line1; // the engraved rule under the menu bar

    platform::PictureBox *backpic;
    std::array<QLabel *, LabelCount> henLabel1{};
    std::array<QLabel *, LabelCount> lieLabel1{};
    QLabel *charLabelx, *charlabely;

    QTimer *user2posTime, *showTime, *sysrefreshtime, *posTime;

    QGroupBox *Frame1, *Frame2, *Frame4, *Frame5;
    QLabel *Label19, *Label18;
    QLabel *Label16, *Label14, *Label17, *Label15;
    QLabel *Label1, *Label2;
    QLineEdit *Text4, *Text3;
    QLabel *Label4, *Label3, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label11, *Label10;
    QPlainTextEdit *Text1;
    QLabel *messagetext;

private:
    void buildMenu();
    void buildBoard();
    void buildPanel();
    QWidget *buildStepFrame();
};

} // namespace gomoku
