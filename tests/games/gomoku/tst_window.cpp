// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "fonts.h"
#include "topmost.h"
#include "windowtitle.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

using gomoku::GameMode;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Grey(0x80, 0x80, 0x80);

int visibleLabels(const frmWuZiQi &w, const char *name)
{
    int n = 0;
    for (const QLabel *l : w.findChildren<QLabel *>(QString::fromLatin1(name)))
        n += l->isVisibleTo(&w) ? 1 : 0;
    return n;
}

// Stones set into the game without drawing them, for positions a few moves
// from the end.
void preset(frmWuZiQi &w, std::initializer_list<std::pair<int, int>> stones, int16_t stone)
{
    for (const auto &[row, col] : stones)
        w.game().recordMove(row, col, stone);
}

// A box runs the event loop while it is open, so the timers tick behind it.
class TickingDialogs final : public platform::DialogService {
public:
    std::function<void()> whileOpen;
    int opened = 0;
    MsgResult message(QWidget *, const platform::MessageBoxRequest &) override
    {
        ++opened;
        if (whileOpen)
            whileOpen();
        return MsgResult::Ok;
    }
    QString input(QWidget *, const platform::InputBoxRequest &) override { return {}; }
};

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void firstGameAgainstTheComputer();
    void cursorRingIsDrawnOnTheScreenOnly();
    void occupiedPointIsRefused();
    void twoPlayerGameWithKeys();
    void keyboardCursorStaysOnTheBoard();
    void mouseInTheMarginsStaysOnTheBoard();
    void pressRightAfterASmallerBoard();
    void stoneLandsWhereThePressIs();
    void results_data();
    void results();
    void sizeMenuStartsANewGame();
    void reopeningKeepsSizeModeAndNames();
    void undoAgainstTheComputer();
    void undoEntryAcrossModes();
    void ringStaysOffTheBoardBehindTheUndoBox();
    void fullBoardEndsInADraw_data();
    void fullBoardEndsInADraw();
    void playerOneOnTheKeyboard();
    void boardTellsItsPointToScreenReaders();
    void focusableControlsAreNamedAndShowTheFocus();
};

void TestWindow::firstGameAgainstTheComputer()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};

    QCOMPARE(w.game().size(), 19);
    QCOMPARE(w.gameMode(), GameMode::Computer);
    QVERIFY(d.action("size19")->isChecked());
    QVERIFY(!d.action("size17")->isChecked() && !d.action("size15")->isChecked());
    QVERIFY(d.action("model1game")->isChecked() && !d.action("model2game")->isChecked());
    QCOMPARE(d.text("Label19"), QStringLiteral("人机大战"));
    QCOMPARE(visibleLabels(w, "henLabel1"), 19);
    QCOMPARE(visibleLabels(w, "lieLabel1"), 19);
    QVERIFY(platform::wantsTopmost(&w));
    QCOMPARE(platform::plainWindowTitle(&w), QStringLiteral("五子棋"));
    QCOMPARE(s.dialogs.count(), 0);

    w.sysrefreshtimeTick();
    QCOMPARE(d.text("Label9"), QStringLiteral("计算机上一步棋是(-1,-1)！"));
    QCOMPARE(d.text("Label6"), QStringLiteral("共可以悔5步棋。"));
    QCOMPARE(d.text("Label7"), QStringLiteral("您还可悔5步棋！"));

    // Each press places black, and white answers before the handler returns.
    d.click(10, 10);
    QCOMPARE(w.game().stoneAt(10, 10), gomoku::Black);
    QCOMPARE(w.game().stoneAt(9, 9), gomoku::White);
    QCOMPARE(w.game().moveCount(), int16_t(2));
    QCOMPARE(d.stoneAt(10, 10), QColor(Qt::black));
    QCOMPARE(d.stoneAt(9, 9), QColor(Qt::white));
    QCOMPARE(d.text("messagetext"), QStringLiteral("轮到您下棋子了，请选择位置落子吧！要考虑好哟！"));
    QCOMPARE(d.text("Label9"), QStringLiteral("计算机上一步棋是(9,9)！"));
    QCOMPARE(d.text("Label3"), QStringLiteral("共下了2步！"));
    QCOMPARE(d.text("Label14"), QStringLiteral("09:05:07"));
    QCOMPARE(w.findChild<QPlainTextEdit *>("Text1")->toPlainText(),
             QStringLiteral("\n2.Computer：(9.9)\n\n1.Player1：(10.10)\n"));
    QVERIFY(w.playerOneToMove());

    d.click(12, 4);
    QCOMPARE(w.game().stoneAt(12, 4), gomoku::Black);
    QCOMPARE(w.game().moveCount(), int16_t(4));
}

