// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The toolbox's windows on a Wayland compositor (run by wayland.sh inside
// weston): the always-on-top box claims nothing the compositor will not
// give, and every window of the launcher opens and is shown.
#include "desktop.h"
#include "form1.h"
#include "launcher.h"
#include "module1.h"
#include "winapi.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QtTest>

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        platform::prepareDesktop();
    }

    void startsWithoutClaimingTheTopmostBand()
    {
        Launcher launcher;
        Form1 form(launcher.services());
        form.hookLauncher(launcher);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *check1 = form.findChild<QCheckBox *>(QStringLiteral("Check1"));
        QVERIFY(!check1->isChecked());
        QVERIFY(!check1->isEnabled());
        QVERIFY(!check1->toolTip().isEmpty());

        for (const LauncherRow &row : launcher.rows()) {
            if (row.isSeparator())
                continue;
            const int command = row.command;
            platform::SendMessage(&form, platform::WM_SYSCOMMAND, platform::WPARAM(command), 0);
            QWidget *window = launcher.window(command);
            QVERIFY2(window, qPrintable(QString::number(command)));
            QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(window->windowTitle()));
        }
        launcher.clear();
    }
};

QTEST_MAIN(TestWayland)
#include "wayland_windows.moc"
