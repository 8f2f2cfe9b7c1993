// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The main window from the keyboard alone, and as a screen reader reads it.
#include "desktop.h"
#include "form1.h"
#include "launcher.h"
#include "scriptedservices.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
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

    // Tab walks the window in reading order and reaches every control,
    // both polarity buttons included; the first segment has the focus at start.
    void tabFollowsTheReadingOrder()
    {
        const QStringList expected = {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "Check2", "Yin",
                                      "Yang", "Text1", "List1", "List2", "Check1"};
        QCOMPARE(QApplication::focusWidget(), get("P0"));
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
        // Then the key-code boxes, and back to the start.
        QWidget *panel = get("Frame1");
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), get("P0"));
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
