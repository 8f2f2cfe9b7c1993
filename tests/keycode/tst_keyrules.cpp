// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "keycodemodel.h"
#include "keyrules.h"

#include <QtTest>

using keycode::Box;
using keycode::KeyCodeModel;

namespace {

// A panel just loaded; a code typed into Text6 first when start >= 0.
KeyCodeModel loaded(int start)
{
    KeyCodeModel m;
    m.recordStart();
    if (start >= 0)
        m.keyPress(char32_t(start));
    return m;
}

} // namespace

class TestKeyRules : public QObject {
    Q_OBJECT
private slots:
    void keyName_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::newRow("no modifier") << 0 << "";
        QTest::newRow("Shift") << 1 << "Shift";
        QTest::newRow("Ctrl") << 2 << "Ctrl";
        QTest::newRow("Shift+Ctrl") << 3 << "Shift+Ctrl";
        QTest::newRow("Alt") << 4 << "Alt";
        QTest::newRow("Shift+Alt") << 5 << "Shift+Alt";
        QTest::newRow("Ctrl+Alt") << 6 << "Ctrl+Alt";
        QTest::newRow("all three") << 7 << "Shift+Ctrl+Alt";
        QTest::newRow("8 is no name") << 8 << "";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("F1") << 112 << "F1";
        QTest::newRow("F12") << 123 << "F12";
        QTest::newRow("below F1") << 111 << "";
        QTest::newRow("F13 has no name") << 124 << "";
    }
    void keyName()
    {
        QFETCH(int, n);
        QFETCH(QString, name);
        QCOMPARE(keycode::KeyName(int16_t(n)), name);
    }

    // Each row types one text into a code box of a panel whose last accepted
    // code is 65 ("A"), and reads the three boxes afterwards.
    void codeBoxes_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("text3");
        QTest::addColumn<QString>("text6");
        const int t2 = int(Box::Text2), t3 = int(Box::Text3);
        QTest::newRow("decimal 100") << 65 << t2 << "100" << "100" << "64" << "d";
        QTest::newRow("decimal 255 shows Latin-1") << 65 << t2 << "255" << "255" << "FF" << "ÿ";
        QTest::newRow("decimal 0") << 65 << t2 << "0" << "0" << "0" << QString(QChar(0));
        QTest::newRow("decimal 256 restored") << 65 << t2 << "256" << "65" << "41" << "A";
        QTest::newRow("decimal -1 restored") << 65 << t2 << "-1" << "65" << "41" << "A";
        QTest::newRow("decimal 1.5 restored") << 65 << t2 << "1.5" << "65" << "41" << "A";
        QTest::newRow("decimal abc restored") << 65 << t2 << "abc" << "65" << "41" << "A";
        QTest::newRow("decimal emptied restored") << 65 << t2 << "" << "65" << "41" << "A";
        QTest::newRow("decimal 1e2 rewritten by the hex box") << 65 << t2 << "1e2" << "100" << "64" << "d";
        QTest::newRow("decimal with blanks rewritten") << 65 << t2 << " 66 " << "66" << "42" << "B";
        QTest::newRow("decimal emptied at load restores 0") << -1 << t2 << "" << "0" << "0" << QString(QChar(0));
        QTest::newRow("hex 100 restored") << 65 << t3 << "100" << "65" << "41" << "A";
        QTest::newRow("hex G restored") << 65 << t3 << "G" << "65" << "41" << "A";
        QTest::newRow("hex emptied restored") << 65 << t3 << "" << "65" << "41" << "A";
        QTest::newRow("hex ff normalised") << 65 << t3 << "ff" << "255" << "FF" << "ÿ";
        QTest::newRow("hex ff stays when the decimal box holds 255") << 255 << t3 << "ff" << "255" << "ff" << "ÿ";
        QTest::newRow("hex 0ff normalised") << 65 << t3 << "0ff" << "255" << "FF" << "ÿ";
        QTest::newRow("hex with many leading zeros") << 65 << t3 << "000000000000000007a" << "122" << "7A" << "z";
        QTest::newRow("hex too long restored") << 65 << t3 << "1000000000000000000" << "65" << "41" << "A";
    }
    void codeBoxes()
    {
        QFETCH(int, start);
        QFETCH(int, box);
        QFETCH(QString, typed);
        KeyCodeModel m = loaded(start);
        m.edited(Box(box), typed);
        QTEST(m.text(Box::Text2), "text2");
        QTEST(m.text(Box::Text3), "text3");
        QTEST(m.text(Box::Text6), "text6");
        QCOMPARE(m.LastAscii, int16_t(m.text(Box::Text2).toInt()));
        QCOMPARE(m.LastHex, m.text(Box::Text3).toUpper());
    }

    // A rejected entry is restored by a write, which leaves the caret at the start.
    void restoreIsAWrite()
    {
        KeyCodeModel m = loaded(65);
        for (Box b : {Box::Text2, Box::Text3, Box::Text4, Box::Text5, Box::Text6})
            m.takeWritten(b);
        m.edited(Box::Text2, QStringLiteral("256"));
        QVERIFY(m.takeWritten(Box::Text2));
        m.edited(Box::Text2, QStringLiteral("66"));
        QVERIFY(!m.takeWritten(Box::Text2));
        QVERIFY(m.takeWritten(Box::Text3));
    }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("downs"); // key code, modifiers, ...
        QTest::addColumn<int>("typed");        // -1: no character
        QTest::addColumn<QStringList>("boxes"); // Text6, Text4, Text5, Text2, Text3
        // The panel last accepted 66 ("B").
        QTest::newRow("F5") << QList<int>{116, 0} << -1 << QStringList{"116", "", "F5", "66", "42"};
        QTest::newRow("Ctrl+F12") << QList<int>{123, 2} << -1 << QStringList{"123", "Ctrl", "F12", "66", "42"};
        QTest::newRow("F13 names no key") << QList<int>{124, 0} << -1 << QStringList{"124", "", "", "66", "42"};
        QTest::newRow("Shift alone") << QList<int>{16, 1} << -1 << QStringList{"16", "Shift", "", "66", "42"};
        QTest::newRow("Shift+a") << QList<int>{16, 1, 65, 1} << 65 << QStringList{"A", "Shift", "", "65", "41"};
        QTest::newRow("Enter") << QList<int>{13, 0} << 13 << QStringList{"\r", "", "", "13", "D"};
        QTest::newRow("Latin-1 character") << QList<int>{0, 0} << 0xE9 << QStringList{"é", "", "", "233", "E9"};
        QTest::newRow("input method character keeps the codes")
            << QList<int>{} << 0x4E2D << QStringList{"中", "", "", "66", "42"};
        QTest::newRow("character beyond the basic plane")
            << QList<int>{} << 0x1F600 << QStringList{QString::fromUcs4(U"\U0001F600"), "", "", "66", "42"};
    }
    void keys()
    {
        QFETCH(QList<int>, downs);
        QFETCH(int, typed);
        QFETCH(QStringList, boxes);
        KeyCodeModel m = loaded(66);
        for (qsizetype i = 0; i + 1 < downs.size(); i += 2)
            m.keyDown(downs[i], downs[i + 1]);
        if (typed >= 0)
            m.keyPress(char32_t(typed));
        QCOMPARE(m.text(Box::Text6), boxes[0]);
        QCOMPARE(m.text(Box::Text4), boxes[1]);
        QCOMPARE(m.text(Box::Text5), boxes[2]);
        QCOMPARE(m.text(Box::Text2), boxes[3]);
        QCOMPARE(m.text(Box::Text3), boxes[4]);
    }

    void startValuesComeFromTheBoxes()
    {
        KeyCodeModel m;
        m.LastAscii = 99;
        m.LastHex = QStringLiteral("63");
        m.reset();
        m.recordStart();
        QCOMPARE(m.LastAscii, int16_t(0));
        QCOMPARE(m.LastHex, QStringLiteral("0"));
        QCOMPARE(m.text(Box::Text2), QStringLiteral("0"));
        QCOMPARE(m.text(Box::Text6), QString());
    }
};

QTEST_GUILESS_MAIN(TestKeyRules)
#include "tst_keyrules.moc"
