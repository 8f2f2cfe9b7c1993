// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "form1.h"
#include "launcher.h"
#include "mclcd.h"
#include "picturebox.h"
#include "scriptedservices.h"
#include "topmost.h"
#include "units.h"

#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
const QString Crlf = QStringLiteral("\r\n");

QString code(const QString &title, const QString &bin, int byte)
{
    return "/*  " + title + Crlf + QStringLiteral("二进制: ") + bin + Crlf + QStringLiteral("十进制: ")
         + QString::number(byte) + Crlf + QStringLiteral("16进制: 0x")
         + QString::number(byte, 16).toUpper() + Crlf + "*/";
}
} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedServices> scripted;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Form1> form;

    template <typename T> T *get(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLabel *P(int k) const { return get<QLabel>(QStringLiteral("P%1").arg(k)); }
    QTimer *timer1() const { return get<QTimer>("Timer1"); }
    bool lit(int k) const { return P(k)->palette().color(QPalette::Window) == QColor(Qt::red); }
    void clickList(const QString &list, int row)
    {
        auto *l = get<QListWidget>(list);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

private slots:
    void init()
    {
        scripted = std::make_unique<ScriptedServices>();
        launcher = std::make_unique<Launcher>(scripted->services);
        form = std::make_unique<Form1>(scripted->services);
        form->hookLauncher(*launcher);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup()
    {
        form.reset();
        launcher.reset();
        scripted.reset();
    }

    void loadState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("常用工具集锦"));
        QCOMPARE(form->text1Content(), code("", "00000000", 0));
        QCOMPARE(get<QLabel>("Label4")->text(), QStringLiteral("数码管计算软件"));
        QVERIFY(get<QCheckBox>("Check1")->isChecked());
        QVERIFY(platform::wantsTopmost(form.get()));
        QVERIFY(get<QPushButton>("Yin")->isChecked());
        QCOMPARE(timer1()->interval(), 1000);
        QVERIFY(timer1()->isActive());
        QCOMPARE(form->CodeTitle(), QString());
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(P(k)->text(), QString::number(k));
            QVERIFY(!lit(k));
        }
        auto *l1 = get<QListWidget>("List1");
        auto *l2 = get<QListWidget>("List2");
        QCOMPARE(l1->count(), 10);
        QCOMPARE(l1->item(0)->text(), QStringLiteral("数字:0"));
        QCOMPARE(l2->count(), 14);
        QCOMPARE(l2->item(13)->text(), QStringLiteral("字母:小写 q"));
        QCOMPARE(l1->item(3)->checkState(), Qt::Unchecked);
        QCOMPARE(get<QWidget>("Frame2")->geometry(), platform::twipsRect(120, 120, 7125, 2625));
        // The key-code panel lies inside the window, below the calculator.
        QVERIFY(get<QWidget>("client")->height() >= platform::px(3240 + 2295));
    }

    void systemMenuHoldsTheLauncher()
    {
        QMenu *menu = form->findChild<QMenu *>();
        QVERIFY(menu);
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"移动(&M)", "-", "关闭(&C)", "-", "关于Tovu... ", "-", "Zintar",
                                        "猜数字", "拼数字", "五子棋"}));
    }

    // A right click on the window's background opens the same system menu.
    void rightClickOnBackgroundOpensSystemMenu()
    {
        QWidget *client = get<QWidget>("client");
        const QPoint spot(client->width() - 5, client->height() - 5);
        QContextMenuEvent ev(QContextMenuEvent::Mouse, spot, client->mapToGlobal(spot));
        QApplication::sendEvent(client, &ev);
        QMenu *menu = form->findChild<QMenu *>();
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        // The segment bars answer the right button themselves.
        QContextMenuEvent onBar(QContextMenuEvent::Mouse, QPoint(2, 2), P(0)->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(P(0), &onBar);
        QVERIFY(!menu->isVisible());
    }

    // The controls that say nothing of themselves say what they do when
    // pointed at; the grey boxes of the key panel too, though disabled.
    void tooltipsWhereTheWindowHasNoText_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        QTest::newRow("code box") << "Text1" << "单击复制到剪贴板";
        QTest::newRow("digits") << "List1" << "单击一个数字，数码管就显示它";
        QTest::newRow("letters") << "List2" << "单击一个字母，数码管就显示它";
        QTest::newRow("common cathode") << "Yin" << "共阴：代码的1点亮一段";
        QTest::newRow("common anode") << "Yang" << "共阳：代码的0点亮一段";
        QTest::newRow("modifiers") << "Text4" << "按住的修饰键：Shift、Ctrl、Alt";
        QTest::newRow("function key") << "Text5" << "按下的功能键：F1～F12";
    }
    void tooltipsWhereTheWindowHasNoText()
    {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        QCOMPARE(get<QWidget>(control)->toolTip(), tip);
    }

    void segmentClickTogglesAndRewrites()
    {
        QTest::mouseClick(P(0), Qt::LeftButton);
        QVERIFY(lit(0));
        QCOMPARE(form->text1Content(), code("", "00000001", 1));
        QCOMPARE(timer1()->interval(), 500);
        QTest::mouseClick(P(0), Qt::LeftButton);
        QVERIFY(!lit(0));
        QCOMPARE(form->text1Content(), code("", "00000000", 0));
    }

    void rightClickAsksForTheLine_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("lines"); // the wiring afterwards, segment 0 first
        QTest::newRow("3 swaps a and d") << "3" << "31204567";
        QTest::newRow("own line") << "0" << "01234567";
        QTest::newRow("8") << "8" << "01234567";
        QTest::newRow("07") << "07" << "01234567";
        QTest::newRow("blank 3") << " 3" << "01234567";
        QTest::newRow("cancelled") << "" << "01234567";
        QTest::newRow("letter") << "x" << "01234567";
    }
    void rightClickAsksForTheLine()
    {
        QFETCH(QString, answer);
        QFETCH(QString, lines);
        ScriptedDialogs &dialogs = scripted->dialogs;
        dialogs.answer(answer);
        QTest::mouseClick(P(0), Qt::RightButton);
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.last().title, QStringLiteral("输入IO口线号"));
        QCOMPARE(dialogs.last().text, QStringLiteral("格式:\r\n比如P10就输入0\r\nP11就输入1\r\n依此类推"));
        QCOMPARE(dialogs.last().defaultText, QString());
        QString wiring;
        for (int k = 0; k < 8; ++k)
            wiring += P(k)->text();
        QCOMPARE(wiring, lines);
        // A screen reader hears each segment's line as it is now.
        for (int k = 0; k < 8; ++k) {
            const QString name = QAccessible::queryAccessibleInterface(P(k))->text(QAccessible::Name);
            QVERIFY2(name.endsWith(QStringLiteral("，口线P1") + lines[k]), qPrintable(name));
        }
        QVERIFY(!lit(0)); // a right click never toggles
        if (answer == "3") {
            QTest::mouseClick(P(0), Qt::LeftButton);
            QCOMPARE(form->text1Content(), code("", "00001000", 8));
        }
    }

    void leftClickNeverAsks()
    {
        ScriptedDialogs &dialogs = scripted->dialogs;
        QTest::mouseClick(P(2), Qt::LeftButton);
        QCOMPARE(dialogs.count(), 0);
    }

    void polarityInvertsAtOnce()
    {
        QTest::mouseClick(get<QPushButton>("Yang"), Qt::LeftButton);
        QCOMPARE(form->text1Content(), code("", "11111111", 255));
        QTest::mouseClick(get<QPushButton>("Yin"), Qt::LeftButton);
        QCOMPARE(form->text1Content(), code("", "00000000", 0));
    }

    void patternsFromTheLists()
    {
        QTest::mouseClick(P(7), Qt::LeftButton);
        clickList("List2", 0);
        QCOMPARE(form->text1Content(), code(QStringLiteral("字母:A."), "11110111", 0xF7));
        clickList("List1", 5);
        QCOMPARE(form->text1Content(), code(QStringLiteral("数字:5"), "11101101", 0xED));
        // Each list keeps one check of its own.
        QCOMPARE(get<QListWidget>("List2")->item(0)->checkState(), Qt::Checked);
        QCOMPARE(get<QListWidget>("List1")->item(5)->checkState(), Qt::Checked);
        clickList("List1", 2);
        QCOMPARE(get<QListWidget>("List1")->item(5)->checkState(), Qt::Unchecked);
        QCOMPARE(get<QListWidget>("List1")->item(2)->checkState(), Qt::Checked);
        // Toggling by hand keeps the pattern's title.
        QTest::mouseClick(P(7), Qt::LeftButton);
        QCOMPARE(form->CodeTitle(), QStringLiteral("数字:2"));
    }

    void automaticTable()
    {
        auto *check2 = get<QCheckBox>("Check2");
        QTest::mouseClick(check2, Qt::LeftButton);
        QVERIFY(check2->isChecked());
        for (const char *name : {"Yin", "Yang", "List1", "List2"})
            QVERIFY(!get<QWidget>(name)->isEnabled());
        QCOMPARE(form->text1Content(),
                 QStringLiteral("十进制: unsigned char code led[]={63,6,91,79,102,109,125,7,127,111,};\r\n"
                                "16进制: unsigned char code led[]={0x3F,0x6,0x5B,0x4F,0x66,0x6D,0x7D,0x7,0x7F,0x6F,};"));
        QVERIFY(lit(0) && lit(5) && !lit(4)); // digit 9 is left showing
        const QString table = form->text1Content();
        QTest::mouseClick(check2, Qt::LeftButton);
        for (const char *name : {"Yin", "Yang", "List1", "List2"})
            QVERIFY(get<QWidget>(name)->isEnabled());
        QCOMPARE(form->text1Content(), table);
    }

    void copyOnClickAndStatusLine()
    {
        auto *text1 = get<QPlainTextEdit>("Text1");
        QTest::mouseClick(P(0), Qt::LeftButton);
        QTest::mouseClick(text1->viewport(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString(code("", "00000001", 1)).replace("\r\n", "\n"));
        QCOMPARE(get<QLabel>("Label4")->text(), QStringLiteral("已经复制到剪贴板中!"));
        QCOMPARE(timer1()->interval(), 200);
        QVERIFY(text1->textCursor().hasSelection());
        text1->setFocus();
        get<QCheckBox>("Check1")->setFocus();
        QCOMPARE(get<QLabel>("Label4")->text(), QStringLiteral("数码管计算软件"));
        QCOMPARE(timer1()->interval(), 1000);
    }

    void statusLineBlinks()
    {
        auto *label4 = get<QLabel>("Label4");
        const auto colour = [&] { return label4->palette().color(QPalette::WindowText); };
        form->timer1Timer();
        QCOMPARE(colour(), QColor(Qt::red));
        form->timer1Timer();
        QCOMPARE(colour(), platform::toQColor(0x80000012));
        form->timer1Timer();
        QCOMPARE(colour(), QColor(Qt::red));
    }

    void clockShowsTheTimeOfDay()
    {
        auto *picture = get<platform::PictureBox>("Picture1");
        ScriptedClock &clock = scripted->clock;
        form->setTimeSource({.locale = QLocale(QLocale::German)});
        form->timer2Timer();
        const QImage first = picture->image();
        // The same strokes as a clock drawn alone on a box of the same size.
        platform::PictureBox reference;
        reference.resize(113, 25);
        reference.setBackColor(Qt::black);
        reference.setForeColor(QColor(0, 255, 0));
        mcLCD lcd;
        lcd.NewLCD(&reference);
        lcd.Caption(QStringLiteral("12:34:56"));
        QCOMPARE(first.size(), QSize(113, 25));
        QCOMPARE(first, reference.image());
        clock.setTime(QTime(23, 59, 58));
        form->timer2Timer();
        QVERIFY(picture->image() != first);
    }

    void alwaysOnTopSwitch()
    {
        auto *check1 = get<QCheckBox>("Check1");
        QTest::mouseClick(check1, Qt::LeftButton);
        QVERIFY(!platform::wantsTopmost(form.get()));
        QVERIFY(form->isVisible());
        QTest::mouseClick(check1, Qt::LeftButton);
        QVERIFY(platform::wantsTopmost(form.get()));
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