// The blinking ring is drawn on the screen only: the board's image keeps
// the grid and the stones alone.
void TestWindow::cursorRingIsDrawnOnTheScreenOnly()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    const QImage board = d.pic()->image();
    d.hover(8, 8);
    const QImage shown = d.pic()->screenImage();
    QCOMPARE(d.pic()->image(), board);
    const QPoint centre = d.pixelOf(8, 8) - d.pixelOfTwips(0, 0);
    const int reach = platform::px(w.geometry().stoneRadius()) + 1;
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == board.pixel(x, y))
                continue;
            ++changed;
            QVERIFY2(std::abs(x - centre.x()) <= reach && std::abs(y - centre.y()) <= reach,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            QCOMPARE(shown.pixelColor(x, y), Silver);
        }
    }
    QVERIFY(changed > 4);
    QCOMPARE(w.findChild<QLineEdit *>("Text3")->text(), QStringLiteral("8"));
    QCOMPARE(w.findChild<QLineEdit *>("Text4")->text(), QStringLiteral("8"));
}

void TestWindow::occupiedPointIsRefused()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    d.click(10, 10);
    for (const auto &[row, col] : {std::pair{10, 10}, {9, 9}}) {
        s.beeps.count = 0;
        d.click(row, col);
        QCOMPARE(d.text("messagetext"), QStringLiteral("对不起，该位置已有棋子，请换个位置下子！"));
        QCOMPARE(s.beeps.count, 1);
        QCOMPARE(w.game().moveCount(), int16_t(2));
        QVERIFY(w.playerOneToMove());
    }
    // Another button places nothing.
    d.hover(3, 3);
    QTest::mouseClick(d.pic(), Qt::RightButton, {}, d.pixelOf(3, 3));
    QCOMPARE(w.game().moveCount(), int16_t(2));
}

// The boxes, the bell and the clock are the ones the window was given, not
// those installed for the whole program.
void TestWindow::twoPlayerGameWithKeys()
{
    ScriptedServices s;
    ScriptedDialogs otherDialogs;
    RecordingBeeps otherBeeps;
    ScriptedClock otherClock(QTime(23, 0, 0));
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    s.dialogs.answer(QStringLiteral("<b>x</b>"));
    s.dialogs.answer(QStringLiteral("Bob"));
    d.trigger("model2game");
    QCOMPARE(s.dialogs.count(), 2);
    QCOMPARE(s.dialogs.shown()[0].text, QStringLiteral("请输入玩者一的尊姓大名："));
    QCOMPARE(s.dialogs.shown()[0].title, QString());
    QCOMPARE(s.dialogs.shown()[0].defaultText, QStringLiteral("Player1"));
    QCOMPARE(s.dialogs.shown()[1].text, QStringLiteral("请输入玩者二的尊姓大名："));
    QCOMPARE(s.dialogs.shown()[1].defaultText, QStringLiteral("Player2"));
    QCOMPARE(d.text("Label19"), QStringLiteral("两人对垒"));
    QCOMPARE(d.text("Label18"), QStringLiteral("<b>x</b> VS Bob"));
    QCOMPARE(d.label("Label18")->textFormat(), Qt::PlainText);

    d.click(10, 10);
    QCOMPARE(w.game().stoneAt(10, 10), gomoku::Black);
    QCOMPARE(w.game().moveCount(), int16_t(1));
    QCOMPARE(d.text("messagetext"), QStringLiteral("轮到Bob下子!"));
    QVERIFY(w.playerTwoToMove());

    d.click(5, 5); // the mouse is player one's
    QCOMPARE(w.game().moveCount(), int16_t(1));

    s.beeps.count = 0;
    d.keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    QCOMPARE(w.cursor(), (gomoku::PosXY{12, 11}));
    w.user2posTimeTick();
    QCOMPARE(w.findChild<QLineEdit *>("Text3")->text(), QStringLiteral("12"));
    QCOMPARE(w.findChild<QLineEdit *>("Text4")->text(), QStringLiteral("11"));
    d.keys({Qt::Key_Return});
    QCOMPARE(s.beeps.count, 4);
    QCOMPARE(w.game().stoneAt(11, 12), gomoku::White);
    QCOMPARE(d.stoneAt(11, 12), QColor(Qt::white));
    QCOMPARE(d.text("messagetext"), QStringLiteral("轮到<b>x</b>下棋子了，请选择位置落子吧！"));
    QCOMPARE(d.text("Label9"), QStringLiteral("上一步棋是(12,11)！"));
    QVERIFY(w.playerOneToMove());

    w.sysrefreshtimeTick();
    QCOMPARE(d.text("Label6"), QStringLiteral("游戏者一用鼠标下子"));
    QCOMPARE(d.text("Label7"), QStringLiteral("游戏者二用键盘←↑↓→,回车"));
    QVERIFY(!d.label("Label8")->isVisibleTo(&w));
    QCOMPARE(d.text("Label9"), QStringLiteral("上一步棋是(12,11)！"));

    // Player two's cursor starts on player one's stone, which is taken.
    d.click(3, 3);
    d.keys({Qt::Key_Enter});
    QCOMPARE(d.text("messagetext"), QStringLiteral("对不起，该位置已有棋子，请换个位置下子！"));
    QVERIFY(w.playerTwoToMove());
    QCOMPARE(w.game().moveCount(), int16_t(3));
    QCOMPARE(d.text("Label14"), QStringLiteral("09:05:07"));
    QCOMPARE(otherDialogs.count(), 0);
    QCOMPARE(otherBeeps.count, 0);
}

