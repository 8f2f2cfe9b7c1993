// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "form.h"
#include "form1.h"
#include "launcher.h"
#include "module1.h"
#include "winapi.h"

#include <QMenu>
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
        form = std::make_unique<Form1>(launcher.get());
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
            {Module1::Separator, u""},
            {7, u"七巧板", [](Launcher &, QWidget *) -> std::unique_ptr<Form> {
                 ++madeByRow;
                 return std::make_unique<CountingForm>();
             }},
        };
        madeByRow = 0;
        Launcher own(rows);
        Form1 main(&own);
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
