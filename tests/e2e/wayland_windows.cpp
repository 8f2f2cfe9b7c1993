// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The toolbox's windows on a Wayland compositor (run by wayland.sh inside
// weston): the always-on-top box claims nothing the compositor will not
// give, every window of the launcher opens and is shown, and on an output
// scaled by TOOLBOX_OUTPUT_SCALE (wayland.sh runs it at 1 and 2) the windows
// are drawn at that scale as their layout at scale 1, enlarged.
#include "desktop.h"
#include "fonts.h"
#include "form1.h"
#include "frmabout.h"
#include "launcher.h"
#include "module1.h"
#include "winapi.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

namespace {

// The mean difference of two pictures of one size, 0 to 255 per channel.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The window as the compositor gets it, and its layout drawn at scale 1,
// both at the window's size in logical pixels.
void compareWithScaleOne(QWidget *window, qreal scale, const QString &name)
{
    QCOMPARE(window->devicePixelRatioF(), scale);
    const QImage shown = window->grab().toImage();
    QCOMPARE(shown.size(), window->size() * scale);
    QImage one(window->size(), QImage::Format_RGB32);
    one.setDevicePixelRatio(1);
    one.fill(Qt::white);
    {
        QPainter p(&one);
        window->render(&p);
    }
    const QString artifacts = qEnvironmentVariable("TOOLBOX_E2E_ARTIFACTS");
    if (!artifacts.isEmpty())
        shown.save(QStringLiteral("%1/wayland-scale%2-%3.png").arg(artifacts).arg(scale).arg(name));
    const QImage back = shown.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const double difference = meanDifference(back, one);
    qInfo("%s: mean difference %.2f", qPrintable(name), difference);
    // About 2 where the texts scale with the window; a face that stays at
    // its size (a bitmap fallback) or a control out of place gives 5 and more.
    QVERIFY2(difference < 3.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(difference)));
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        platform::prepareDesktop();
        platform::installFontSubstitutions();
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

    void drawnAtTheOutputScale()
    {
        const qreal scale = qEnvironmentVariableIsSet("TOOLBOX_OUTPUT_SCALE")
            ? qEnvironmentVariable("TOOLBOX_OUTPUT_SCALE").toDouble()
            : 1.0;
        Launcher launcher;
        Form1 form(launcher.services());
        form.hookLauncher(launcher);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        compareWithScaleOne(&form, scale, QStringLiteral("main"));
        QVERIFY(launcher.open(launcher.row("about")->command, &form));
        QWidget *about = launcher.window(launcher.row("about")->command);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        static_cast<frmAbout *>(about)->sweepTimer()->stop();
        compareWithScaleOne(about, scale, QStringLiteral("about"));
        launcher.clear();
    }
};

QTEST_MAIN(TestWayland)
#include "wayland_windows.moc"
