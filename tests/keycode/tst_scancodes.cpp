// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "scancodes.h"
#include "scannames.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace keycode;

namespace {
// "#define PREFIXname value" lines of a header: the first name of each value.
QMap<quint32, QString> headerDefines(const QString &path, const QString &prefix)
{
    QMap<quint32, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QRegularExpression def(QStringLiteral("^#define\\s+(%1\\w+)\\s+(0x[0-9a-fA-F]+|\\d+)\\b").arg(prefix));
    while (!f.atEnd()) {
        const QRegularExpressionMatch m = def.match(QString::fromLatin1(f.readLine()));
        if (m.hasMatch() && !out.contains(m.captured(2).toUInt(nullptr, 0)))
            out.insert(m.captured(2).toUInt(nullptr, 0), m.captured(1));
    }
    return out;
}
} // namespace

class TestScanCodes : public QObject {
    Q_OBJECT
private slots:
    // Native scan codes are X11 keycodes, the Linux code + 8; the virtual key
    // is the keysym.
    void keys_data()
    {
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<QStringList>("texts"); // X11, evdev, HID, set 1, set 2
        auto row = [](const char *name, uint scan, uint keysym, QStringList texts) {
            QTest::newRow(name) << scan << keysym << texts;
        };
        row("a", 38, 0x61, {"a 0x61", "30 KEY_A", "0x04", "1E", "1C"});
        row("shift+a", 38, 0x41, {"A 0x41", "30 KEY_A", "0x04", "1E", "1C"});
        row("z", 52, 0x7a, {"z 0x7a", "44 KEY_Z", "0x1D", "2C", "1A"});
        row("1", 10, 0x31, {"1 0x31", "2 KEY_1", "0x1E", "02", "16"});
        row("0", 19, 0x30, {"0 0x30", "11 KEY_0", "0x27", "0B", "45"});
        row("F1", 67, 0xffbe, {"F1 0xffbe", "59 KEY_F1", "0x3A", "3B", "05"});
        row("F12", 96, 0xffc9, {"F12 0xffc9", "88 KEY_F12", "0x45", "58", "07"});
        row("F13", 191, 0xffca, {"F13 0xffca", "183 KEY_F13", "0x68", "64", "08"});
        row("F24", 202, 0xffd5, {"F24 0xffd5", "194 KEY_F24", "0x73", "76", "5F"});
        row("Enter", 36, 0xff0d, {"Return 0xff0d", "28 KEY_ENTER", "0x28", "1C", "5A"});
        row("keypad Enter", 104, 0xff8d, {"KP_Enter 0xff8d", "96 KEY_KPENTER", "0x58", "E0 1C", "E0 5A"});
        row("keypad 7", 79, 0xff95, {"KP_Home 0xff95", "71 KEY_KP7", "0x5F", "47", "6C"});
        row("Up", 111, 0xff52, {"Up 0xff52", "103 KEY_UP", "0x52", "E0 48", "E0 75"});
        row("Down", 116, 0xff54, {"Down 0xff54", "108 KEY_DOWN", "0x51", "E0 50", "E0 72"});
        row("Left", 113, 0xff51, {"Left 0xff51", "105 KEY_LEFT", "0x50", "E0 4B", "E0 6B"});
        row("Right", 114, 0xff53, {"Right 0xff53", "106 KEY_RIGHT", "0x4F", "E0 4D", "E0 74"});
        row("Insert", 118, 0xff63, {"Insert 0xff63", "110 KEY_INSERT", "0x49", "E0 52", "E0 70"});
        row("Pause", 127, 0xff13,
            {"Pause 0xff13", "119 KEY_PAUSE", "0x48", "E1 1D 45 E1 9D C5", "E1 14 77 E1 F0 14 F0 77"});
        row("Print Screen", 107, 0xff61, {"Print 0xff61", "99 KEY_SYSRQ", "0x46", "E0 2A E0 37", "E0 12 E0 7C"});
        row("left Shift", 50, 0xffe1, {"Shift_L 0xffe1", "42 KEY_LEFTSHIFT", "0xE1", "2A", "12"});
        row("right Shift", 62, 0xffe2, {"Shift_R 0xffe2", "54 KEY_RIGHTSHIFT", "0xE5", "36", "59"});
        row("left Ctrl", 37, 0xffe3, {"Control_L 0xffe3", "29 KEY_LEFTCTRL", "0xE0", "1D", "14"});
        row("right Ctrl", 105, 0xffe4, {"Control_R 0xffe4", "97 KEY_RIGHTCTRL", "0xE4", "E0 1D", "E0 14"});
        row("left Alt", 64, 0xffe9, {"Alt_L 0xffe9", "56 KEY_LEFTALT", "0xE2", "38", "11"});
        row("right Alt as AltGr", 108, 0xfe03,
            {"ISO_Level3_Shift 0xfe03", "100 KEY_RIGHTALT", "0xE6", "E0 38", "E0 11"});
        row("left Super", 133, 0xffeb, {"Super_L 0xffeb", "125 KEY_LEFTMETA", "0xE3", "E0 5B", "E0 1F"});
        row("right Super", 134, 0xffec, {"Super_R 0xffec", "126 KEY_RIGHTMETA", "0xE7", "E0 5C", "E0 27"});
        row("Henkan", 100, 0xff23, {"Henkan_Mode 0xff23", "92 KEY_HENKAN", "0x8A", "79", "64"});
        row("Muhenkan", 102, 0xff22, {"Muhenkan 0xff22", "94 KEY_MUHENKAN", "0x8B", "7B", "67"});
        row("Yen", 132, 0xa5, {"yen 0xa5", "124 KEY_YEN", "0x89", "7D", "6A"});
        row("Ro", 97, 0x5c, {"backslash 0x5c", "89 KEY_RO", "0x87", "73", "51"});
        row("volume up", 123, 0x1008ff13,
            {"XF86AudioRaiseVolume 0x1008ff13", "115 KEY_VOLUMEUP", "0x0C:0xE9", "E0 30", "E0 32"});
        row("sleep", 150, 0x1008ff2f, {"XF86Sleep 0x1008ff2f", "142 KEY_SLEEP", "0x01:0x82", "E0 5F", "E0 3F"});
        // Keys the sets give no code keep their Linux code and name.
        row("Zenkaku/Hankaku", 93, 0xff2a, {"Zenkaku_Hankaku 0xff2a", "85 KEY_ZENKAKUHANKAKU", "0x94", "—", "—"});
        row("brightness up", 233, 0x1008ff02, {"XF86MonBrightnessUp 0x1008ff02", "225 KEY_BRIGHTNESSUP", "—", "—", "—"});
        row("unicode keysym", 38, 0x100263a, {"U263A 0x100263a", "30 KEY_A", "0x04", "1E", "1C"});
        row("keysym without name", 0, 0x12345, {"0x12345", "—", "—", "—", "—"});
        row("no native codes", 0, 0, {"—", "—", "—", "—", "—"});
        row("keycode below the offset", 7, 0, {"—", "—", "—", "—", "—"});
    }
    void keys()
    {
        QFETCH(uint, scanCode);
        QFETCH(uint, keysym);
        QFETCH(QStringList, texts);
        const ScanTexts t = scanTexts(scanCode, keysym);
        QCOMPARE((QStringList{t.x11, t.evdev, t.hid, t.set1, t.set2}), texts);
    }

    // The names shown are those the system's headers give the codes.
    void namesMatchTheHeaders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("evdev");
        QTest::newRow("input codes") << "/usr/include/linux/input-event-codes.h" << "KEY_" << true;
        QTest::newRow("keysyms") << "/usr/include/X11/keysymdef.h" << "XK_" << false;
    }
    void namesMatchTheHeaders()
    {
        QFETCH(QString, path);
        QFETCH(QString, prefix);
        QFETCH(bool, evdev);
        const QMap<quint32, QString> header = headerDefines(path, prefix);
        if (header.isEmpty())
            QSKIP("header not installed");
        for (const CodeName &n : evdev ? evdevNames() : keysymNames()) {
            if (n.code >= 0x1000000)
                continue; // XF86 names come from their own header
            QCOMPARE(QString::fromLatin1(n.name), header.value(n.code).mid(evdev ? 0 : prefix.size()));
        }
        if (evdev) {
            for (const ScanKey &k : scanKeys())
                QVERIFY2(nameOf(evdevNames(), k.evdev), qPrintable(QString::number(k.evdev)));
        }
    }
};

QTEST_GUILESS_MAIN(TestScanCodes)
#include "tst_scancodes.moc"
