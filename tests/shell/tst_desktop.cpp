// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Every window of the toolbox on a desktop that is not the default one: a
// theme's fonts must not reach the fixed layouts, and every text must read
// against its background under a light, a dark and a high-contrast palette.
#include "desktop.h"
#include "fonts.h"
#include "form1.h"
#include "launcher.h"
#include "module1.h"
#include "scripteddialogs.h"
#include "textcontrast.h"

#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QtTest>

namespace {

enum class Scheme { Light, Dark, HighContrast };

QPalette palette(Scheme scheme)
{
    if (scheme == Scheme::Light)
        return QApplication::style()->standardPalette();
    const bool dark = scheme == Scheme::Dark;
    const QColor window = dark ? QColor(53, 53, 53) : QColor(0, 0, 0);
    const QColor base = dark ? QColor(42, 42, 42) : QColor(0, 0, 0);
    const QColor text = dark ? QColor(238, 238, 236) : QColor(255, 255, 255);
    QPalette p(text, window, window.lighter(150), window.darker(150), window.darker(120), text, text,
               base, window);
    p.setColor(QPalette::Highlight, dark ? QColor(53, 132, 228) : QColor(255, 255, 0));
    p.setColor(QPalette::HighlightedText, dark ? QColor(255, 255, 255) : QColor(0, 0, 0));
    p.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(160));
    p.setColor(QPalette::Disabled, QPalette::Text, text.darker(160));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(160));
    return p;
}

// Texts whose colour the five-in-a-row window fixes itself, on a background
// it fixes too or that shows through: yellow and red on grey, and its green
// mode caption. No palette reaches them.
bool fixedByTheWindow(const QWidget *window, const TextArea &area)
{
    static const QStringList fixed = {QStringLiteral("henLabel1 "), QStringLiteral("lieLabel1 "),
                                      QStringLiteral("charLabelx "), QStringLiteral("charlabely "),
                                      QStringLiteral("Label19 ")};
    return window->windowTitle() == QStringLiteral("五子棋")
        && std::any_of(fixed.begin(), fixed.end(), [&](const QString &f) { return area.what.startsWith(f); });
}

// What a running application sends every widget after a change of its
// palette or font; outside its event loop QApplication leaves it to the test.
void tellEveryWidget(QEvent::Type type)
{
    for (QWidget *w : QApplication::allWidgets()) {
        QEvent change(type);
        QApplication::sendEvent(w, &change);
    }
}

struct Snapshot {
    QPointer<QWidget> widget;
    QFont font;
    QRect geometry;
};

} // namespace

Q_DECLARE_METATYPE(Scheme)

class TestDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> boxes;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Form1> form;

    QList<QWidget *> windows() const
    {
        QList<QWidget *> all{form.get()};
        for (const LauncherRow &row : launcher->rows())
            if (!row.isSeparator())
                all << launcher->window(row.command);
        return all;
    }

    void openAll(const QPalette &pal)
    {
        QApplication::setPalette(pal);
        boxes = std::make_unique<ScriptedDialogs>();
        launcher = std::make_unique<Launcher>();
        form = std::make_unique<Form1>(launcher->services());
        form->hookLauncher(*launcher);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        for (const LauncherRow &row : launcher->rows()) {
            if (row.isSeparator())
                continue;
            QVERIFY(launcher->open(row.command));
            QVERIFY(QTest::qWaitForWindowExposed(launcher->window(row.command)));
        }
    }