void TestWindow::keyboardCursorStaysOnTheBoard()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    d.trigger("size15");
    d.trigger("model2game");
    d.click(1, 1);
    d.keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up});
    QCOMPARE(w.cursor(), (gomoku::PosXY{1, 1}));
    d.keys({Qt::Key_Right, Qt::Key_Return});
    QCOMPARE(w.game().stoneAt(1, 2), gomoku::White);

    d.click(15, 15);
    d.keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
    QCOMPARE(w.cursor(), (gomoku::PosXY{15, 15}));
    d.keys({Qt::Key_Up, Qt::Key_Return});
    QCOMPARE(w.game().stoneAt(14, 15), gomoku::White);
}

void TestWindow::mouseInTheMarginsStaysOnTheBoard()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    const auto at = [&](QPoint p) {
        QTest::mouseMove(d.pic(), p);
        w.posTimeTick();
        return w.cursor();
    };
    QCOMPARE(at(QPoint(3, d.pixelOf(5, 5).y())), (gomoku::PosXY{1, 5}));
    QCOMPARE(w.findChild<QLineEdit *>("Text3")->text(), QStringLiteral("1"));
    QCOMPARE(at(QPoint(d.pixelOf(7, 7).x(), 2)), (gomoku::PosXY{7, 1}));
    QCOMPARE(at(QPoint(d.pic()->width() - 3, d.pic()->height() - 3)), (gomoku::PosXY{19, 19}));
}

// A press that comes before the cursor has followed the mouse onto a new,
// smaller board still plays on that board, and the computer answers.
void TestWindow::pressRightAfterASmallerBoard()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    d.hover(19, 19);
    QCOMPARE(w.cursor(), (gomoku::PosXY{19, 19}));
    d.trigger("size15");
    QCOMPARE(w.cursor(), (gomoku::PosXY{15, 15}));
    d.clickHere(15, 15);
    QCOMPARE(w.game().stoneAt(15, 15), gomoku::Black);
    QCOMPARE(w.game().moveCount(), int16_t(2));
    QVERIFY(w.playerOneToMove());
}

