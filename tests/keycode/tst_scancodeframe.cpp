// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "codeboxes.h"
#include "scancodeframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace keycode;

class TestScanCodeFrame : public QObject {
    Q_OBJECT
private slots:
    void boxesAreLabelledAndNamed()
    {
        ScanCodeFrame frame;
        QCOMPARE(frame.title(), QStringLiteral("扫描码"));
        const QStringList captions = {"X11", "evdev", "HID", "PS/2 1", "PS/2 2"};
        const QList<QLabel *> labels = frame.findChildren<QLabel *>();
        QCOMPARE(labels.size(), captions.size());
        for (QLabel *label : labels) {
            QVERIFY(captions.contains(label->text()));
            auto *box = qobject_cast<QLineEdit *>(label->buddy());
            QVERIFY(box);
            QCOMPARE(box->accessibleName(), label->text());
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->text(), QStringLiteral("—"));
            QVERIFY(frame.rect().contains(box->geometry()));
            QVERIFY(frame.rect().contains(label->geometry()));
            QVERIFY(label->geometry().right() < box->geometry().left());
        }
    }

    // A key going down in the followed box shows its codes, and the box still
    // handles the key itself.
    void followsTheKeyBox()
    {
        ScanCodeFrame frame;
        KeyBox keyBox;
        frame.follow(&keyBox);
        QSignalSpy keyDowns(&keyBox, &KeyBox::keyDown);

        QKeyEvent pause(QEvent::KeyPress, Qt::Key_Pause, Qt::NoModifier, 127, 0xff13, 0);
        QApplication::sendEvent(&keyBox, &pause);
        QCOMPARE(frame.texts(), (ScanTexts{"Pause 0xff13", "119 KEY_PAUSE", "0x48", "E1 1D 45 E1 9D C5",
                                           "E1 14 77 E1 F0 14 F0 77"}));
        QCOMPARE(keyDowns.size(), 1);

        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, 38, 0x41, 1, QStringLiteral("A"));
        QApplication::sendEvent(&keyBox, &a);
        QCOMPARE(frame.texts(), (ScanTexts{"A 0x41", "30 KEY_A", "0x04", "1E", "1C"}));
        QCOMPARE(keyDowns.size(), 2);

        // Releases change nothing: the frame shows the last key that went down.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, 111, 0xff52, 0);
        QApplication::sendEvent(&keyBox, &release);
        QCOMPARE(frame.texts().evdev, QStringLiteral("30 KEY_A"));
    }
};

QTEST_MAIN(TestScanCodeFrame)
#include "tst_scancodeframe.moc"
