// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "form.h"
#include "form1.h"
#include "launcher.h"
#include "module1.h"
#include "winapi.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

using namespace platform;

namespace {
// A window made for the test: counts its loads and unloads.
class CountingForm : public Form {
public:
    int loads = 0;
    int unloads = 0;
    int kept = 0; // a member the load handler does not set
protected:
    void formLoad() override { ++loads; }
    void formUnload() override { ++unloads; }
};
std::unique_ptr<Form> makeCounting(Launcher &, Services &, QWidget *) { return std::make_unique<CountingForm>(); }
} // namespace

class TestLauncher : public QObject {
    Q_OBJECT

    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Form1> form;
    int made = 0;

    CountingForm *window(int command) { return static_cast<CountingForm *>(launcher->window(command)); }
    void choose(int command) { SendMessage(form.get(), WM_SYSCOMMAND, WPARAM(command), 0); }

private slots:
    void init()
    {
        made = 0;
        launcher = std::make_unique<Launcher>();
        for (int command : {0, 2, 3, 4, 5})
            launcher->registerWindow(command, [this](Launcher &, QWidget *) {
                ++made;
                return std::make_unique<CountingForm>();
            });
        form = std::make_unique<Form1>(launcher->services());
        form->hookLauncher(*launcher);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup()
    {
        launcher->clear();
        form.reset();
        launcher.reset();
    }

    void eachEntryOpensItsOwnWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("about") << 0;
        QTest::newRow("blocks") << 2;
        QTest::newRow("guess") << 3;
        QTest::newRow("slide") << 4;
        QTest::newRow("gomoku") << 5;
    }
    void eachEntryOpensItsOwnWindow()
    {
        QFETCH(int, command);
        choose(command);
        CountingForm *w = window(command);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->parentWidget()); // no owner
        QCOMPARE(w->loads, 1);
        // A second choice brings the same window forward; no second object.
        choose(command);
        QCOMPARE(window(command), w);
        QCOMPARE(made, 1);
        QCOMPARE(w->loads, 1);
        // Closed, it is loaded anew and keeps its own members.
        w->kept = 42;
        QVERIFY(w->close());
        QCOMPARE(w->unloads, 1);
        QVERIFY(!w->isVisible());
        choose(command);
        QCOMPARE(window(command), w);
        QCOMPARE(w->loads, 2);
        QCOMPARE(w->kept, 42);
        QVERIFY(w->isVisible());
    }

    void menuEntriesSendTheirCommands()
    {
        QMenu *menu = form->findChild<QMenu *>();
        QAction *gomoku = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("五子棋"))
                gomoku = a;
        QVERIFY(gomoku);
        gomoku->trigger();
        QVERIFY(window(5) && window(5)->isVisible());
    }

    void separatorsAndOtherCommandsPassThrough()
    {
        choose(Module1::Separator);
        QCOMPARE(made, 0);
        choose(0x1234); // no command of the launcher, unknown to the default procedure
        QCOMPARE(made, 0);
        QVERIFY(form->isVisible());
        // The standard close command still closes the window.
        choose(int(SC_CLOSE));
        QVERIFY(!form->isVisible());
        QCOMPARE(made, 0);
    }

    // A system command is taken whole: a launcher number in its low bits
    // with anything above them is not the launcher's.
    void commandsAreComparedWhole()
    {
        choose(0); // the About entry, as the number the menu sends
        QCOMPARE(made, 1);
        const WPARAM high = WPARAM(2) | (WPARAM(1) << (sizeof(WPARAM) * 8 - 1));
        SendMessage(form.get(), WM_SYSCOMMAND, high, 0);
        QCOMPARE(made, 1);
        QVERIFY(!window(2));
    }

    // One row of the table gives both the menu entry and the window it opens;
    // a number the table lacks is passed on.
    void oneRowAddsAWindow()
    {
        static int madeByRow = 0;
        static constexpr LauncherRow rows[] = {
            {Module1::Separator, {}, u""},
            {7, "tangram", u"七巧板", [](Launcher &, Services &, QWidget *) -> std::unique_ptr<Form> {
                 ++madeByRow;
                 return std::make_unique<CountingForm>();
             }},
        };
        madeByRow = 0;
        Launcher own(rows);
        Form1 main(own.services());
        main.hookLauncher(own);
        QStringList captions;
        QAction *seven = nullptr;
        for (QAction *a : main.findChild<QMenu *>()->actions()) {
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->text() == QStringLiteral("七巧板"))
                seven = a;
        }
        QCOMPARE(captions, (QStringList{"移动(&M)", "-", "关闭(&C)", "-", "七巧板"}));
        QVERIFY(seven);
        seven->trigger();
        QCOMPARE(madeByRow, 1);
        QVERIFY(own.window(7) && own.window(7)->isVisible());
        SendMessage(&main, WM_SYSCOMMAND, 2, 0);
        QVERIFY(!own.window(2));
        QCOMPARE(madeByRow, 1);
        own.clear();
    }

    // A tool row goes into "工具(T)" right of the system menu, and only
    // there; without tool rows the menu bar has the system menu alone.
    void toolRowsGoIntoTheToolsMenu()
    {
        static constexpr LauncherRow rows[] = {
            {Module1::Separator, {}, u""},
            {0, "about", u"关于Tovu... ", makeCounting},
            {8, "ruler", u"尺子", makeCounting, LauncherMenu::Tools},
        };
        Launcher own(rows);
        Form1 main(own.services());
        main.hookLauncher(own);
        const QList<QAction *> bar = main.findChild<QMenuBar *>()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->menu(), GetSystemMenu(&main, false));
        QCOMPARE(bar[1]->text(), QStringLiteral("工具(&T)"));
        QStringList system;
        for (QAction *a : GetSystemMenu(&main, false)->actions())
            system << a->text();
        QVERIFY(!system.contains(QStringLiteral("尺子")));
        // Each menu opens by its mnemonic.
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        for (auto [key, menu] : {std::pair{Qt::Key_S, bar[0]->menu()}, std::pair{Qt::Key_T, bar[1]->menu()}}) {
            QTest::keyClick(&main, key, Qt::AltModifier);
            QTRY_VERIFY(menu->isVisible());
            menu->hide();
        }
        const QList<QAction *> tools = bar[1]->menu()->actions();
        QCOMPARE(tools.size(), 1);
        QCOMPARE(tools[0]->text(), QStringLiteral("尺子"));
        tools[0]->trigger();
        QVERIFY(own.window(8) && own.window(8)->isVisible());
        QCOMPARE(own.row("ruler")->command, 8);
        own.clear();

        // The toolbox's own table has no tool windows yet.
        QCOMPARE(form->findChild<QMenuBar *>()->actions().size(), launcher->hasTools() ? 2 : 1);
    }

    // The one table of windows: each window row has its own id and number,
    // and the system menu keeps its entries, numbers and order.
    void theTableNamesEveryWindowOnce()
    {
        QSet<QString> ids;
        QSet<int> commands;
        QStringList system;
        for (const LauncherRow &row : launcher->rows()) {
            if (row.menu == LauncherMenu::System)
                system << QStringLiteral("%1 %2").arg(row.command).arg(QString::fromUtf16(row.caption.data(), row.caption.size()));
            if (row.isSeparator()) {
                QCOMPARE(row.command, Module1::Separator);
                continue;
            }
            const QString id = QString::fromLatin1(row.id.data(), row.id.size());
            QVERIFY2(!id.isEmpty() && !ids.contains(id), qPrintable(id));
            QVERIFY2(!commands.contains(row.command) && row.command != Module1::Separator, qPrintable(id));
            ids << id;
            commands << row.command;
            QCOMPARE(launcher->row(row.id), &row);
        }
        QCOMPARE(system, (QStringList{"1 ", "0 关于Tovu... ", "1 ", "2 Zintar", "3 猜数字", "4 拼数字", "5 五子棋"}));
        for (const char *id : {"about", "blocks", "guess", "slide", "gomoku"})
            QVERIFY2(ids.contains(QLatin1String(id)), id);
        QVERIFY(!launcher->row("nothing"));
    }

    // Escape closes the About window and every tool window, as their users
    // expect of a window with nothing to lose.
    void escapeClosesTheToolWindows()
    {
        Launcher real;
        QStringList closed;
        for (const LauncherRow &row : real.rows()) {
            if (row.isSeparator() || (row.menu != LauncherMenu::Tools && row.id != "about"))
                continue;
            QVERIFY(real.open(row.command));
            Form *w = real.window(row.command);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QWidget *focus = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(focus, Qt::Key_Escape);
            QTRY_VERIFY2(!w->isVisible(), row.id.data());
            closed << QString::fromLatin1(row.id.data(), row.id.size());
        }
        QCOMPARE(closed, (QStringList{"about", "timing", "dotmatrix", "checksum", "segfont"}));
        real.clear();
    }

    void otherMessagesAreForwarded()
    {
        // A message that is not a system command goes to the old procedure
        // untouched, even with a launcher number in wParam.
        QCOMPARE(SendMessage(form.get(), 0x0010 /* not WM_SYSCOMMAND */, 2, 0), LRESULT(0));
        QCOMPARE(made, 0);
        QVERIFY(Module1::OldWndProc != 0);
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