// The stone goes where the player pressed, even when the cursor ring has not
// yet followed the mouse there: a quick move and click, or the first click
// of a game before any tick.
void TestWindow::stoneLandsWhereThePressIs()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    QTest::mouseClick(d.pic(), Qt::LeftButton, {}, d.pixelOf(10, 10));
    QCOMPARE(w.game().stoneAt(10, 10), gomoku::Black);
    QCOMPARE(w.game().stoneAt(1, 1), gomoku::Empty);

    d.hover(5, 15);
    QTest::mouseMove(d.pic(), d.pixelOf(15, 5));
    QTest::mouseClick(d.pic(), Qt::LeftButton, {}, d.pixelOf(15, 5));
    QCOMPARE(w.game().stoneAt(15, 5), gomoku::Black);
    QCOMPARE(w.game().stoneAt(5, 15), gomoku::Empty);
    QCOMPARE(w.game().moveCount(), int16_t(4));
    QCOMPARE(w.findChild<QLineEdit *>("Text3")->text(), QStringLiteral("5"));
    QCOMPARE(w.findChild<QLineEdit *>("Text4")->text(), QStringLiteral("15"));

    // The ring follows on the next tick: no silver of it is left at its old point.
    w.posTimeTick();
    const QPoint old = d.pixelOf(5, 15) - d.pixelOfTwips(0, 0);
    const int reach = platform::px(w.geometry().stoneRadius()) + 1;
    const QImage board = d.pic()->image();
    const QImage shown = d.pic()->screenImage();
    for (int y = old.y() - reach; y <= old.y() + reach; ++y)
        for (int x = old.x() - reach; x <= old.x() + reach; ++x)
            if (board.pixelColor(x, y) == Grey)
                QCOMPARE(shown.pixelColor(x, y), Grey);
}

void TestWindow::results_data()
{
    QTest::addColumn<int>("winner"); // 0 player one, 1 computer, 2 player two
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");

    const QString vsComputer = QStringLiteral("已分胜负（在计算机和Ann之间）");
    const QString one = QStringLiteral("厉害，您赢了！向更高的级别挑战！");
    const QString computer = QStringLiteral("我赢了，再试一盘吧？ ");
    const QString two = QStringLiteral("Bob已经取胜！你俩再拼一盘？");
    const QString duel = QStringLiteral("Ann和Bob血战！");
    const int yes = int(MsgResult::Yes);
    const int no = int(MsgResult::No);
    const int info = int(MsgIcon::Information);
    QTest::newRow("player one wins, yes") << 0 << yes << one << vsComputer << info;
    QTest::newRow("player one wins, no") << 0 << no << one << vsComputer << info;
    QTest::newRow("computer wins, yes") << 1 << yes << computer << vsComputer << int(MsgIcon::Question);
    QTest::newRow("computer wins, no") << 1 << no << computer << vsComputer << int(MsgIcon::Question);
    QTest::newRow("player two wins, yes") << 2 << yes << two << duel << info;
    QTest::newRow("player two wins, no") << 2 << no << two << duel << info;
}

void TestWindow::results()
{
    QFETCH(int, winner);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);

    ScriptedServices s;
    frmWuZiQi w(s.services);
    WindowDriver d{w};
    // Player one's name carries into games against the computer.
    s.dialogs.answer(QStringLiteral("Ann"));
    s.dialogs.answer(QStringLiteral("Bob"));
    w.showModeless();
    d.trigger("model2game");
    if (winner != 2)
        d.trigger("model1game");
    s.dialogs.clear();

    const auto blackFour = {std::pair{10, 6}, {10, 7}, {10, 8}, {10, 9}};
    const auto whiteFour = {std::pair{18, 14}, {18, 15}, {18, 16}, {18, 17}};
    preset(w, winner == 0 ? blackFour : std::initializer_list<std::pair<int, int>>{{1, 1}, {1, 3}, {1, 5}, {1, 7}},
           gomoku::Black);
    preset(w, winner == 0 ? std::initializer_list<std::pair<int, int>>{{3, 1}, {3, 3}, {3, 5}, {3, 7}} : whiteFour,
           gomoku::White);
    s.dialogs.answer(MsgResult(answer));
    if (winner == 0) {
        d.click(10, 10);
    } else {
        d.click(19, 19);
        if (winner == 2)
            d.keys({Qt::Key_Up, Qt::Key_Left, Qt::Key_Return});
    }

    // Yes to player two's win asks for both names again.
    QCOMPARE(s.dialogs.count(), winner == 2 && answer == int(MsgResult::Yes) ? 3 : 1);
    const ShownBox &box = s.dialogs.shown().first();
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.buttons, platform::MsgButtons::YesNo);
    QCOMPARE(int(box.icon), icon);
    if (answer == int(MsgResult::No)) {
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isLoaded());
        return;
    }
    QVERIFY(w.isVisible());
    QVERIFY(w.playerOneToMove());
    if (winner != 0) {
        QCOMPARE(w.game().moveCount(), int16_t(0));
        return;
    }
    // Play may go on from the finished position; the cursor still stands
    // on the winning stone.
    QCOMPARE(w.game().moveCount(), int16_t(9));
    d.clickHere(10, 10);
    QCOMPARE(d.text("messagetext"), QStringLiteral("对不起，该位置已有棋子，请换个位置下子！"));
    d.click(5, 12);
    QCOMPARE(w.game().moveCount(), int16_t(11));
}

