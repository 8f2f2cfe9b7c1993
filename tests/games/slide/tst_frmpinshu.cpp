// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardtext.h"
#include "frmpinshu.h"
#include "keyboardaccess.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "services.h"
#include "scriptedwalk.h"
#include "slidecontrols.h"

#include "fonts.h"
#include "settingsstore.h"
#include "../../platform/temporarystore.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const QString App = QStringLiteral("呵呵，Tovu");
const QString Section = QStringLiteral("移动数字");

// From the ordered 3 x 3 board the blank goes LLUU, then down and up 38
// times and down once more: 81 moves that leave "1 2 3/. 5 6/4 7 8",
// solved by pressing the squares 6, 7 and 8.
QString shortGameWalk() { return QStringLiteral("LLUU") + QStringLiteral("DU").repeated(38) + 'D'; }
const QString ShortGameBoard = QStringLiteral("1 2 3/. 5 6/4 7 8");

} // namespace

class TestFrmPinShu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadState();
    void layout_data();
    void layout();
    void sizeChange();
    void clicksWhileReady_data();
    void clicksWhileReady();
    void solvedGameRecordsItsTime();
    void unwritableStoreTellsThePlayer();
    void minimiseStopsTheClock_data();
    void minimiseStopsTheClock();
    void reopenedWindowStartsReady_data();
    void reopenedWindowStartsReady();
    void tabOrderIsReadingOrder_data();
    void tabOrderIsReadingOrder();
    void tilesNamedByNumberAndSquare();
    void tilesSlideFromTheKeyboard_data();
    void tilesSlideFromTheKeyboard();
    void keyboardSolvesAGame();
    void sizeListFromTheKeyboard();
    void focusIsVisible();

private:
    void press(int square, Qt::MouseButton button = Qt::LeftButton);
    // Each tile button shows its square: hidden for the blank, the tile's
    // number otherwise.
    void verifyButtonsFollowBoard();
    // Shuffles the 3 x 3 board along the scripted walk.
    void startShortGame();
    QStringList tabOrderNames() const;
    QString title() const { return platform::plainWindowTitle(w_.get()); }
    const slide::SlideControls &ui() const { return w_->controls(); }
    QTimer *timer1() const { return w_->findChild<QTimer *>(QStringLiteral("Timer1")); }

    std::unique_ptr<TemporaryStore> store_;
    ScriptedClock clock_;
    ScriptedRandom random_;
    RecordingBeeps beeps_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<frmPinShu> w_;
};

void TestFrmPinShu::initTestCase() { platform::installFontSubstitutions(); }

void TestFrmPinShu::init()
{
    store_ = std::make_unique<TemporaryStore>();
    QVERIFY(store_->isValid());
    random_ = ScriptedRandom();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    services_ = std::make_unique<platform::Services>(platform::Services{clock_, random_, *dialogs_, beeps_});
    w_ = std::make_unique<frmPinShu>(*services_);
    w_->showModeless();
}

void TestFrmPinShu::cleanup()
{
    w_.reset();
    store_.reset();
}

void TestFrmPinShu::press(int square, Qt::MouseButton button)
{
    QTest::mousePress(ui().cmdButton[square], button);
    QTest::mouseRelease(ui().cmdButton[square], button);
}

void TestFrmPinShu::verifyButtonsFollowBoard()
{
    const slide::SlideBoard &b = w_->board();
    for (int p = 0; p < slide::MaxSquares; ++p) {
        const bool tile = p < b.squareCount() && b.tiles()[p] != 0;
        QCOMPARE(ui().cmdButton[p]->isVisible(), tile);
        if (tile)
            QCOMPARE(ui().cmdButton[p]->text(), QString::number(b.tiles()[p]));
    }
}

void TestFrmPinShu::startShortGame()
{
    pushWalk(random_, shortGameWalk());
    QTest::mouseClick(ui().cmdXiPai, Qt::LeftButton);
    QCOMPARE(boardText(w_->board()), ShortGameBoard);
    QCOMPARE(ui().cmdXiPai->text(), QStringLiteral("新游戏"));
    QVERIFY(timer1()->isActive());
    verifyButtonsFollowBoard();
}

