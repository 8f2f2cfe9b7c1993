// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmcaishuzi.h"
#include "keyboardaccess.h"
#include "pegshape.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "services.h"
#include "secretscript.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using guess::GuessGame;

namespace {

const QString Prompt = QStringLiteral("请输入一个四位数");

// A loaded window whose secrets come from the script.
struct Game {
    explicit Game(const QStringList &secrets) : random(drawing(secrets))
    {
        w = std::make_unique<frmCaiShuZi>(services);
        w->showModeless();
    }
    ~Game() { w->unload(); }

    template <typename T = QWidget>
    T *ctl(const QString &name) const
    {
        T *c = w->findChild<T *>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    QLineEdit *text1() const { return ctl<QLineEdit>(QStringLiteral("Text1")); }
    QPushButton *command2() const { return ctl<QPushButton>(QStringLiteral("Command2")); }
    QPushButton *button(const char *name) const { return ctl<QPushButton>(QLatin1String(name)); }
    QPushButton *digit(int i) const { return ctl<QPushButton>(QStringLiteral("Command3(%1)").arg(i)); }
    QLineEdit *history(int row) const { return ctl<QLineEdit>(QStringLiteral("Text2(%1)").arg(row)); }
    QAction *action(const char *name) const { return ctl<QAction>(QLatin1String(name)); }
    QString label3() const { return ctl<QLabel>(QStringLiteral("Label3"))->text(); }
    QString secret() const { return ctl<QLineEdit>(QStringLiteral("Text3"))->text(); }
    QString focus() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

    // One letter a peg: W white, R red, B blue, Y yellow.
    QString pegs(int row) const
    {
        QString s;
        for (int k = 0; k < 4; ++k) {
            const QColor c = ctl<PegShape>(QStringLiteral("Shape1(%1)").arg(4 * row + k))->fillColor();
            s += c == QColor(Qt::white) ? u'W' : c == QColor(255, 0, 0) ? u'R'
               : c == QColor(0, 0, 255) ? u'B' : c == QColor(255, 255, 0) ? u'Y' : u'?';
        }
        return s;
    }
    QStringList allPegs() const
    {
        QStringList rows;
        for (int r = 0; r < GuessGame::MaxSteps; ++r)
            rows << pegs(r);
        return rows;
    }
    QStringList allHistory() const
    {
        QStringList rows;
        for (int r = 0; r < GuessGame::MaxSteps; ++r)
            rows << history(r)->text();
        return rows;
    }

    // Types into whatever has the focus, as a player does; '\b' is backspace.
    void type(const QString &keys) const
    {
        for (QChar c : keys) {
            QWidget *target = w->focusWidget() ? w->focusWidget() : w.get();
            if (c == u'\b')
                QTest::keyClick(target, Qt::Key_Backspace);
            else if (c == u'\r')
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, c.toLatin1());
        }
    }
    void guess(const QString &text) const
    {
        text1()->setText(text);
        command2()->click();
    }

    ScriptedClock clock;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    RecordingBeeps beeps;
    platform::Services services{clock, random, dialogs, beeps};
    std::unique_ptr<frmCaiShuZi> w;
};

} // namespace