void TestWindow::sizeMenuStartsANewGame()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    const QPoint star = d.pixelOf(4, 4) - d.pixelOfTwips(0, 0) + QPoint(1, 1);
    QCOMPARE(d.pic()->image().pixelColor(star), Silver);
    d.click(10, 10);

    d.trigger("size15");
    QCOMPARE(s.dialogs.count(), 0);
    QCOMPARE(w.game().size(), 15);
    QCOMPARE(w.game().moveCount(), int16_t(0));
    QCOMPARE(w.game().board(), gomoku::GomokuGame::Board{});
    QVERIFY(d.action("size15")->isChecked());
    QVERIFY(!d.action("size17")->isChecked() && !d.action("size19")->isChecked());
    QCOMPARE(visibleLabels(w, "henLabel1"), 15);
    QCOMPARE(visibleLabels(w, "lieLabel1"), 15);
    const QPoint noStar = d.pixelOf(4, 4) - d.pixelOfTwips(0, 0) + QPoint(1, 1);
    QCOMPARE(d.pic()->image().pixelColor(noStar), Grey);
    QCOMPARE(d.stoneAt(10, 10), Silver);

    // Row labels are centred on their lines; 1 to 9 are 80 twips wide, 10 on 160.
    const auto hen = w.findChildren<QLabel *>("henLabel1");
    const auto lie = w.findChildren<QLabel *>("lieLabel1");
    QCOMPARE(hen[0]->width(), platform::px(80));
    QCOMPARE(hen[9]->width(), platform::px(160));
    QCOMPARE(hen[9]->text(), QStringLiteral("10"));
    QVERIFY(std::abs(hen[9]->geometry().center().y() - d.pixelOf(10, 1).y()) <= 1);
    QVERIFY(std::abs(lie[9]->geometry().center().x() - d.pixelOf(1, 10).x()) <= 1);
    QVERIFY(hen[9]->geometry().right() < d.pixelOf(10, 1).x());
    QVERIFY(lie[9]->geometry().bottom() < d.pixelOf(1, 10).y());
}

void TestWindow::reopeningKeepsSizeModeAndNames()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    WindowDriver d{w};
    w.showModeless();
    d.trigger("size15");
    s.dialogs.answer(QStringLiteral("Ann"));
    s.dialogs.answer(QStringLiteral("Ben"));
    d.trigger("model2game");
    w.sysrefreshtimeTick();
    QVERIFY(!d.label("Label8")->isVisibleTo(&w));

    d.trigger("exitgame");
    QVERIFY(!w.isVisible());
    QVERIFY(!w.isLoaded());

    s.dialogs.clear();
    s.dialogs.answer(QStringLiteral("Cid"));
    s.dialogs.answerCancel();
    w.showModeless();
    QCOMPARE(w.game().size(), 15);
    QCOMPARE(w.gameMode(), GameMode::TwoPlayers);
    QVERIFY(d.action("size15")->isChecked() && !d.action("size19")->isChecked());
    QVERIFY(d.action("model2game")->isChecked() && !d.action("model1game")->isChecked());
    QCOMPARE(visibleLabels(w, "henLabel1"), 15);
    QCOMPARE(s.dialogs.count(), 2);
    QCOMPARE(s.dialogs.shown()[0].defaultText, QStringLiteral("Player1"));
    QCOMPARE(s.dialogs.shown()[1].defaultText, QStringLiteral("Player2"));
    QCOMPARE(d.text("Label18"), QStringLiteral("Cid VS Player2"));
    QCOMPARE(d.text("Label19"), QStringLiteral("两人对垒"));
    // The controls are back in their design state.
    QVERIFY(d.label("Label8")->isVisibleTo(&w));
    QCOMPARE(d.text("Label8"), QStringLiteral("3:"));

    d.trigger("model1game");
    QCOMPARE(d.text("Label18"), QStringLiteral("您好！ Cid"));
    preset(w, {{10, 6}, {10, 7}, {10, 8}, {10, 9}}, gomoku::Black);
    preset(w, {{3, 1}, {3, 3}, {3, 5}, {3, 7}}, gomoku::White);
    d.click(10, 10);
    QCOMPARE(s.dialogs.last().title, QStringLiteral("已分胜负（在计算机和Cid之间）"));
}