void TestFrmPinShu::loadState()
{
    QCOMPARE(title(), QStringLiteral("移动数字"));
    QCOMPARE(ui().cmdXiPai->text(), QStringLiteral("开始"));
    QCOMPARE(boardText(w_->board()), QStringLiteral("1 2 3/4 5 6/7 8 ."));
    verifyButtonsFollowBoard();
    QCOMPARE(ui().cmbSize->count(), 8);
    QCOMPARE(ui().cmbSize->itemText(0), QStringLiteral("2"));
    QCOMPARE(ui().cmbSize->itemText(7), QStringLiteral("9"));
    QCOMPARE(ui().cmbSize->currentText(), QStringLiteral("3"));
    QCOMPARE(ui().Label1->text(), QStringLiteral("玩法：将数字从小到大；从左到右，从上到下，排列即可"));
    QVERIFY(!timer1()->isActive());
    QCOMPARE(timer1()->interval(), 1000);
    QVERIFY(platform::wantsTopmost(w_.get()));
    QCOMPARE(random_.stirs, 1);
    QCOMPARE(ui().root->size(), QSize(295, 297));
    QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void TestFrmPinShu::layout_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("far");
    QTest::newRow("2 x 2") << 2 << 100 << 50 << 250;
    QTest::newRow("3 x 3") << 3 << 70 << 35 << 245;
    QTest::newRow("4 x 4") << 4 << 54 << 27 << 243;
    QTest::newRow("5 x 5") << 5 << 46 << 23 << 253;
    QTest::newRow("6 x 6") << 6 << 40 << 20 << 260;
    QTest::newRow("7 x 7") << 7 << 34 << 17 << 255;
    QTest::newRow("8 x 8") << 8 << 32 << 16 << 272;
    QTest::newRow("9 x 9") << 9 << 30 << 15 << 285;
}

void TestFrmPinShu::layout()
{
    QFETCH(int, size);
    QFETCH(int, side);
    QFETCH(int, first);
    QFETCH(int, far);
    ui().cmbSize->setCurrentIndex(0); // so that every row, 3 included, is a change
    ui().cmbSize->setCurrentIndex(size - 2);
    QCOMPARE(w_->board().boardSize(), size);
    QCOMPARE(ui().cmdButton[0]->geometry(), QRect(first, first, side, side));
    QCOMPARE(ui().cmdButton[size - 1]->geometry().right() + 1, far);            // top right
    QCOMPARE(ui().cmdButton[size * (size - 1)]->geometry().bottom() + 1, far);  // bottom left
    verifyButtonsFollowBoard();
    // Where the last row reaches over the rule line, the tiles lie on top.
    const QPoint overRule(first + 1, std::max(far - 1, ui().Label1->y() + 1));
    if (far > overRule.y())
        QCOMPARE(ui().root->childAt(overRule), ui().cmdButton[size * (size - 1)]);
    else
        QCOMPARE(ui().root->childAt(overRule), ui().Label1);
}

// The size already in use changes nothing; another size drops the game.
void TestFrmPinShu::sizeChange()
{
    startShortGame();
    w_->Timer1Timer();
    ui().cmbSize->setCurrentIndex(1);
    QCOMPARE(boardText(w_->board()), ShortGameBoard);
    QVERIFY(timer1()->isActive());
    QCOMPARE(w_->seconds(), 1);

    ui().cmbSize->setCurrentIndex(2);
    QCOMPARE(boardText(w_->board()), QStringLiteral("1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 ."));
    QVERIFY(!timer1()->isActive());
    QCOMPARE(w_->seconds(), 0);
    QCOMPARE(title(), QStringLiteral("移动数字"));
    QCOMPARE(ui().cmdXiPai->text(), QStringLiteral("开始"));
    verifyButtonsFollowBoard();
}

void TestFrmPinShu::clicksWhileReady_data()
{
    QTest::addColumn<QList<int>>("squares");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    const QString ordered = "1 2 3/4 5 6/7 8 .";
    QTest::newRow("a tile beside the blank slides (practice)")
        << QList<int>{7} << "1 2 3/4 5 6/7 . 8" << "新游戏";
    QTest::newRow("slid out and back is ready again") << QList<int>{7, 8} << ordered << "开始";
    QTest::newRow("diagonal to the blank") << QList<int>{4} << ordered << "开始";
    QTest::newRow("two squares away in the blank's row") << QList<int>{6} << ordered << "开始";
    QTest::newRow("round a square and back")
        << QList<int>{5, 4, 7, 8, 5, 4, 7, 8, 5, 4, 7, 8} << ordered << "开始";
}

// Without a shuffle the clock stays at 0, so no click records anything.
void TestFrmPinShu::clicksWhileReady()
{
    QFETCH(QList<int>, squares);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    ScriptedDialogs &dialogs = *dialogs_;
    for (const int p : squares)
        press(p, Qt::RightButton);
    QCOMPARE(boardText(w_->board()), text);
    QCOMPARE(ui().cmdXiPai->text(), caption);
    verifyButtonsFollowBoard();
    QVERIFY(!timer1()->isActive());
    QCOMPARE(dialogs.count(), 0);
    QCOMPARE(platform::GetSetting(App, Section, QStringLiteral("3"), QStringLiteral("-")), QStringLiteral("-"));
}

