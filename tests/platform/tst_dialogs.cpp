#include "dialogs.h"
#include "scripteddialogs.h"
#include "windowtitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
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
        QCOMPARE(msgBox(nullptr, "完了！再试？", MsgButtons::YesNo, MsgIcon::Question, ""), MsgResult::No);
        QCOMPARE(inputBox(nullptr, "prompt", "title"), QStringLiteral("7"));
        // Unscripted: the first button, and a cancelled input box.
        QCOMPARE(msgBox(nullptr, "x", MsgButtons::YesNo, MsgIcon::None, "t"), MsgResult::Yes);
        QCOMPARE(inputBox(nullptr, "p", "t", "dflt"), QString());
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
        QCOMPARE(msgBox(nullptr, "<b>x</b>", MsgButtons::Ok, MsgIcon::Information, ""), MsgResult::Ok);
        QCOMPARE(seenText, QStringLiteral("<b>x</b>"));
        QCOMPARE(seenFormat, Qt::PlainText);
        QCOMPARE(seenTitle, QString());
        QCOMPARE(seenButton, QStringLiteral("确定"));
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