class TestFrmCaiShuZi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QPixmap icon(16, 16);
        icon.fill(Qt::green);
        qApp->setWindowIcon(QIcon(icon));
    }

    void loadsReadyToPlay()
    {
        Game g({"4172"});
        QCOMPARE(platform::plainWindowTitle(g.w.get()), QStringLiteral("猜数字"));
        QVERIFY(platform::wantsTopmost(g.w.get()));
        QCOMPARE(g.w->windowIcon().cacheKey(), qApp->windowIcon().cacheKey());
        QCOMPARE(g.w->minimumSize(), g.w->maximumSize());
        QCOMPARE(g.ctl(QStringLiteral("client"))->size(), QSize(408, 318));
        QCOMPARE(g.text1()->text(), Prompt);
        QCOMPARE(g.secret(), QStringLiteral("4172"));
        QVERIFY(g.ctl<QRadioButton>(QStringLiteral("Option1"))->isChecked());
        QVERIFY(!g.ctl<QRadioButton>(QStringLiteral("Option2"))->isChecked());
        QVERIFY(g.action("Basic")->isChecked());
        QVERIFY(!g.action("Expert")->isChecked());
        QCOMPARE(g.allPegs(), QStringList(12, QStringLiteral("WWWW")));
        QCOMPARE(g.label3(), QString());

        // A click in the entry takes the prompt away.
        QTest::mouseClick(g.text1(), Qt::LeftButton);
        QCOMPARE(g.text1()->text(), QString());
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("fourth digit moves the focus to 确定") << "1234" << "1234" << "Command2";
        QTest::newRow("first key takes the prompt away") << "7" << "7" << "Text1";
        QTest::newRow("letters, space and Enter swallowed") << "1a \r2" << "12" << "Text1";
        QTest::newRow("backspace applies") << "12\b3" << "13" << "Text1";
        QTest::newRow("backspace on three digits keeps the focus") << "123\b" << "12" << "Text1";
        QTest::newRow("a letter on three digits keeps the focus") << "123x" << "123" << "Text1";
    }
    void keyFilter()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        Game g({"4172"});
        g.text1()->setFocus();
        g.type(keys);
        QCOMPARE(g.text1()->text(), text);
        QCOMPARE(g.focus(), focus);
        QCOMPARE(g.history(0)->text(), QString());
    }

    // After the fourth digit, Enter on 确定 submits the guess.
    void typedGuessSubmitsWithEnter()
    {
        Game g({"1243"});
        g.text1()->setFocus();
        g.type(QStringLiteral("1234\r"));
        QCOMPARE(g.history(0)->text(), QStringLiteral("1234"));
        QCOMPARE(g.pegs(0), QStringLiteral("RRBB"));
        QCOMPARE(g.text1()->text(), QString());
        QCOMPARE(g.focus(), QStringLiteral("Text1"));
    }

    void scoredGuessesFillRows_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QStringList>("pegs");
        QTest::newRow("no pegs") << "1234" << QStringList{"5678"} << QStringList{"WWWW"};
        QTest::newRow("reds before blues") << "1234" << QStringList{"1325"} << QStringList{"RBBW"};
        QTest::newRow("all blue") << "1234" << QStringList{"4321"} << QStringList{"BBBB"};
        QTest::newRow("rows fill in order")
            << "5104" << QStringList{"5555", "1046", "5140"} << QStringList{"RWWW", "BBBW", "RRBB"};
    }
    void scoredGuessesFillRows()
    {
        QFETCH(QString, secret);
        QFETCH(QStringList, guesses);
        QFETCH(QStringList, pegs);
        Game g({secret});
        for (const QString &guess : guesses)
            g.guess(guess);
        for (int r = 0; r < GuessGame::MaxSteps; ++r) {
            QCOMPARE(g.pegs(r), r < pegs.size() ? pegs[r] : QStringLiteral("WWWW"));
            QCOMPARE(g.history(r)->text(), r < guesses.size() ? guesses[r] : QString());
        }
        QCOMPARE(g.text1()->text(), QString());
        QCOMPARE(g.focus(), QStringLiteral("Text1"));
    }

    void notAGuessPutsTheFocusInTheEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("prompt") << Prompt;
        QTest::newRow("three digits") << "123";
        QTest::newRow("empty") << "";
    }
    void notAGuessPutsTheFocusInTheEntry()
    {
        QFETCH(QString, text);
        Game g({"1234"});
        g.command2()->setFocus();
        g.guess(text);
        QCOMPARE(g.text1()->text(), text);
        QCOMPARE(g.focus(), QStringLiteral("Text1"));
        QCOMPARE(g.allHistory(), QStringList(12, QString()));
    }

    void winShowsClosingMessage_data()
    {
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("message");
        QTest::newRow("first guess") << 0 << "    祝贺您!只用了1步就算出来了!";
        QTest::newRow("seventh guess") << 6 << "    祝贺您!只用了7步就算出来了!";
        QTest::newRow("eighth guess") << 7 << "    还不错!但用了8步,下回继续努力!";
        QTest::newRow("ninth guess") << 8 << "    还不错!但用了9步,下回继续努力!";
        QTest::newRow("tenth guess") << 9 << "得加油啊!已经用了10步了,不过还有机会!";
        QTest::newRow("twelfth guess") << 11 << "得加油啊!已经用了12步了,不过还有机会!";
    }
    void winShowsClosingMessage()
    {
        QFETCH(int, misses);
        QFETCH(QString, message);
        Game g({"3650"});
        for (int k = 0; k < misses; ++k)
            g.guess(QStringLiteral("3333"));
        // The boxes from here on.
        ScriptedDialogs &dialogs = g.dialogs;
        dialogs.clear();
        g.command2()->setFocus();
        g.guess(QStringLiteral("3650"));
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.last().text, message);
        QCOMPARE(dialogs.last().title, QStringLiteral("爱心提示"));
        QCOMPARE(dialogs.last().buttons, platform::MsgButtons::Ok);
        QCOMPARE(dialogs.last().icon, platform::MsgIcon::None);
        QCOMPARE(g.pegs(misses), QStringLiteral("YYYY"));
        QCOMPARE(g.history(misses)->text(), QStringLiteral("3650"));
        QCOMPARE(g.label3(), QString::number(misses + 1));
        QCOMPARE(g.text1()->text(), QStringLiteral("3650"));
        QCOMPARE(g.focus(), QStringLiteral("Command2"));
    }

    // On the twelfth row a wrong guess leaves the window exactly as it was.
    void wrongTwelfthGuessChangesNothing()
    {
        Game g({"3650"});
        for (int k = 0; k < 11; ++k)
            g.guess(QStringLiteral("%1").arg(1000 + k));
        const QStringList pegs = g.allPegs();
        const QStringList history = g.allHistory();
        // The boxes from here on.
        ScriptedDialogs &dialogs = g.dialogs;
        dialogs.clear();
        g.type(QStringLiteral("4321"));
        QCOMPARE(g.focus(), QStringLiteral("Command2"));
        g.type(QStringLiteral("\r"));
        QCOMPARE(g.text1()->text(), QStringLiteral("4321"));
        QCOMPARE(g.focus(), QStringLiteral("Command2"));
        QCOMPARE(g.allPegs(), pegs);
        QCOMPARE(g.allHistory(), history);
        QCOMPARE(g.history(11)->text(), QString());
        QCOMPARE(dialogs.count(), 0);
    }

    void digitButtons_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("focus");
        QTest::newRow("prompt takes the digit") << Prompt << 4 << "5" << "Text1";
        QTest::newRow("empty takes the digit") << "" << 9 << "0" << "Text1";
        QTest::newRow("digit appended") << "12" << 2 << "123" << "Text1";
        QTest::newRow("zero appended") << "12" << 9 << "120" << "Text1";
        QTest::newRow("fourth digit moves the focus to 确定") << "123" << 3 << "1234" << "Command2";
        QTest::newRow("leading zero dropped") << "012" << 4 << "125" << "Text1";
        QTest::newRow("value 0 takes no digit") << "0" << 4 << "0" << "Text1";
        QTest::newRow("four digits unchanged") << "1234" << 4 << "1234" << "Command2";
        QTest::newRow("five digits unchanged") << "12345" << 4 << "12345" << "Text1";
    }
    void digitButtons()
    {
        QFETCH(QString, before);
        QFETCH(int, button);
        QFETCH(QString, after);
        QFETCH(QString, focus);
        Game g({"1234"});
        g.text1()->setText(before);
        g.text1()->setCursorPosition(0);
        QTest::mouseClick(g.digit(button), Qt::LeftButton);
        QCOMPARE(g.text1()->text(), after);
        QCOMPARE(g.text1()->cursorPosition(), after.size());
        QCOMPARE(g.focus(), focus);
    }

    // 初级 keeps the running game; 高级 starts a new one at once.
    void levelChoice_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("option buttons") << false;
        QTest::newRow("menu entries") << true;
    }
    void levelChoice()
    {
        QFETCH(bool, byMenu);
        Game g({"1234", "1123", "1123", "5612"});
        auto *option1 = g.ctl<QRadioButton>(QStringLiteral("Option1"));
        auto *option2 = g.ctl<QRadioButton>(QStringLiteral("Option2"));
        const auto choose = [&](QRadioButton *option, const char *entry) {
            if (byMenu)
                g.action(entry)->trigger();
            else
                QTest::mouseClick(option, Qt::LeftButton);
        };
        const auto checks = [&] {
            return QString::fromLatin1("%1%2%3%4")
                .arg(int(option1->isChecked())).arg(int(option2->isChecked()))
                .arg(int(g.action("Basic")->isChecked())).arg(int(g.action("Expert")->isChecked()));
        };
        g.guess(QStringLiteral("5678"));

        choose(option2, "Expert");
        QCOMPARE(checks(), QStringLiteral("0101"));
        QCOMPARE(g.secret(), QStringLiteral("1123"));
        QCOMPARE(g.allHistory(), QStringList(12, QString()));
        QCOMPARE(g.text1()->text(), Prompt);
        QCOMPARE(g.focus(), QStringLiteral("Text1"));
        g.guess(QStringLiteral("1111"));
        QCOMPARE(g.pegs(0), QStringLiteral("RRWW"));

        choose(option1, "Basic");
        QCOMPARE(checks(), QStringLiteral("1010"));
        QCOMPARE(g.secret(), QStringLiteral("1123"));
        QCOMPARE(g.history(0)->text(), QStringLiteral("1111"));
        QCOMPARE(g.pegs(0), QStringLiteral("RRWW"));

        g.button("Command1")->click();
        QCOMPARE(g.secret(), QStringLiteral("5612"));
    }

    // The option buttons keep their own look under a dark palette: the
    // chosen level a dot, the other an empty ring, as in the default look,
    // not a solid disc on the light grey frame.
    void optionMarksUnderADarkPalette()
    {
        const auto grabOptions = [] {
            Game g({"1234"});
            return QList<QImage>{g.ctl(QStringLiteral("Option1"))->grab().toImage(),
                                 g.ctl(QStringLiteral("Option2"))->grab().toImage()};
        };
        const QList<QImage> usual = grabOptions();
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        for (const auto &[role, colour] : {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                           {QPalette::Base, QColor(0x2A, 0x2A, 0x2A)},
                                           {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                           {QPalette::Text, QColor(Qt::white)},
                                           {QPalette::WindowText, QColor(Qt::white)},
                                           {QPalette::ButtonText, QColor(Qt::white)}})
            dark.setColor(role, colour);
        QApplication::setPalette(dark);
        const QList<QImage> darkLook = grabOptions();
        QApplication::setPalette(before);
        QCOMPARE(darkLook, usual);
    }

    void newGameKeepsStepCount_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "Command1";
        QTest::newRow("F2") << "F2";
    }
    void newGameKeepsStepCount()
    {
        QFETCH(QString, how);
        Game g({"1234", "2345"});
        QVERIFY(QTest::qWaitForWindowActive(g.w.get()));
        // The boxes from here on.
        ScriptedDialogs &dialogs = g.dialogs;
        dialogs.clear();
        g.guess(QStringLiteral("4321"));
        g.guess(QStringLiteral("1234"));
        QCOMPARE(g.label3(), QStringLiteral("2"));
        if (how == u"F2")
            QTest::keyClick(g.w.get(), Qt::Key_F2);
        else
            QTest::mouseClick(g.button("Command1"), Qt::LeftButton);
        QCOMPARE(g.secret(), QStringLiteral("2345"));
        QCOMPARE(g.label3(), QStringLiteral("2"));
        QCOMPARE(g.allPegs(), QStringList(12, QStringLiteral("WWWW")));
        QCOMPARE(g.allHistory(), QStringList(12, QString()));
        QCOMPARE(g.text1()->text(), Prompt);
        QCOMPARE(g.focus(), QStringLiteral("Text1"));
    }

    // Closing discards the game: the next opening starts at 初级 with a new
    // secret and the window as designed.
    void reopeningLoadsAnew()
    {
        Game g({"1234", "1123", "6702"});
        // The boxes from here on.
        ScriptedDialogs &dialogs = g.dialogs;
        dialogs.clear();
        g.action("Expert")->trigger();
        g.guess(QStringLiteral("1123"));
        QCOMPARE(g.label3(), QStringLiteral("1"));
        QTest::mouseClick(g.button("Command14"), Qt::LeftButton);
        QVERIFY(!g.w->isLoaded());
        QVERIFY(!g.w->isVisible());
        g.w->showModeless();
        QCOMPARE(g.secret(), QStringLiteral("6702"));
        QVERIFY(g.action("Basic")->isChecked());
        QVERIFY(g.ctl<QRadioButton>(QStringLiteral("Option1"))->isChecked());
        QCOMPARE(g.label3(), QString());
        QCOMPARE(g.pegs(0), QStringLiteral("WWWW"));
        QCOMPARE(g.history(0)->text(), QString());
        QCOMPARE(g.text1()->text(), Prompt);
        g.action("Exit")->trigger();
        QVERIFY(!g.w->isLoaded());
    }

    void answerAndHelpBoxes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answer");
        QTest::newRow("答案 button") << "Command13" << true;
        QTest::newRow("F3") << "F3" << true;
        QTest::newRow("正确答案 entry") << "Result" << true;
        QTest::newRow("F1") << "F1" << false;
        QTest::newRow("游戏介绍 entry") << "gamehelp" << false;
    }
    void answerAndHelpBoxes()
    {
        QFETCH(QString, how);
        QFETCH(bool, answer);
        Game g({"7031"});
        QVERIFY(QTest::qWaitForWindowActive(g.w.get()));
        g.guess(QStringLiteral("1111"));
        // The boxes from here on.
        ScriptedDialogs &dialogs = g.dialogs;
        dialogs.clear();
        if (how.startsWith(u'F'))
            QTest::keyClick(g.w.get(), how == u"F1" ? Qt::Key_F1 : Qt::Key_F3);
        else if (how.startsWith(u"Command"))
            g.button(qPrintable(how))->click();
        else
            g.action(qPrintable(how))->trigger();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.last().title, QStringLiteral("爱心提示"));
        QCOMPARE(dialogs.last().buttons, platform::MsgButtons::Ok);
        const QString text = dialogs.last().text;
        if (answer) {
            QCOMPARE(text, QStringLiteral("7031"));
        } else {
            // Seventeen lines, each ending in CR LF, with the tab-only lines.
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 18);
            QCOMPARE(lines.last(), QString());
            QVERIFY(lines[0].startsWith(QStringLiteral("1).本游戏为猜数字游戏")));
            QVERIFY(lines[6].endsWith(QStringLiteral("错误。\t\t\t")));
            QCOMPARE(lines[7], QStringLiteral("\t\t\t\t\t"));
            QCOMPARE(lines[11], QStringLiteral("\t\t\t\t"));
            QVERIFY(lines[14].endsWith(QStringLiteral("）。\t")));
            QCOMPARE(lines[15], QStringLiteral("\t\t\t\t"));
            QCOMPARE(lines[16], QStringLiteral("希望您能够用最少的步数将答案算出。"));
            QVERIFY(!text.contains(QStringLiteral("\n\n")));
        }
        QCOMPARE(g.history(0)->text(), QStringLiteral("1111"));
        QCOMPARE(g.secret(), QStringLiteral("7031"));
    }

    // The left panel top to bottom, the keypad row by row, then the history.
    void tabOrderIsReadingOrder()
    {
        Game g({"1234"});
        QStringList expected{"Command1", "Option1", "Option2", "Text1", "Command2"};
        for (int i = 0; i < 10; ++i)
            expected << QStringLiteral("Command3(%1)").arg(i);
        expected << "Command13" << "Command14";
        for (int r = 0; r < GuessGame::MaxSteps; ++r)
            expected << QStringLiteral("Text2(%1)").arg(r);
        QStringList order;
        for (const QWidget *w : tabOrder(g.w.get()))
            order << w->objectName();
        QCOMPARE(order, expected);
    }

    // Tab enters the level group at the level that is on; the arrow keys
    // choose the other one, as a click does.
    void keyboardReachesEveryControl()
    {
        Game g({"1234", "1123"});
        QVERIFY(QTest::qWaitForWindowActive(g.w.get()));
        g.button("Command1")->setFocus();
        QStringList visited;
        for (int k = 0; k < 30 && !visited.contains(g.focus()); ++k) {
            visited << g.focus();
            QTest::keyClick(g.w->focusWidget(), Qt::Key_Tab);
        }
        QStringList expected;
        for (const QWidget *w : tabOrder(g.w.get()))
            expected << w->objectName();
        expected.removeOne(QStringLiteral("Option2"));
        QCOMPARE(visited, expected);

        g.ctl(QStringLiteral("Option1"))->setFocus();
        QTest::keyClick(g.w->focusWidget(), Qt::Key_Right);
        QVERIFY(g.action("Expert")->isChecked());
        QCOMPARE(g.secret(), QStringLiteral("1123"));
    }

    void keypadFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void keypadFromTheKeyboard()
    {
        QFETCH(int, key);
        Game g({"1234"});
        QVERIFY(QTest::qWaitForWindowActive(g.w.get()));
        g.digit(4)->setFocus();
        QTest::keyClick(g.digit(4), Qt::Key(key));
        QCOMPARE(g.text1()->text(), QStringLiteral("5"));
        QCOMPARE(g.focus(), QStringLiteral("Text1"));
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("new game") << "Command1" << "重新开局(F2)";
        QTest::newRow("basic") << "Option1" << "初级(B)";
        QTest::newRow("expert") << "Option2" << "高级(E)";
        QTest::newRow("entry") << "Text1" << "请输入一个四位数";
        QTest::newRow("submit") << "Command2" << "确定";
        QTest::newRow("digit 1") << "Command3(0)" << "数字1";
        QTest::newRow("digit 0") << "Command3(9)" << "数字0";
        QTest::newRow("answer") << "Command13" << "答案(F3)";
        QTest::newRow("exit") << "Command14" << "退出(X)";
        QTest::newRow("first row") << "Text2(0)" << "第1次猜测";
        QTest::newRow("last row") << "Text2(11)" << "第12次猜测";
        QTest::newRow("a peg") << "Shape1(6)" << "第2次猜测第3个标记";
    }
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Game g({"1234"});
        QCOMPARE(accessibleName(g.ctl(control)), name);
    }

    void everyControlHasItsOwnName()
    {
        Game g({"1234"});
        QCOMPARE(namelessOrRepeated(g.w.get()), QStringList());
    }

    void focusIsVisible()
    {
        Game g({"1234"});
        QVERIFY(QTest::qWaitForWindowActive(g.w.get()));
        for (QWidget *w : tabOrder(g.w.get()))
            QVERIFY2(showsFocus(w), qPrintable(w->objectName()));
    }

    // A screen reader learns a row's score from its pegs.
    void pegsDescribeTheScore()
    {
        Game g({"1234", "5678"});
        // The boxes from here on.
        ScriptedDialogs &dialogs = g.dialogs;
        dialogs.clear();
        const auto meanings = [&](int row) {
            QStringList m;
            for (int k = 0; k < 4; ++k)
                m << g.ctl(QStringLiteral("Shape1(%1)").arg(4 * row + k))->accessibleDescription();
            return m;
        };
        const QString red = QStringLiteral("红：数字和位置都对");
        const QString blue = QStringLiteral("蓝：数字对，位置不对");
        const QString unlit = QStringLiteral("空");
        const QString solved = QStringLiteral("黄：猜中");
        QCOMPARE(meanings(0), QStringList(4, unlit));
        g.guess(QStringLiteral("1325"));
        QCOMPARE(meanings(0), (QStringList{red, blue, blue, unlit}));
        g.guess(QStringLiteral("1234"));
        QCOMPARE(meanings(1), QStringList(4, solved));
        g.button("Command1")->click();
        QCOMPARE(meanings(0), QStringList(4, unlit));
        QCOMPARE(meanings(1), QStringList(4, unlit));
    }

    void aboutEntryOpensTheAboutWindow()
    {
        Game g({"1234"});
        QAction *about = g.action("about");
        QCOMPARE(about->text(), QStringLiteral("关于(&B)"));
        QVERIFY(!about->isEnabled());
        int opened = 0;
        g.w->setAboutHandler([&] { ++opened; });
        QVERIFY(about->isEnabled());
        about->trigger();
        QCOMPARE(opened, 1);
    }
};

QTEST_MAIN(TestFrmCaiShuZi)
#include "tst_frmcaishuzi.moc"