void TestFrmPinShu::solvedGameRecordsItsTime()
{
    ScriptedDialogs &dialogs = *dialogs_;
    dialogs.answer(QStringLiteral("  张三  "));
    startShortGame();
    for (int t = 0; t < 37; ++t)
        w_->Timer1Timer();
    QCOMPARE(title(), QStringLiteral("时间: 37 s"));
    press(6, Qt::LeftButton);
    press(7, Qt::RightButton);
    QCOMPARE(ui().cmdXiPai->text(), QStringLiteral("新游戏"));
    QCOMPARE(dialogs.count(), 0);
    press(8, Qt::MiddleButton);

    QCOMPARE(boardText(w_->board()), QStringLiteral("1 2 3/4 5 6/7 8 ."));
    verifyButtonsFollowBoard();
    QVERIFY(!timer1()->isActive());
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.last().kind, ShownBox::Kind::Input);
    QCOMPARE(dialogs.last().text, QStringLiteral("输入你的大名:"));
    QCOMPARE(dialogs.last().title, QStringLiteral("高分"));
    QCOMPARE(dialogs.last().defaultText, QString());
    QCOMPARE(platform::GetSetting(App, Section, QStringLiteral("3")), QStringLiteral("37"));
    QCOMPARE(platform::GetSetting(App, Section, QStringLiteral("玩家3")), QStringLiteral("张三"));
    QCOMPARE(w_->seconds(), 0);
    QCOMPARE(ui().cmdXiPai->text(), QStringLiteral("开始"));
    QCOMPARE(w_->focusWidget(), ui().cmdXiPai);
    QCOMPARE(title(), QStringLiteral("时间: 37 s"));

    w_->findChild<QAction *>(QStringLiteral("mnuHighScore"))->trigger();
    QCOMPARE(dialogs.count(), 2);
    QCOMPARE(dialogs.last().kind, ShownBox::Kind::Message);
    QCOMPARE(dialogs.last().title, QStringLiteral("高分"));
    QCOMPARE(dialogs.last().buttons, platform::MsgButtons::Ok);
    QVERIFY(dialogs.last().text.contains(QStringLiteral("\r\n3\t37\t张三\r\n")));
}

void TestFrmPinShu::unwritableStoreTellsThePlayer()
{
    QVERIFY(store_->makeUnwritable());
    ScriptedDialogs &dialogs = *dialogs_;
    startShortGame();
    w_->Timer1Timer();
    for (const int p : {6, 7, 8})
        press(p);
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.last().kind, ShownBox::Kind::Message);
    QCOMPARE(dialogs.last().title, QStringLiteral("高分"));
    QCOMPARE(dialogs.last().icon, platform::MsgIcon::Exclamation);
    QCOMPARE(ui().cmdXiPai->text(), QStringLiteral("开始"));
}

void TestFrmPinShu::minimiseStopsTheClock_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("during a game") << true;
    QTest::newRow("while ready") << false;
}

void TestFrmPinShu::minimiseStopsTheClock()
{
    QFETCH(bool, playing);
    if (playing)
        startShortGame();
    w_->setWindowState(Qt::WindowMinimized);
    QVERIFY(!timer1()->isActive());
    w_->setWindowState(Qt::WindowNoState);
    QCOMPARE(timer1()->isActive(), playing);
    QCOMPARE(w_->focusWidget(), ui().cmdXiPai);
}

void TestFrmPinShu::reopenedWindowStartsReady_data()
{
    QTest::addColumn<bool>("closedMinimised");
    QTest::newRow("closed after a restore") << false;
    QTest::newRow("closed while minimised") << true;
}

// A clock paused by a minimise in one opening does not run in the next,
// where a slide out and back would record its seconds.
void TestFrmPinShu::reopenedWindowStartsReady()
{
    QFETCH(bool, closedMinimised);
    startShortGame(); // closes at the size the next opening starts with
    w_->setWindowState(Qt::WindowMinimized);
    if (!closedMinimised)
        w_->setWindowState(Qt::WindowNoState);
    QVERIFY(w_->unload());
    QVERIFY(!timer1()->isActive());

    w_->showModeless();
    QVERIFY(!w_->isMinimized());
    QCOMPARE(boardText(w_->board()), QStringLiteral("1 2 3/4 5 6/7 8 ."));
    QCOMPARE(ui().cmdXiPai->text(), QStringLiteral("开始"));
    QCOMPARE(title(), QStringLiteral("移动数字"));
    QVERIFY(!timer1()->isActive());
    ScriptedDialogs &dialogs = *dialogs_;
    press(7);
    press(8);
    QCOMPARE(dialogs.count(), 0);
    QVERIFY(!timer1()->isActive());
}