private slots:
    void initTestCase() { platform::prepareDesktop(); }

    void cleanup()
    {
        if (launcher)
            launcher->clear();
        form.reset();
        launcher.reset();
        boxes.reset();
        QApplication::setPalette(palette(Scheme::Light));
    }

    // A theme that sets a large font for the application and for single
    // classes, at start-up or later, changes no control's font or place.
    void themeFontsDoNotReachTheWindows()
    {
        openAll(palette(Scheme::Light));
        const QFont pinned = QApplication::font();
        QList<Snapshot> before;
        for (QWidget *w : windows()) {
            before.append({w, w->font(), w->geometry()});
            for (QWidget *c : w->findChildren<QWidget *>())
                before.append({c, c->font(), c->geometry()});
        }
        const QFont big(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
        QApplication::setFont(big);
        for (const char *c : {"QMenu", "QMenuBar", "QMessageBox", "QLabel", "QPushButton", "QCheckBox",
                              "QAbstractItemView", "QLineEdit"})
            QApplication::setFont(big, c);
        tellEveryWidget(QEvent::ApplicationFontChange);
        tellEveryWidget(QEvent::ThemeChange);
        QCoreApplication::processEvents();

        for (const Snapshot &shot : before) {
            QWidget *w = shot.widget;
            // A hidden control, or one in a window not shown (a combo box's
            // list), is laid out when it first shows; the falling piece moves
            // by itself.
            if (!w || !w->isVisibleTo(w->window()) || !w->window()->isVisible()
                || w->objectName() == QLatin1String("picPictureNow"))
                continue;
            QVERIFY2(w->font() == shot.font, qPrintable(w->objectName() + QLatin1String(" font")));
            QVERIFY2(w->geometry() == shot.geometry,
                     qPrintable(QStringLiteral("%1 in %2: %3,%4 %5x%6").arg(w->objectName(), w->window()->windowTitle())
                                    .arg(w->geometry().x()).arg(w->geometry().y()).arg(w->width()).arg(w->height())
                                    + QStringLiteral(" was %1x%2").arg(shot.geometry.width()).arg(shot.geometry.height())));
        }
        // Windows made after the change: menus and message boxes.
        QMenu menu;
        QCOMPARE(menu.font(), pinned);
        QMessageBox box;
        QCOMPARE(box.font(), pinned);
        QCOMPARE(QApplication::font("QMenu"), pinned);
    }

    void textsReadInEveryPalette_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::newRow("light") << Scheme::Light;
        QTest::newRow("dark") << Scheme::Dark;
        QTest::newRow("high contrast") << Scheme::HighContrast;
    }
    void textsReadInEveryPalette()
    {
        QFETCH(Scheme, scheme);
        openAll(palette(scheme));
        // The status line blinks in a red of its own; its other phase uses
        // the palette, and that is the one the palette must make readable.
        auto *status = form->findChild<QLabel *>(QStringLiteral("Label4"));
        if (status->palette().color(QPalette::WindowText) == QColor(255, 0, 0))
            form->timer1Timer();
        QVERIFY2(unreadable(windows()).isEmpty(), "texts that do not read on their background are listed above");
    }

    // The status line's red phase reads on a dark window too: lightened, and
    // still red; on the light one it is the pure red it always was.
    void statusRedReadsInEveryPalette_data() { textsReadInEveryPalette_data(); }
    void statusRedReadsInEveryPalette()
    {
        QFETCH(Scheme, scheme);
        openAll(palette(scheme));
        auto *status = form->findChild<QLabel *>(QStringLiteral("Label4"));
        const QColor first = status->palette().color(QPalette::WindowText);
        form->timer1Timer();
        const QColor second = status->palette().color(QPalette::WindowText);
        const auto redness = [](const QColor &c) { return c.red() - std::max(c.green(), c.blue()); };
        const QColor red = redness(second) > redness(first) ? second : first;
        const QColor window = status->palette().color(QPalette::Window);
        QVERIFY2(red.red() > red.green() + 60 && red.red() > red.blue() + 60, qPrintable(red.name()));
        if (scheme == Scheme::Light)
            QCOMPARE(red, QColor(255, 0, 0));
        else
            QVERIFY2(platform::contrastRatio(red, window) >= platform::ReadableContrast,
                     qPrintable(red.name() + QLatin1String(" on ") + window.name()));
    }

    // A desktop that turns dark while the main window is open: the unlit
    // segments stay darker than the lit ones, and their port lines read on them.
    void mainWindowFollowsAPaletteChange()
    {
        openAll(palette(Scheme::Light));
        QApplication::setPalette(palette(Scheme::Dark));
        tellEveryWidget(QEvent::ApplicationPaletteChange);
        auto *bar = form->findChild<QLabel *>(QStringLiteral("P0"));
        QCOMPARE(bar->palette().color(QPalette::Window), QColor(0, 0, 0));
        QVERIFY2(unreadable({form.get()}).isEmpty(), "texts that do not read on their background are listed above");
    }

    // Unlit segments look off in every palette: darker than the lit red
    // ones, which stay red, and the port line reads on both.
    void segmentsLookLitOrOff_data() { textsReadInEveryPalette_data(); }
    void segmentsLookLitOrOff()
    {
        QFETCH(Scheme, scheme);
        openAll(palette(scheme));
        auto *lit = form->findChild<QLabel *>(QStringLiteral("P0"));
        auto *unlit = form->findChild<QLabel *>(QStringLiteral("P1"));
        QTest::mouseClick(lit, Qt::LeftButton);
        const QColor black(0, 0, 0);
        const QColor litFill = lit->palette().color(QPalette::Window);
        const QColor unlitFill = unlit->palette().color(QPalette::Window);
        QCOMPARE(litFill, QColor(255, 0, 0));
        QVERIFY2(platform::contrastRatio(unlitFill, black) < platform::contrastRatio(litFill, black),
                 qPrintable(unlitFill.name()));
        for (QLabel *bar : {lit, unlit}) {
            const QColor fill = bar->palette().color(QPalette::Window);
            QVERIFY(platform::contrastRatio(bar->palette().color(QPalette::WindowText), fill) >= platform::ReadableContrast);
            // As drawn: the bar's middle row is its fill and its text.
            const QImage shown = bar->grab().toImage();
            QCOMPARE(QColor(shown.pixel(4, shown.height() / 2)), fill);
        }
    }

    // The chosen one of Yin and Yang wears a ring two pixels wide inside its
    // bevel, in a colour that stands out on the green; the other has none.
    void chosenPolarityIsUnmistakable_data() { textsReadInEveryPalette_data(); }
    void chosenPolarityIsUnmistakable()
    {
        QFETCH(Scheme, scheme);
        openAll(palette(scheme));
        auto *yin = form->findChild<QPushButton *>(QStringLiteral("Yin"));
        auto *yang = form->findChild<QPushButton *>(QStringLiteral("Yang"));
        const auto ringed = [](QPushButton *b) {
            const QImage face = b->grab().toImage();
            const QColor green(0, 192, 0);
            int marked = 0, points = 0;
            for (int inset : {2, 3}) {
                const int w = face.width(), h = face.height();
                for (const QPoint p : {QPoint(w / 4, inset), QPoint(w / 4, h - 1 - inset), QPoint(inset, h / 2),
                                       QPoint(w - 1 - inset, h / 2)}) {
                    ++points;
                    if (platform::contrastRatio(QColor(face.pixel(p)), green) >= 3.0)
                        ++marked;
                }
            }
            return marked == points ? 1 : marked == 0 ? 0 : -1;
        };
        QCOMPARE(ringed(yin), 1);
        QCOMPARE(ringed(yang), 0);
        QTest::mouseClick(yang, Qt::LeftButton);
        QCOMPARE(ringed(yin), 0);
        QCOMPARE(ringed(yang), 1);
    }

    // Yin and Yang are drawn flat in the green the window gives them, and
    // their captions read on it, also while the automatic table disables them.
    void polarityButtonsAreFlatGreen_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("light") << Scheme::Light << false;
        QTest::newRow("light, disabled") << Scheme::Light << true;
        QTest::newRow("dark, disabled") << Scheme::Dark << true;
        QTest::newRow("high contrast") << Scheme::HighContrast << false;
    }
    void polarityButtonsAreFlatGreen()
    {
        QFETCH(Scheme, scheme);
        QFETCH(bool, automatic);
        openAll(palette(scheme));
        if (automatic)
            QTest::mouseClick(form->findChild<QCheckBox *>(QStringLiteral("Check2")), Qt::LeftButton, {}, QPoint(5, 5));
        for (const char *name : {"Yin", "Yang"}) {
            auto *b = form->findChild<QPushButton *>(QString::fromLatin1(name));
            QCOMPARE(b->isEnabled(), !automatic);
            const QImage face = b->grab().toImage();
            std::map<QRgb, int> counts;
            for (int y = 3; y < face.height() - 3; ++y)
                for (int x = 3; x < face.width() - 3; ++x)
                    ++counts[face.pixel(x, y) | 0xFF000000u];
            const auto commonest = std::max_element(counts.begin(), counts.end(),
                                                    [](const auto &a, const auto &b) { return a.second < b.second; });
            QCOMPARE(QColor(commonest->first), QColor(0, 192, 0));
            // Flat: the face is one colour but for the caption, where a
            // gradient would spread it over many shades.
            QVERIFY2(commonest->second > (face.width() - 6) * (face.height() - 6) / 2, qPrintable(QStringLiteral("%1 %2 of %3").arg(QLatin1String(name)).arg(commonest->second).arg((face.width() - 6) * (face.height() - 6))));
            const double ratio = textContrast(face, face.rect().adjusted(3, 3, -3, -3));
            QVERIFY2(ratio >= platform::ReadableContrast, qPrintable(QString::number(ratio)));
        }
    }

private:
    QStringList unreadable(const QList<QWidget *> &windows)
    {
        QStringList faults;
        for (QWidget *w : windows) {
            const QImage image = w->grab().toImage();
            for (const TextArea &area : textAreas(w)) {
                const double ratio = textContrast(image, area.rect);
                if (ratio < platform::ReadableContrast && !fixedByTheWindow(w, area))
                    faults << QStringLiteral("%1: %2 (%3:1)").arg(w->windowTitle(), area.what).arg(ratio, 0, 'f', 2);
            }
        }
        for (const QString &f : faults)
            qInfo().noquote() << f;
        return faults;
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
