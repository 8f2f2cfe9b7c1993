// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "keycodes.h"

#include <QKeyEvent>
#include <QtTest>

class TestVirtualKeys : public QObject {
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        const int none = Qt::NoModifier, pad = Qt::KeypadModifier, shift = Qt::ShiftModifier;
        QTest::newRow("A") << int(Qt::Key_A) << none << 65;
        QTest::newRow("Z with Shift") << int(Qt::Key_Z) << shift << 90;
        QTest::newRow("digit 0") << int(Qt::Key_0) << none << 48;
        QTest::newRow("digit 9") << int(Qt::Key_9) << none << 57;
        QTest::newRow("Shift+1 names the 1 key") << int(Qt::Key_Exclam) << shift << 49;
        QTest::newRow("Shift+0 names the 0 key") << int(Qt::Key_ParenRight) << shift << 48;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << pad << 96;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << pad << 105;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << pad << 107;
        QTest::newRow("main plus is the = key") << int(Qt::Key_Plus) << shift << 187;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << pad << 109;
        QTest::newRow("main minus") << int(Qt::Key_Minus) << none << 189;
        QTest::newRow("keypad Home") << int(Qt::Key_Home) << pad << 36;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
        QTest::newRow("F24") << int(Qt::Key_F24) << none << 135;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << pad << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << 16;
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << none << 17;
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << none << 18;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << 32;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46;
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << none << 186;
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << 222;
        QTest::newRow("unknown key") << int(Qt::Key_Adiaeresis) << none << 0;
    }
    void codes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QCOMPARE(platform::virtualKey(key, Qt::KeyboardModifiers(modifiers)), code);
    }

    void modifierStates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("state");
        const int press = QEvent::KeyPress, release = QEvent::KeyRelease;
        QTest::newRow("plain key") << press << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
        QTest::newRow("Shift+Ctrl+Alt") << press << int(Qt::Key_A)
                                        << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
        QTest::newRow("Ctrl+Alt") << press << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::AltModifier) << 6;
        QTest::newRow("Meta and keypad count nothing") << press << int(Qt::Key_1)
                                                       << int(Qt::MetaModifier | Qt::KeypadModifier) << 0;
        QTest::newRow("Shift going down, not yet reported") << press << int(Qt::Key_Shift) << int(Qt::NoModifier) << 1;
        QTest::newRow("Shift going down, reported") << press << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 1;
        QTest::newRow("Alt going down with Ctrl held") << press << int(Qt::Key_Alt) << int(Qt::ControlModifier) << 6;
        QTest::newRow("Shift let go") << release << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 0;
    }
    void modifierStates()
    {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, state);
        const QKeyEvent e(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(platform::modifierState(e), state);
    }

    void typedCharacters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code"); // -1: types nothing
        QTest::newRow("letter") << int(Qt::Key_A) << "A" << 65;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << 13;
        QTest::newRow("arrow") << int(Qt::Key_Left) << "" << -1;
        QTest::newRow("Delete's 127 is no character") << int(Qt::Key_Delete) << "\x7f" << -1;
        QTest::newRow("beyond the basic plane") << int(Qt::Key_unknown) << QString::fromUcs4(U"\U0001F600") << 0x1F600;
    }
    void typedCharacters()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        const std::optional<char32_t> c = platform::typedCharacter(e);
        QCOMPARE(c.has_value(), code >= 0);
        if (c)
            QCOMPARE(int(*c), code);
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeys)
#include "tst_virtualkeys.moc"
