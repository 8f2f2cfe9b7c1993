// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "form1.h"
#include "launcher.h"
#include "remapdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The main window with its launcher, made anew for each test.
struct Window {
    Launcher launcher;
    Form1 form{launcher.services()};

    template <typename T> T *control(const QString &name)
    {
        T *w = form.findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
};

class TestCodeBoxMenu : public QObject {
    Q_OBJECT

    std::optional<Window> window;
    Form1 *form = nullptr;

    template <typename T> T *get(const QString &name) { return window->control<T>(name); }
    QPlainTextEdit *text1() { return get<QPlainTextEdit>(QStringLiteral("Text1")); }

    QMenu *openMenu()
    {
        QWidget *viewport = text1()->viewport();
        const QPoint pos = viewport->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    static QAction *find(QMenu *menu, const QString &text)
    {
        for (QAction *a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    void chooseCopyAs(const QString &caption)
    {
        QMenu *menu = openMenu();
        QVERIFY(menu);
        QAction *copyAs = find(menu, QStringLiteral("复制为"));
        QVERIFY(copyAs && copyAs->menu());
        QAction *entry = find(copyAs->menu(), caption);
        QVERIFY2(entry, qPrintable(caption));
        entry->trigger();
        menu->close();
    }
    void chooseDigit(int digit)
    {
        auto *digits = get<QListWidget>(QStringLiteral("List1"));
        const QRect item = digits->visualItemRect(digits->item(digit));
        QTest::mouseClick(digits->viewport(), Qt::LeftButton, {}, item.center());
    }

private slots:
    void init()
    {
        window.emplace();
        form = &window->form;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() { window.reset(); }

    void menuHoldsStandardEntriesThenOurs()
    {
        QMenu *menu = openMenu();
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.last()->text(), QStringLiteral("转换码表…"));
        QCOMPARE(actions[actions.size() - 2]->text(), QStringLiteral("复制为"));
        QVERIFY(actions[actions.size() - 3]->isSeparator());
        QVERIFY(actions.size() > 3); // the box's own entries come first
        QStringList captions;
        for (QAction *a : actions[actions.size() - 2]->menu()->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"C 数组", "Keil C51", "SDCC", "avr-gcc", "汇编 DB", "Verilog case", "十六进制"}));
        menu->close();
    }

    // The copy carries the codes the box shows, and leaves the box as it was.
    void copiesTheShownCode()
    {
        chooseDigit(7);
        const QString before = form->text1Content();
        chooseCopyAs(QStringLiteral("avr-gcc"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("#include <avr/pgmspace.h>\n\nconst uint8_t led[] PROGMEM = {0x07};"));
        QCOMPARE(form->text1Content(), before);
        QCOMPARE(get<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("已经复制到剪贴板中!"));
        QCOMPARE(get<QTimer>(QStringLiteral("Timer1"))->interval(), 200);
    }

    void copiesTheDigitTable()
    {
        get<QPushButton>(QStringLiteral("Yang"))->click();
        get<QCheckBox>(QStringLiteral("Check2"))->click();
        chooseCopyAs(QStringLiteral("汇编 DB"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("DB 0C0H, 0F9H, 0A4H, 0B0H, 99H, 92H, 82H, 0F8H, 80H, 90H"));
        chooseCopyAs(QStringLiteral("Keil C51"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("unsigned char code led[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};"));
    }

    // The dialog starts from the shown codes, labelled with the editor's
    // wiring and polarity, the new wiring preset to the same; a bad entry
    // names its fault and leaves no table.
    void remapDialog()
    {
        get<QPushButton>(QStringLiteral("Yang"))->click();
        chooseDigit(0);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        find(menu, QStringLiteral("转换码表…"))->trigger();
        menu->close();
        auto *dialog = form->findChild<RemapDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("转换码表"));
        QCOMPARE(dialog->tableBox()->toPlainText(), QStringLiteral("const unsigned char led[] = {0xC0};"));
        QCOMPARE(dialog->fromLinesBox()->text(), QStringLiteral("01234567"));
        QCOMPARE(dialog->fromPolarityBox()->currentText(), QStringLiteral("共阳"));
        QCOMPARE(dialog->toLinesBox()->text(), QStringLiteral("01234567"));
        QCOMPARE(dialog->toPolarityBox()->currentText(), QStringLiteral("共阳"));
        QTRY_COMPARE(dialog->shows(), QStringLiteral("0xC0 → 0xC0  0"));
        // A pasted 0x3F written for the same wiring, a common cathode.
        dialog->fromPolarityBox()->setCurrentText(QStringLiteral("共阴"));
        dialog->tableBox()->setPlainText(QStringLiteral("DB 3FH, 07H"));
        QTRY_COMPARE(dialog->result(), QStringLiteral("const unsigned char led[] = {0xC0, 0xF8};"));
        dialog->toLinesBox()->setText(QStringLiteral("31204567"));
        dialog->dialectBox()->setCurrentText(QStringLiteral("十六进制"));
        QTRY_COMPARE(dialog->result(), QStringLiteral("C0 F1"));
        QCOMPARE(dialog->shows(), QStringLiteral("0x3F → 0xC0  0\n0x07 → 0xF1  7"));
        QCOMPARE(dialog->fault(), QString());

        dialog->fromLinesBox()->setText(QStringLiteral("0123456"));
        QTRY_COMPARE(dialog->fault(), QStringLiteral("原接线不是 0～7 的一个排列: 0123456"));
        QCOMPARE(dialog->result(), QString());
        dialog->fromLinesBox()->setText(QStringLiteral("01234567"));
        dialog->tableBox()->setPlainText(QStringLiteral("0x3F, 0x1FF"));
        QTRY_COMPARE(dialog->fault(), QStringLiteral("大于 255: 0x1FF"));
        QCOMPARE(dialog->result(), QString());
        dialog->tableBox()->setPlainText(QStringLiteral("/* none */"));
        QTRY_COMPARE(dialog->fault(), QStringLiteral("没有找到数字"));
        dialog->tableBox()->setPlainText(QStringLiteral("0x06"));
        QTRY_COMPARE(dialog->fault(), QString());
        QTRY_COMPARE(dialog->result(), QStringLiteral("F9"));
        QCOMPARE(form->text1Content().left(2), QStringLiteral("/*")); // the calculator is untouched

        // Opened again, it is the same dialog, started anew.
        menu = openMenu();
        find(menu, QStringLiteral("转换码表…"))->trigger();
        menu->close();
        QCOMPARE(form->findChildren<RemapDialog *>().size(), 1);
        QCOMPARE(dialog->tableBox()->toPlainText(), QStringLiteral("const unsigned char led[] = {0xC0};"));
    }
};

QTEST_MAIN(TestCodeBoxMenu)
#include "tst_codeboxmenu.moc"