QStringList TestFrmPinShu::tabOrderNames() const
{
    QStringList names;
    for (const QWidget *w : tabOrder(w_.get()))
        names << w->objectName();
    return names;
}

void TestFrmPinShu::tabOrderIsReadingOrder_data()
{
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<QList<int>>("squares");
    QTest::newRow("ready") << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("shuffled: the blank is skipped") << true << QList<int>{0, 1, 2, 4, 5, 6, 7, 8};
}

// The size list and the shuffle button, then the tiles row by row.
void TestFrmPinShu::tabOrderIsReadingOrder()
{
    QFETCH(bool, shuffled);
    QFETCH(QList<int>, squares);
    if (shuffled)
        startShortGame();
    QStringList expected{"cmbSize", "cmdXiPai"};
    for (const int p : squares)
        expected << QStringLiteral("cmdButton%1").arg(p);
    QCOMPARE(tabOrderNames(), expected);
}

void TestFrmPinShu::tilesNamedByNumberAndSquare()
{
    startShortGame(); // 1 2 3/. 5 6/4 7 8
    // The size list reads its value and is labelled by the label beside it.
    const auto labels = QAccessible::queryAccessibleInterface(ui().cmbSize)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("大小:"));
    QCOMPARE(accessibleName(ui().cmdXiPai), QStringLiteral("新游戏"));
    QCOMPARE(accessibleName(ui().cmdButton[0]), QStringLiteral("数字1，第1行第1列"));
    QCOMPARE(accessibleName(ui().cmdButton[6]), QStringLiteral("数字4，第3行第1列"));
    press(6);
    QCOMPARE(accessibleName(ui().cmdButton[3]), QStringLiteral("数字4，第2行第1列"));
    QCOMPARE(namelessOrRepeated(w_.get()), QStringList());
}

void TestFrmPinShu::tilesSlideFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QString>("board");
    const QString slid = "1 2 3/4 5 6/7 . 8";
    const QString ordered = "1 2 3/4 5 6/7 8 .";
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << slid;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << slid;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << slid;
    // Held down, the key would slide the tile back and forth.
    QTest::newRow("held space repeats nothing") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << ordered;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false << ordered;
}

// The key that presses a button presses a tile, as the mouse does: the tile
// slides and the focus goes with it.
void TestFrmPinShu::tilesSlideFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(QString, board);
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    slide::TileButton *tile = ui().cmdButton[7];
    tile->setFocus();
    QKeyEvent down(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
    QApplication::sendEvent(tile, &down);
    QCOMPARE(boardText(w_->board()), board);
    verifyButtonsFollowBoard();
    if (board.contains(". 8"))
        QCOMPARE(w_->focusWidget(), ui().cmdButton[8]);
}

void TestFrmPinShu::keyboardSolvesAGame()
{
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    ScriptedDialogs &dialogs = *dialogs_;
    dialogs.answer(QStringLiteral("李四"));
    startShortGame();
    w_->Timer1Timer();
    for (const int p : {6, 7, 8}) {
        ui().cmdButton[p]->setFocus();
        QTest::keyClick(ui().cmdButton[p], Qt::Key_Space);
    }
    QCOMPARE(boardText(w_->board()), QStringLiteral("1 2 3/4 5 6/7 8 ."));
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(platform::GetSetting(App, Section, QStringLiteral("玩家3")), QStringLiteral("李四"));
    QCOMPARE(w_->focusWidget(), ui().cmdXiPai);
    // Space on the shuffle button starts the next game.
    pushWalk(random_, shortGameWalk());
    QTest::keyClick(ui().cmdXiPai, Qt::Key_Space);
    QCOMPARE(boardText(w_->board()), ShortGameBoard);
}

void TestFrmPinShu::sizeListFromTheKeyboard()
{
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    ui().cmbSize->setFocus();
    QTest::keyClick(ui().cmbSize, Qt::Key_Down);
    QCOMPARE(boardText(w_->board()), QStringLiteral("1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 ."));
    verifyButtonsFollowBoard();
}

void TestFrmPinShu::focusIsVisible()
{
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    for (QWidget *w : tabOrder(w_.get()))
        QVERIFY2(showsFocus(w), qPrintable(w->objectName()));
}

QTEST_MAIN(TestFrmPinShu)
#include "tst_frmpinshu.moc"