void TestWindow::undoAgainstTheComputer()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    d.trigger("backchess");
    QCOMPARE(s.dialogs.count(), 1);
    QCOMPARE(s.dialogs.last().text, QStringLiteral("唉，无棋可悔！"));
    QCOMPARE(s.dialogs.last().title, QStringLiteral("温馨提示"));
    QCOMPARE(s.dialogs.last().buttons, platform::MsgButtons::Ok);
    QCOMPARE(s.dialogs.last().icon, MsgIcon::Question);

    const QImage empty = d.pic()->image();
    d.click(10, 10);
    s.beeps.count = 0;
    d.trigger("backchess");
    QCOMPARE(s.beeps.count, 1);
    QCOMPARE(w.game().moveCount(), int16_t(0));
    QCOMPARE(w.game().board(), gomoku::GomokuGame::Board{});
    // The grid under both stones is drawn again.
    for (const auto &[row, col] : {std::pair{10, 10}, {9, 9}}) {
        QCOMPARE(d.stoneAt(row, col), Silver);
        const QPoint p = d.pixelOf(row, col) - d.pixelOfTwips(0, 0);
        for (const QPoint off : {QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3), QPoint(3, 3)})
            QCOMPARE(d.pic()->image().pixelColor(p + off), empty.pixelColor(p + off));
    }
    w.sysrefreshtimeTick();
    QCOMPARE(d.text("Label7"), QStringLiteral("您还可悔4步棋！"));
    d.click(10, 10);
    QCOMPARE(w.game().stoneAt(9, 9), gomoku::White);
}

void TestWindow::undoEntryAcrossModes()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    for (int i = 1; i <= 5; ++i) {
        d.click(10, 10);
        d.trigger("backchess");
        QCOMPARE(w.game().moveCount(), int16_t(0));
        w.sysrefreshtimeTick();
    }
    QVERIFY(!d.action("backchess")->isEnabled());
    d.click(10, 10);
    d.trigger("backchess");
    QCOMPARE(w.game().moveCount(), int16_t(2));

    d.trigger("model2game");
    w.sysrefreshtimeTick();
    QVERIFY(!d.action("backchess")->isEnabled());
    d.trigger("model1game");
    w.sysrefreshtimeTick();
    QVERIFY(d.action("backchess")->isEnabled());

    // Opened again in two-player mode the entry starts enabled, and undo
    // has no limit there.
    d.trigger("model2game");
    d.trigger("exitgame");
    w.showModeless();
    for (int i = 1; i <= 7; ++i) {
        d.click(10, 10);
        d.keys({Qt::Key_Up, Qt::Key_Return});
        QCOMPARE(w.game().moveCount(), int16_t(2));
        d.trigger("backchess");
        QCOMPARE(w.game().moveCount(), int16_t(0));
        w.sysrefreshtimeTick();
    }
}

// The ring that blinks while "nothing to take back" is shown is drawn on the
// screen only, as ever: no trace of it is left in the board's image.
void TestWindow::ringStaysOffTheBoardBehindTheUndoBox()
{
    ScriptedServices s;
    TickingDialogs dialogs;
    platform::Services services{s.clock, s.random, dialogs, s.beeps};
    frmWuZiQi w(services);
    w.showModeless();
    WindowDriver d{w};
    d.hover(8, 8);
    const QImage board = d.pic()->image();
    dialogs.whileOpen = [&] {
        for (int i = 0; i < 3; ++i)
            w.posTimeTick();
    };
    d.trigger("backchess");
    QCOMPARE(dialogs.opened, 1);
    QCOMPARE(d.pic()->image(), board);
}

void TestWindow::fullBoardEndsInADraw_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("answer");
    QTest::newRow("15 x 15, new game") << 15 << int(MsgResult::Yes);
    QTest::newRow("19 x 19, close") << 19 << int(MsgResult::No);
}

