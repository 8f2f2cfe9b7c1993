// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "codeboxes.h"
#include "keycodepanel.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QtTest>

using keycode::KeyCodePanel;

namespace {

void press(QWidget *w, int key, Qt::KeyboardModifiers mods, const QString &text = {})
{
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestKeyCodePanel : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        panel = std::make_unique<KeyCodePanel>();
        panel->reset();
        panel->recordStart();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }
    void cleanup() { panel.reset(); }

    void layoutInTwips()
    {
        QCOMPARE(panel->title(), QStringLiteral("ASCII键码表"));
        QCOMPARE(panel->size(), QSize(209, 153));
        QCOMPARE(panel->Text6->geometry(), QRect(76, 24, 117, 21));
        QCOMPARE(panel->Text3->geometry(), QRect(76, 88, 117, 21));
        QCOMPARE(panel->Text5->geometry(), QRect(156, 116, 33, 25));
        QCOMPARE(panel->Label2->text(), QStringLiteral("ASCII码"));
        QCOMPARE(panel->Text2->font().family(), QStringLiteral("宋体"));
        QVERIFY(!panel->Text4->isEnabled());
        QCOMPARE(panel->Text4->alignment(), Qt::AlignCenter);
        QCOMPARE(panel->Text2->text(), QStringLiteral("0"));
    }

    // Shift goes down, then A with Shift held, which types "A".
    void shiftAInTheKeyBox()
    {
        panel->Text6->setFocus();
        press(panel->Text6, Qt::Key_Shift, Qt::NoModifier);
        QCOMPARE(panel->Text6->text(), QStringLiteral("16"));
        QCOMPARE(panel->Text4->text(), QStringLiteral("Shift"));
        press(panel->Text6, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
        QCOMPARE(panel->Text6->text(), QStringLiteral("A"));
        QCOMPARE(panel->Text4->text(), QStringLiteral("Shift"));
        QCOMPARE(panel->Text2->text(), QStringLiteral("65"));
        QCOMPARE(panel->Text3->text(), QStringLiteral("41"));
    }

    void functionKeyTypesNothing()
    {
        press(panel->Text6, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        press(panel->Text6, Qt::Key_F5, Qt::ControlModifier);
        QCOMPARE(panel->Text6->text(), QStringLiteral("116"));
        QCOMPARE(panel->Text5->text(), QStringLiteral("F5"));
        QCOMPARE(panel->Text4->text(), QStringLiteral("Ctrl"));
        QCOMPARE(panel->Text2->text(), QStringLiteral("97"));
        press(panel->Text6, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QCOMPARE(panel->Text5->text(), QString());
    }

    // The box holds exactly the typed character: its own insertion is cancelled.
    void keyBoxInsertsNothingItself()
    {
        panel->Text6->setFocus();
        QTest::keyClicks(panel->Text6, QStringLiteral("xyz"));
        QCOMPARE(panel->Text6->text(), QStringLiteral("z"));
        press(panel->Text6, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QCOMPARE(panel->Text2->text(), QStringLiteral("8"));
        QCOMPARE(panel->Text6->text(), QStringLiteral("\b"));
    }

    void inputMethodCharacterKeepsTheCodes()
    {
        press(panel->Text6, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("中"));
        QApplication::sendEvent(panel->Text6, &commit);
        QCOMPARE(panel->Text6->text(), QStringLiteral("中"));
        QCOMPARE(panel->Text2->text(), QStringLiteral("97"));
        QCOMPARE(panel->Text3->text(), QStringLiteral("61"));
    }

    // A rejected keystroke restores the last code with the caret at its start.
    void typingIntoTheDecimalBox()
    {
        panel->Text2->setFocus();
        panel->Text2->selectAll();
        QTest::keyClicks(panel->Text2, QStringLiteral("25"));
        QCOMPARE(panel->Text3->text(), QStringLiteral("19"));
        QCOMPARE(panel->Text2->cursorPosition(), 2);
        QTest::keyClick(panel->Text2, Qt::Key_6);
        QCOMPARE(panel->Text2->text(), QStringLiteral("25"));
        QCOMPARE(panel->Text2->cursorPosition(), 0);
        QCOMPARE(panel->Text6->text(), QString(QChar(25)));
    }

    void typingIntoTheHexBox()
    {
        panel->Text3->setFocus();
        panel->Text3->selectAll();
        QTest::keyClicks(panel->Text3, QStringLiteral("ff"));
        QCOMPARE(panel->Text3->text(), QStringLiteral("FF"));
        QCOMPARE(panel->Text2->text(), QStringLiteral("255"));
        QCOMPARE(panel->Text6->text(), QStringLiteral("ÿ"));
        panel->Text3->end(false);
        QTest::keyClick(panel->Text3, Qt::Key_G);
        QCOMPARE(panel->Text3->text(), QStringLiteral("FF"));
        QCOMPARE(panel->Text3->cursorPosition(), 0);
    }

    void focusSelectsTheWholeText()
    {
        panel->Text3->setText(QStringLiteral("41"));
        QTest::mouseClick(panel->Text3, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(panel->Text3->selectedText(), QStringLiteral("41"));
    }

    void tabRunsThroughTheCodeBoxes()
    {
        panel->Text6->setFocus();
        QTest::keyClick(panel->Text6, Qt::Key_Tab);
        QVERIFY(panel->Text2->hasFocus());
        QTest::keyClick(panel->Text2, Qt::Key_Tab);
        QVERIFY(panel->Text3->hasFocus());
    }

private:
    std::unique_ptr<KeyCodePanel> panel;
};

QTEST_MAIN(TestKeyCodePanel)
#include "tst_keycodepanel.moc"
