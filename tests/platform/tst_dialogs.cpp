// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dialogs.h"
#include "scripteddialogs.h"
#include "windowtitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace platform;

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void scriptedBoxesAnswerAndRecord()
    {
        ScriptedDialogs script;
        script.answer(MsgResult::No);
        script.answer(QStringLiteral("7"));
        QCOMPARE(msgBox(script, nullptr, "完了！再试？", MsgButtons::YesNo, MsgIcon::Question, ""), MsgResult::No);
        QCOMPARE(inputBox(script, nullptr, "prompt", "title"), QStringLiteral("7"));
        // Unscripted: the first button, and a cancelled input box.
        QCOMPARE(msgBox(script, nullptr, "x", MsgButtons::YesNo, MsgIcon::None, "t"), MsgResult::Yes);
        QCOMPARE(inputBox(script, nullptr, "p", "t", "dflt"), QString());
        QCOMPARE(script.count(), 4);
        QCOMPARE(script.shown()[0].text, QStringLiteral("完了！再试？"));
        QCOMPARE(script.shown()[3].defaultText, QStringLiteral("dflt"));
    }

    // A player's name such as "<b>x</b>" must show its characters, not bold text.
    void realMessageBoxShowsPlainText()
    {
        QString seenText;
        Qt::TextFormat seenFormat = Qt::AutoText;
        QString seenTitle;
        QString seenButton;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenText = box->text();
            seenFormat = box->textFormat();
            seenTitle = plainWindowTitle(box);
            seenButton = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(msgBox(realDialogs(), nullptr, "<b>x</b>", MsgButtons::Ok, MsgIcon::Information, ""), MsgResult::Ok);
        QCOMPARE(seenText, QStringLiteral("<b>x</b>"));
        QCOMPARE(seenFormat, Qt::PlainText);
        QCOMPARE(seenTitle, QString());
        QCOMPARE(seenButton, QStringLiteral("确定"));
    }

    // The window manager shows a box's whole title: the box is at least as
    // wide as the title needs, and never wider than the screen.
    void boxesAreAsWideAsTheirTitles_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("title");
        QTest::newRow("message, long title") << false << QStringLiteral("已分胜负（在计算机和玩家一之间）");
        QTest::newRow("message, short text") << false << QStringLiteral("爱心提示");
        QTest::newRow("input box") << true << QStringLiteral("请输入您的大名，以便记录您的成绩");
        QTest::newRow("wider than the screen") << false << QString(400, QChar(u'胜'));
    }
    void boxesAreAsWideAsTheirTitles()
    {
        QFETCH(bool, input);
        QFETCH(QString, title);
        const int wanted = widthForTitle(title);
        QVERIFY(wanted > QFontMetrics(QApplication::font()).horizontalAdvance(title)
                || wanted == QGuiApplication::primaryScreen()->availableGeometry().width());
        QVERIFY(wanted <= QGuiApplication::primaryScreen()->availableGeometry().width());
        int width = 0;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            width = box->width();
            box->close();
        });
        if (input)
            inputBox(realDialogs(), nullptr, QStringLiteral("名字"), title);
        else
            msgBox(realDialogs(), nullptr, QStringLiteral("1"), MsgButtons::Ok, MsgIcon::Information, title);
        QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(wanted)));
    }

    void titlesKeepPlaceholderText()
    {
        QWidget w;
        setPlainWindowTitle(&w, "a[*]b");
        QCOMPARE(plainWindowTitle(&w), QStringLiteral("a[*]b"));
        setPlainWindowTitle(&w, "");
        QVERIFY(!w.windowTitle().isEmpty()); // a stand-in that shows empty
        QCOMPARE(plainWindowTitle(&w), QString());
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