void TestWindow::fullBoardEndsInADraw()
{
    QFETCH(int, size);
    QFETCH(int, answer);
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    if (size == 15)
        d.trigger("size15");
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
            if (r != size || c != size)
                w.game().recordMove(r, c, ((c + 2 * r) / 2) % 2 ? gomoku::White : gomoku::Black);
        }
    }
    s.dialogs.answer(MsgResult(answer));
    d.click(size, size);
    QCOMPARE(s.dialogs.count(), 1);
    QCOMPARE(s.dialogs.last().text, QStringLiteral("棋盘已经下满了，双方不分胜负！再下一盘吧？"));
    QCOMPARE(s.dialogs.last().title, QStringLiteral("不分胜负（在计算机和Player1之间）"));
    QCOMPARE(s.dialogs.last().buttons, platform::MsgButtons::YesNo);
    if (answer == int(MsgResult::No)) {
        QVERIFY(!w.isLoaded());
        QCOMPARE(w.game().moveCount(), int16_t(size * size));
        return;
    }
    QCOMPARE(w.game().moveCount(), int16_t(0));
    QVERIFY(w.playerOneToMove());
}

// The arrows move player one's ring and Enter or Space plays there, as a
// press does; the mouse takes the ring back once it moves.
void TestWindow::playerOneOnTheKeyboard()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    d.hover(5, 5);
    s.beeps.count = 0;
    d.keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    QCOMPARE(w.cursor(), (gomoku::PosXY{7, 6}));
    QCOMPARE(w.findChild<QLineEdit *>("Text3")->text(), QStringLiteral("7"));
    QCOMPARE(w.findChild<QLineEdit *>("Text4")->text(), QStringLiteral("6"));
    QCOMPARE(s.beeps.count, 0);
    d.keys({Qt::Key_Return});
    QCOMPARE(w.game().stoneAt(6, 7), gomoku::Black);
    QCOMPARE(w.game().moveCount(), int16_t(2));
    QVERIFY(w.playerOneToMove());
    d.keys({Qt::Key_Space});
    QCOMPARE(d.text("messagetext"), QStringLiteral("对不起，该位置已有棋子，请换个位置下子！"));
    d.keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
            Qt::Key_Up, Qt::Key_Space});
    QCOMPARE(w.game().stoneAt(5, 1), gomoku::Black);
    d.hover(12, 12);
    QCOMPARE(w.cursor(), (gomoku::PosXY{12, 12}));

    // Player two's keys stay theirs, and player one's keys wait their turn.
    s.dialogs.answer(QStringLiteral("Ann"));
    s.dialogs.answer(QStringLiteral("Bob"));
    d.trigger("model2game");
    d.click(10, 10);
    d.keys({Qt::Key_Space, Qt::Key_Up});
    QCOMPARE(w.game().moveCount(), int16_t(1));
    QCOMPARE(w.cursor(), (gomoku::PosXY{10, 9}));
    d.keys({Qt::Key_Return});
    QCOMPARE(w.game().stoneAt(9, 10), gomoku::White);
}

void TestWindow::boardTellsItsPointToScreenReaders()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(d.pic());
    QVERIFY(board);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("棋盘"));
    d.hover(3, 5);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("第3行第5列，空"));
    d.click(10, 10);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("第10行第10列，黑子"));
    d.hover(9, 9);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("第9行第9列，白子"));
    d.keys({Qt::Key_Down});
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("第10行第9列，空"));
    d.trigger("backchess");
    d.hover(10, 10);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("第10行第10列，空"));
}

// Every control the keyboard reaches has a name of its own, and the board
// shows a frame while it has the focus.
void TestWindow::focusableControlsAreNamedAndShowTheFocus()
{
    ScriptedServices s;
    frmWuZiQi w(s.services);
    w.showModeless();
    WindowDriver d{w};
    QStringList names;
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(&w))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(c->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
    }
    QVERIFY(names.contains(QStringLiteral("棋盘")));
    for (const auto &[box, name] : {std::pair{"Text4", "所在行(Y)"}, {"Text3", "所在列(X)"}}) {
        auto *t = w.findChild<QLineEdit *>(QString::fromLatin1(box));
        QCOMPARE(QAccessible::queryAccessibleInterface(t)->text(QAccessible::Name), QString::fromUtf8(name));
    }

    auto *frame = w.findChild<QWidget *>(QStringLiteral("focusFrame"));
    QVERIFY(frame);
    const auto framePixels = [&] {
        const QImage img = frame->grab().toImage();
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, 0) == QColor(Qt::white) ? 1 : 0;
        return n;
    };
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    d.pic()->setFocus();
    QVERIFY(d.pic()->hasFocus());
    QVERIFY(framePixels() > frame->width() / 4);
    d.pic()->clearFocus();
    QCOMPARE(framePixels(), 0);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
