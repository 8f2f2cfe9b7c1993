// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The main window from the keyboard alone, and as a screen reader reads it.
#include "desktop.h"
#include "form1.h"
#include "launcher.h"
#include "scriptedservices.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedServices> scripted;
    ScriptedDialogs *boxes = nullptr;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Form1> form;

    template <typename T = QWidget> T *get(const QString &name) const
    {
        T *w = form->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QListWidget *list(const QString &name) const { return get<QListWidget>(name); }
    // Gives a control the focus the way Tab would.
    void focus(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(w->hasFocus());
    }

private slots:
    void initTestCase() { platform::prepareDesktop(); }
    void init()
    {
        scripted = std::make_unique<ScriptedServices>();
        boxes = &scripted->dialogs;
        launcher = std::make_unique<Launcher>(scripted->services);
        form = std::make_unique<Form1>(launcher->services());
        form->hookLauncher(*launcher);
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup()
    {
        form.reset();
        launcher.reset();
        scripted.reset();
    }

    // Tab walks the whole window in reading order and back again with
    // Shift+Tab: the calculator, both polarity buttons, the key codes and the
    // scan codes beside them; the first segment has the focus at start.
    void tabFollowsTheReadingOrder()
    {
        const QStringList expected = {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "Check2", "Yin",
                                      "Yang", "Text1", "List1", "List2", "Check1", "Text6", "Text2", "Text3",
                                      "scan_X11", "scan_evdev", "scan_HID", "scan_PS/2 1", "scan_PS/2 2", "P0"};
        QCOMPARE(QApplication::focusWidget(), get("P0"));
        const auto walk = [](Qt::KeyboardModifiers modifiers) {
            QStringList seen{QApplication::focusWidget()->objectName()};
            for (int i = 0; i < 23; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                seen << QApplication::focusWidget()->objectName();
            }
            return seen;
        };
        QCOMPARE(walk(Qt::NoModifier), expected);
        QStringList backward = expected;
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(walk(Qt::ShiftModifier), backward);
    }

    // A scan-code box reached by Tab has its text selected, and Ctrl+C
    // copies it.
    void scanCodesCanBeCopied()
    {
        auto *x11 = get<QLineEdit>("scan_X11");
        x11->setText(QStringLiteral("F13 0xffca"));
        focus(x11);
        QTest::keyClick(x11, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("F13 0xffca"));
    }

    // Space on a segment is a left click: it lights, and lights off again.
    void spaceTogglesASegment_data()
    {
        QTest::addColumn<int>("segment");
        QTest::newRow("a") << 0;
        QTest::newRow("g") << 6;
        QTest::newRow("point") << 7;
    }
    void spaceTogglesASegment()
    {
        QFETCH(int, segment);
        QWidget *bar = get(QStringLiteral("P%1").arg(segment));
        focus(bar);
        QTest::keyClick(bar, Qt::Key_Space);
        QVERIFY(form->model().isLit(segment));
        QVERIFY(form->text1Content().contains(QStringLiteral("0x")));
        QVERIFY(bar->accessibleName().contains(QStringLiteral("亮")));
        QTest::keyClick(bar, Qt::Key_Space);
        QVERIFY(!form->model().isLit(segment));
    }

    // The menu key and Shift+F10 are a right click: the wiring box asks for
    // the port line, and the answer rewires the segment.
    void menuKeyAsksForThePortLine_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menuKeyAsksForThePortLine()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QLabel *bar = get<QLabel>(QStringLiteral("P0"));
        focus(bar);
        boxes->answer(QStringLiteral("3"));
        QTest::keyClick(bar, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(boxes->count(), 1);
        QCOMPARE(boxes->last().title, QStringLiteral("输入IO口线号"));
        QCOMPARE(form->model().line(0), 3);
        QCOMPARE(bar->text(), QStringLiteral("3"));
        QVERIFY(!form->model().isLit(0));
    }

    // In the lists the arrow keys apply the entry they move to, as a click
    // does, and Space applies the current one; taking the focus applies nothing.
    void arrowsAndSpaceApplyListEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("digits") << QStringLiteral("List1");
        QTest::newRow("letters") << QStringLiteral("List2");
    }
    void arrowsAndSpaceApplyListEntries()
    {
        QFETCH(QString, name);
        QListWidget *l = list(name);
        const QString start = form->text1Content();
        focus(l);
        QCOMPARE(form->text1Content(), start);
        QCOMPARE(l->item(0)->checkState(), Qt::Unchecked);

        QTest::keyClick(l, Qt::Key_Space);
        QCOMPARE(l->item(0)->checkState(), Qt::Checked);
        const QString first = form->text1Content();
        QVERIFY(first != start);

        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->currentRow(), 1);
        QCOMPARE(l->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(l->item(1)->checkState(), Qt::Checked);
        QVERIFY(form->text1Content() != first);

        QTest::keyClick(l, Qt::Key_Up);
        QCOMPARE(l->item(0)->checkState(), Qt::Checked);
        QCOMPARE(form->text1Content(), first);
    }

    // A screen reader finds a name of its own for every control that takes
    // the focus, and for the lists.
    void everyFocusableControlHasItsOwnName()
    {
        QMap<QString, QString> names;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || qobject_cast<QWidget *>(w->parent()) == nullptr)
                continue;
            if (!w->isVisibleTo(form.get()) || w->focusProxy())
                continue;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            const QString name = a->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name + QLatin1String(": ") + w->objectName() + QLatin1String(" and ") + names.value(name)));
            names.insert(name, w->objectName());
        }
        QVERIFY(names.contains(QStringLiteral("按键")));
        QVERIFY(names.contains(QStringLiteral("ASCII码")));
        QVERIFY(names.contains(QStringLiteral("16进制")));
        QVERIFY(names.contains(QStringLiteral("数字")));
        QVERIFY(names.contains(QStringLiteral("字母")));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
