// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The falling-blocks window on real widgets: its load state, keys, drawing,
// preview, menu, the game-over question and closing.
#include "blocksfixture.h"
#include "frmeluosi.h"
#include "piecepictures.h"

#include "fonts.h"
#include "picturebox.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "services.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QAccessible>
#include <QPointer>
#include <QtTest>

#include <memory>

using platform::MsgResult;

namespace {

// A loaded window whose pieces come in the order given (types 1..7); the
// last type repeats.
struct Game {
    ScriptedClock clock;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    RecordingBeeps beeps;
    platform::Services services{clock, random, dialogs, beeps};
    std::unique_ptr<frmELuoSi> w;

    explicit Game(std::initializer_list<int> types)
    {
        for (int t : types)
            random.pushIndex(t - 1, 7);
        w = std::make_unique<frmELuoSi>(services);
        w->showModeless();
    }
    blocks::BlocksGame &g() { return w->game(); }
    // A key, and the events behind it: the second half of a drop step and a
    // game-over question run there.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(w.get(), k, mods);
        QCoreApplication::processEvents();
    }
    QPoint spriteCell() const
    {
        return (w->picPictureNow->pos() - QPoint(1, 1)) / blocks::CellPixels;
    }
};

QImage rgb32(const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }

QImage whiteBoard()
{
    QImage img(200, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

const QString Caption3 = QStringLiteral("Zintar\t\t目前第：3级（共10级）");

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::installFontSubstitutions(); }

    void loadState()
    {
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        qApp->setWindowIcon(QIcon(icon));
        Game t{4, 7};
        frmELuoSi &w = *t.w;
        QCOMPARE(w.windowIcon().cacheKey(), qApp->windowIcon().cacheKey());
        QCOMPARE(platform::plainWindowTitle(&w), Caption3);
        QCOMPARE(w.Label1->text(), QStringLiteral("行数:0"));
        QCOMPARE(w.Label2->text(),
                 QStringLiteral("键盘控制方法：\r\n\r\n← 左方向键控制方块向左移动；\r\n\r\n"
                                "→ 右方向键控制方块向右移动；\r\n\r\n"
                                "↓ 下方向键控制方块向下快速移动；\r\n\r\n"
                                "↑上方向键 或 空格键 控制方块的顺时针方向的翻转。"));
        QCOMPARE(rgb32(w.imgPictureNext->pixmap()), blocks::piecePicture(29));
        QVERIFY(w.imgPictureNext->isVisible());
        QCOMPARE(w.cmdDisplay->text(), QStringLiteral("隐藏(&D)"));
        // The first piece hangs at the top for one full interval.
        QVERIFY(w.picPictureNow->isVisible());
        QCOMPARE(w.picPictureNow->geometry(), QRect(81, 1, 60, 40));
        QCOMPARE(w.picPictureNow->screenImage(), blocks::piecePicture(19));
        QCOMPARE((QList<int>{t.g().state().pieceType, t.g().state().pieceLeft, t.g().state().pieceTop}), (QList<int>{4, 4, 0}));
        QVERIFY(w.tmrDrop->isActive());
        QCOMPARE(w.tmrDrop->interval(), 800);
        QVERIFY(!w.mnuHard->isEnabled());
        QVERIFY(platform::wantsTopmost(&w));
        QCOMPARE(w.picBackGround->image(), whiteBoard());
    }

    void layout()
    {
        Game t{1};
        frmELuoSi &w = *t.w;
        QCOMPARE(w.minimumSize(), w.maximumSize()); // a fixed border
        QCOMPARE(w.size(), QSize(330, 423 + w.menuBar->height()));
        // The client area lies below the menu bar; the controls are placed in it.
        QCOMPARE(w.picBackGround->parentWidget()->geometry(), QRect(0, w.menuBar->height(), 330, 423));
        QCOMPARE(w.picBackGround->geometry(), QRect(112, 8, 202, 402));
        QCOMPARE(w.picBackGround->clientSize(), QSize(200, 400));
        QCOMPARE(w.fraFrameNext->geometry(), QRect(8, 8, 89, 157));
        QCOMPARE(w.fraFrameNext->title(), QStringLiteral("下一形状"));
        QCOMPARE(w.picPictureNextBackGround->geometry(), QRect(8, 24, 74, 89));
        QCOMPARE(w.cmdDisplay->geometry(), QRect(8, 120, 73, 29));
        QCOMPARE(w.Label1->geometry(), QRect(8, 176, 96, 16));
        QCOMPARE(w.Label2->geometry(), QRect(8, 208, 97, 201));
        QCOMPARE(w.Label1->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(w.Label2->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QCOMPARE(w.Label1->palette().color(QPalette::Window), QColor(0, 0, 0));
        QCOMPARE(w.Label1->font().family(), QStringLiteral("宋体"));
        QCOMPARE(w.Label1->font().pointSize(), 12);
        QCOMPARE(w.menuBar->actions().first()->text(), QStringLiteral("文件(&G)"));
        QCOMPARE((QStringList{w.mnuGameNew->text(), w.mnuHard->text(), w.mnuGameExit->text()}),
                 (QStringList{"新游戏(&N)", "难度(&H)", "退出(&X)"}));
    }

    void keyMap_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("after"); // PieceLeft, PieceTop, TurnCount
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << QList<int>{3, 0, 0};
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << QList<int>{5, 0, 0};
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << QList<int>{4, 1, 0};
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << QList<int>{4, 0, 1};
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << QList<int>{4, 0, 1};
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << QList<int>{3, 0, 0};
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << QList<int>{5, 0, 0};
        QTest::newRow("A") << int(Qt::Key_A) << 0 << QList<int>{4, 0, 0};
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << QList<int>{4, 0, 0};
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << QList<int>{4, 0, 0};
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << QList<int>{4, 0, 0};
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << QList<int>{4, 0, 0};
    }
    void keyMap()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, after);
        Game t{4};
        t.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE((QList<int>{t.g().state().pieceLeft, t.g().state().pieceTop, t.g().state().turnCount}), after);
        QCOMPARE(t.spriteCell(), QPoint(after[0], after[1]));
        QCOMPARE(t.w->picPictureNow->size(), blocks::piecePicture(t.g().current().picture).size());
    }

    // After No the landed piece stays hidden where it was: no key may move
    // it, land it again or paint it into the board.
    void keysDoNothingWhileStopped()
    {
        Game t{7};
        for (std::size_t y = 3; y <= 20; ++y)
            fillCell(t.g(), int(5), int(y));
        t.dialogs.answer(MsgResult::No);
        t.key(Qt::Key_Down);
        QCOMPARE(t.dialogs.count(), 1);
        QVERIFY(!t.g().state().pieceShown);
        const blocks::Grid board = t.g().state().board;
        const QList<int> piece{t.g().state().pieceLeft, t.g().state().pieceTop, t.g().state().turnCount};
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Space, Qt::Key_Down})
            t.key(k);
        QVERIFY(t.g().state().board == board);
        QCOMPARE((QList<int>{t.g().state().pieceLeft, t.g().state().pieceTop, t.g().state().turnCount}), piece);
        QCOMPARE(t.w->picBackGround->image(), whiteBoard());
        QCOMPARE(t.dialogs.count(), 1);
    }

    void gameOverQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void gameOverQuestion()
    {
        QFETCH(bool, yes);
        Game t{7, 3};
        frmELuoSi &w = *t.w;
        edit(t.g(), [&](blocks::BlocksState &s) { s.rowCount = 3; });
        for (std::size_t y = 3; y <= 20; ++y)
            fillCell(t.g(), int(5), int(y));
        t.dialogs.answer(yes ? MsgResult::Yes : MsgResult::No);
        QTest::keyClick(&w, Qt::Key_Down);
        // The question comes once control is back in the event loop; a key
        // that arrives first moves nothing.
        QCOMPARE(t.dialogs.count(), 0);
        QVERIFY(!w.tmrDrop->isActive());
        const int left = t.g().state().pieceLeft;
        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(t.g().state().pieceLeft, left);
        QCoreApplication::processEvents();
        QCOMPARE(t.dialogs.count(), 1);
        QCOMPARE(t.dialogs.last().text, QStringLiteral("完了！再试？"));
        QCOMPARE(t.dialogs.last().title, QString());
        QCOMPARE(t.dialogs.last().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(t.dialogs.last().icon, platform::MsgIcon::Question);
        // The row label shows the count of the game that ended.
        QCOMPARE(w.Label1->text(), QStringLiteral("行数:3"));
        QCOMPARE(w.tmrDrop->isActive(), yes);
        QCOMPARE(w.picPictureNow->isVisible(), yes);
        QCOMPARE(w.imgPictureNext->pixmap().isNull(), !yes);
        QCOMPARE(w.picBackGround->image(), whiteBoard());
        if (!yes) {
            w.mnuGameNew->trigger();
            QVERIFY(w.tmrDrop->isActive());
            QVERIFY(w.picPictureNow->isVisible());
            QCOMPARE(rgb32(w.imgPictureNext->pixmap()), blocks::piecePicture(15));
        }
    }

    // A square on the floor, then a T pointing down steered beside it so
    // that an empty cell of its box lies over one of the square's tiles.
    void blendsAfterMovesAndTurns()
    {
        Game t{7, 4, 1};
        frmELuoSi &w = *t.w;
        for (int i = 0; i < 40 && t.g().state().pieceType == 7; ++i)
            t.key(Qt::Key_Down);
        QCOMPARE(t.g().state().pieceType, 4);
        t.key(Qt::Key_Up);
        t.key(Qt::Key_Up);
        QCOMPARE(t.g().current().picture, 21);
        // After a turn the sprite shows its clean picture, white cells opaque.
        QCOMPARE(w.picPictureNow->screenImage(), blocks::piecePicture(21));
        while (t.g().state().pieceLeft < 5)
            t.key(Qt::Key_Right);
        for (int i = 0; i < 40 && t.g().state().pieceTop < 17; ++i)
            t.key(Qt::Key_Down);
        QCOMPARE(QPoint(t.g().state().pieceLeft, t.g().state().pieceTop), QPoint(5, 17));

        // After a move the white cells show the board beneath (AND).
        const QImage &clean = blocks::piecePicture(21);
        const QImage &board = w.picBackGround->image();
        QImage expected = clean;
        for (int y = 0; y < clean.height(); ++y)
            for (int x = 0; x < clean.width(); ++x)
                expected.setPixel(x, y, clean.pixel(x, y) & board.pixel(100 + x, 340 + y));
        QCOMPARE(w.picPictureNow->screenImage(), expected);
        const QImage shown = w.picBackGround->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixel(1 + 110, 1 + 370), qRgb(0, 0, 255));   // the square through a white cell
        QCOMPARE(shown.pixel(1 + 150, 1 + 370), qRgb(255, 255, 255)); // white over an empty cell
        QCOMPARE(shown.pixel(1 + 130, 1 + 350), qRgb(255, 128, 0));   // the T's own tile

        // Landing ANDs the clean picture into the board: the square survives
        // under the T's white cell.
        t.key(Qt::Key_Down);
        QCOMPARE(board.pixel(110, 370), qRgb(0, 0, 255));
        QCOMPARE(board.pixel(130, 370), qRgb(255, 128, 0));
        QCOMPARE(board.pixel(150, 370), qRgb(255, 255, 255));
        QCOMPARE(board.pixel(110, 350), qRgb(255, 128, 0));
    }

    // Shifting row r: pixel rows 0 .. 20(r-1)-1 move down by 20, row 1's
    // pixels stay, rows below r stay.
    void rowShiftMovesTheImage()
    {
        Game t{1};
        t.w->draw({{blocks::Landed{29, 0, 18}, blocks::Landed{11, 9, 0}, blocks::Landed{12, 3, 16}}});
        const QImage before = t.w->picBackGround->image();
        t.w->draw({{blocks::RowRemoved{19}}});
        const QImage &after = t.w->picBackGround->image();
        for (int y = 0; y < 400; ++y) {
            const int from = y < 20 || y >= 380 ? y : y - 20;
            QVERIFY2(std::equal(after.constScanLine(y), after.constScanLine(y) + 800, before.constScanLine(from)),
                     qPrintable(QStringLiteral("pixel row %1").arg(y)));
        }
    }

    void previewIsCentred_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("straight") << 1 << QPoint(27, 4);
        QTest::newRow("Z") << 2 << QPoint(7, 24);
        QTest::newRow("L") << 3 << QPoint(17, 14);
        QTest::newRow("T") << 4 << QPoint(7, 24);
        QTest::newRow("J") << 5 << QPoint(17, 14);
        QTest::newRow("S") << 6 << QPoint(7, 24);
        QTest::newRow("square") << 7 << QPoint(17, 24);
    }
    void previewIsCentred()
    {
        QFETCH(int, type);
        QFETCH(QPoint, at);
        Game t{1};
        t.w->draw({{blocks::NextShown{blocks::firstPicture(type)}}});
        const QImage &pic = blocks::piecePicture(blocks::firstPicture(type));
        QCOMPARE(t.w->imgPictureNext->geometry(), QRect(at, pic.size()));
        QCOMPARE(rgb32(t.w->imgPictureNext->pixmap()), pic);
    }

    void previewToggle()
    {
        Game t{1, 2, 3, 5};
        frmELuoSi &w = *t.w;
        QTest::mouseClick(w.cmdDisplay, Qt::LeftButton);
        QVERIFY(w.imgPictureNext->isHidden());
        QCOMPARE(w.cmdDisplay->text(), QStringLiteral("显示(&S)"));
        // A new game still loads the next piece while the preview is hidden.
        w.mnuGameNew->trigger();
        QCOMPARE(t.g().state().nextType, 5);
        QTest::mouseClick(w.cmdDisplay, Qt::LeftButton);
        QVERIFY(w.imgPictureNext->isVisible());
        QCOMPARE(w.cmdDisplay->text(), QStringLiteral("隐藏(&D)"));
        QCOMPARE(rgb32(w.imgPictureNext->pixmap()), blocks::piecePicture(23));
        QCOMPARE(w.imgPictureNext->pos(), QPoint(17, 14));
    }

    void difficulty_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("level");
        QTest::newRow("5") << "5" << 600 << 5;
        QTest::newRow("blanks around 7") << " 7 " << 400 << 7;
        QTest::newRow("1.5 rounds to 2") << "1.5" << 900 << 2;
        QTest::newRow("2.5 rounds to 2") << "2.5" << 900 << 2;
        QTest::newRow("10.5 rounds to 10") << "10.5" << 100 << 10;
        QTest::newRow("0 is too low") << "0" << 800 << 3;
        QTest::newRow("0.5 rounds to 0") << "0.5" << 800 << 3;
        QTest::newRow("11 is too high") << "11" << 800 << 3;
        QTest::newRow("not a number") << "abc" << 800 << 3;
        QTest::newRow("number then letters") << "7abc" << 800 << 3;
        QTest::newRow("cancel") << "" << 800 << 3;
    }
    void difficulty()
    {
        QFETCH(QString, answer);
        QFETCH(int, interval);
        QFETCH(int, level);
        Game t{1};
        frmELuoSi &w = *t.w;
        t.dialogs.answer(answer);
        w.mnuHard->setEnabled(true); // as if it were enabled
        w.mnuHard->trigger();
        QCOMPARE(t.dialogs.count(), 1);
        QCOMPARE(t.dialogs.last().kind, ShownBox::Kind::Input);
        QCOMPARE(t.dialogs.last().text, QStringLiteral("输入难度等级（1-10）"));
        QCOMPARE(t.dialogs.last().title, QStringLiteral("难度等级"));
        QCOMPARE(t.dialogs.last().defaultText, QStringLiteral("1"));
        QCOMPARE(w.tmrDrop->interval(), interval);
        QCOMPARE(platform::plainWindowTitle(&w),
                 QStringLiteral("Zintar\t\t目前第：%1级（共10级）").arg(level));
    }

    void closeAndReopenStartsAfresh()
    {
        Game t{2};
        frmELuoSi &w = *t.w;
        edit(t.g(), [&](blocks::BlocksState &s) { s.rowCount = 42; });
        w.draw(t.g().setDifficulty(9));
        QTest::mouseClick(w.cmdDisplay, Qt::LeftButton);
        w.mnuGameExit->trigger();
        QVERIFY(!w.isLoaded());
        QVERIFY(!w.isVisible());
        QVERIFY(!w.tmrDrop->isActive());
        w.showModeless();
        QCOMPARE(platform::plainWindowTitle(&w), Caption3);
        QCOMPARE(w.Label1->text(), QStringLiteral("行数:0"));
        QCOMPARE(t.g().state().rowCount, 0);
        QCOMPARE(w.tmrDrop->interval(), 800);
        QVERIFY(w.tmrDrop->isActive());
        QVERIFY(w.imgPictureNext->isVisible());
        QCOMPARE(w.cmdDisplay->text(), QStringLiteral("隐藏(&D)"));
    }

    // Tab reaches the preview button with a visible focus and Return presses
    // it, while the game's five keys still reach the game; a click leaves
    // the focus where it was, so Space after a click still turns the piece.
    void buttonFromTheKeyboard()
    {
        Game same{1, 2};
        Game t{1, 2};
        frmELuoSi &w = *t.w;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.hasFocus());
        QTest::mouseClick(w.cmdDisplay, Qt::LeftButton);
        QVERIFY(!w.cmdDisplay->hasFocus());
        QTest::mouseClick(w.cmdDisplay, Qt::LeftButton);
        const QImage unfocused = w.cmdDisplay->grab().toImage();
        t.key(Qt::Key_Tab);
        QVERIFY(w.cmdDisplay->hasFocus());
        QVERIFY(w.cmdDisplay->grab().toImage() != unfocused);
        QTest::keyClick(w.cmdDisplay, Qt::Key_Return);
        QVERIFY(w.imgPictureNext->isHidden());
        QCOMPARE(w.cmdDisplay->text(), QStringLiteral("显示(&S)"));
        QTest::keyClick(w.cmdDisplay, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(w.imgPictureNext->isVisible());
        // The same keys as sent to the window of a game with the same pieces.
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right}) {
            QTest::keyClick(w.cmdDisplay, k);
            same.key(k);
        }
        const auto where = [](Game &g) { return QList<int>{g.g().state().pieceLeft, g.g().state().pieceTop, g.g().state().turnCount}; };
        QCOMPARE(where(t), where(same));
        QCOMPARE(t.g().state().turnCount, 2);
        QCOMPARE(t.g().state().pieceTop, 1);
        QVERIFY(w.imgPictureNext->isVisible()); // Space turned the piece, not the button
        QVERIFY(w.cmdDisplay->hasFocus());
        // In reading order the chain goes back to the window, whose keys
        // are the game's.
        QTest::keyClick(w.cmdDisplay, Qt::Key_Tab);
        QVERIFY(w.hasFocus());
    }

    // A screen reader names every control that takes the focus by its caption.
    void focusableControlsHaveNames()
    {
        Game t{1};
        frmELuoSi &w = *t.w;
        int focusable = 0;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(&w))
                continue;
            ++focusable;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
        }
        QCOMPARE(focusable, 1);
        QVERIFY(QAccessible::queryAccessibleInterface(w.cmdDisplay)->text(QAccessible::Name).startsWith(u"隐藏"));
        QTest::mouseClick(w.cmdDisplay, Qt::LeftButton);
        QVERIFY(QAccessible::queryAccessibleInterface(w.cmdDisplay)->text(QAccessible::Name).startsWith(u"显示"));
    }

    // Every load makes one fresh set of controls; the old set leaves the
    // window and the new one answers the keyboard as the first did.
    void reloadMakesOneSetOfControls()
    {
        Game t{1};
        frmELuoSi &w = *t.w;
        const QPointer<QPushButton> old = w.cmdDisplay;
        w.unload();
        w.showModeless();
        QCOMPARE(w.findChildren<QPushButton *>(QStringLiteral("cmdDisplay")).size(), 1);
        QCOMPARE(w.findChildren<platform::PictureBox *>(QStringLiteral("picBackGround")).size(), 1);
        QVERIFY(w.cmdDisplay != old);
        QTRY_VERIFY(old.isNull());
        t.key(Qt::Key_Tab);
        QTest::keyClick(w.cmdDisplay, Qt::Key_Return);
        QVERIFY(w.imgPictureNext->isHidden());
        QCOMPARE(w.picBackGround->image(), whiteBoard());
    }

    // The window closes (and perhaps opens again) after a Down key's drop
    // step, before its second half: that half must leave the window alone.
    void closedDuringTheDropStep_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("closed") << false;
        QTest::newRow("closed and opened again") << true;
    }
    void closedDuringTheDropStep()
    {
        QFETCH(bool, reopen);
        Game t{1};
        frmELuoSi &w = *t.w;
        // Below the floor, where the step's last guard would start a piece.
        edit(t.g(), [&](blocks::BlocksState &s) { s.pieceTop = 17; });
        QMetaObject::invokeMethod(&w, [&] {
            w.unload();
            if (reopen)
                w.showModeless();
        }, Qt::QueuedConnection);
        const int draws = t.random.draws;
        t.key(Qt::Key_Down);
        QCOMPARE(w.isLoaded(), reopen);
        QCOMPARE(w.tmrDrop->isActive(), reopen);
        QCOMPARE(t.random.draws, draws + (reopen ? 2 : 0)); // only the new load drew pieces
        QCOMPARE(t.g().state().pieceTop, reopen ? 0 : 18);
    }

    // A Down key waiting behind a drop step runs before the step's second half.
    void downWaitingBehindADropStep()
    {
        Game t{4};
        QCoreApplication::postEvent(t.w.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        t.key(Qt::Key_Down);
        QCOMPARE(t.g().state().pieceTop, 2);
        QCOMPARE(t.spriteCell(), QPoint(4, 2));
    }

    void timerDropsThePiece()
    {
        Game t{4};
        t.w->tmrDrop->setInterval(1);
        QTRY_VERIFY(t.g().state().pieceTop >= 2);
        QCOMPARE(t.spriteCell().y(), t.g().state().pieceTop);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
