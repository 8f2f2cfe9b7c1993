// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "codeboxes.h"
#include "form1.h"
#include "keycodepanel.h"
#include "launcher.h"
#include "scancodeframe.h"

#include <QtTest>

// The frame sits right of the key-code panel and follows its key box.
class TestScanFrameWindow : public QObject {
    Q_OBJECT
private slots:
    void besideThePanel()
    {
        Launcher launcher;
        Form1 form(launcher.services());
        form.hookLauncher(launcher);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *panel = form.findChild<keycode::KeyCodePanel *>(QStringLiteral("Frame1"));
        auto *frame = form.findChild<keycode::ScanCodeFrame *>();
        QVERIFY(panel && frame);
        QCOMPARE(frame->y(), panel->y());
        QCOMPARE(frame->height(), panel->height());
        QCOMPARE(frame->x() - (panel->x() + panel->width()), 8);     // 120 twips apart
        QCOMPARE(frame->parentWidget()->width() - (frame->x() + frame->width()), 8); // and from the edge
        QCOMPARE(frame->font(), panel->font());

        panel->Text6->setFocus();
        QKeyEvent f13(QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier, 191, 0xffca, 0);
        QApplication::sendEvent(panel->Text6, &f13);
        QCOMPARE(frame->texts(), (keycode::ScanTexts{"F13 0xffca", "183 KEY_F13", "0x68", "64", "08"}));
        QCOMPARE(panel->Text6->text(), QStringLiteral("124")); // the panel still shows its key code
    }
};

QTEST_MAIN(TestScanFrameWindow)
#include "tst_scanframewindow.moc"
