// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The re-map dialog as its user meets it: large pastes, bad input, the
// source's own wiring, and the keyboard alone.
#include "remapdialog.h"
#include "dialects.h"
#include "wiring.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

segcalc::Wiring wiring(const char *lines, segcalc::Polarity polarity)
{
    return {*segcalc::parseLines(QString::fromLatin1(lines)), polarity};
}

} // namespace

class TestRemapDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> owner;
    RemapDialog *dialog = nullptr;

    // A control by what a screen reader calls it.
    template <typename T = QWidget> T *named(const QString &name) const
    {
        for (T *w : dialog->findChildren<T *>())
            if (w->accessibleName() == name)
                return w;
        qFatal("no control %s", qPrintable(name));
    }
    QPushButton *button(const QString &caption) const
    {
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == caption)
                return b;
        qFatal("no button %s", qPrintable(caption));
    }
    QPushButton *copyButton() const { return button(QStringLiteral("复制(&C)")); }
    QString boxText(const QString &name) const { return named<QPlainTextEdit>(name)->toPlainText(); }
    void paste(QWidget *box, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        dialog = new RemapDialog(owner.get());
        dialog->start(QStringLiteral("const unsigned char led[] = {0x3F, 0x06};"),
                      wiring("01234567", segcalc::Polarity::CommonCathode));
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(dialog->result(), QStringLiteral("const unsigned char led[] = {0x3F, 0x06};"));
    }
    void cleanup() { owner.reset(); }

    // While the input is bad, no result stands and 复制 copies nothing; once
    // it is mended the results and the button come back.
    void badInputClearsTheResults_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("byte over 255") << "原码表" << "0x3F, 0x1FF" << "大于 255: 0x1FF";
        QTest::newRow("no number") << "原码表" << "/* none */" << "没有找到数字";
        QTest::newRow("old wiring") << "原接线" << "0123456" << "原接线不是 0～7 的一个排列: 0123456";
        QTest::newRow("new wiring") << "新接线" << "00234567" << "新接线不是 0～7 的一个排列: 00234567";
    }
    void badInputClearsTheResults()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, fault);
        dialog->toPolarityBox()->setCurrentIndex(1); // 共阳
        QTRY_COMPARE(dialog->result(), QStringLiteral("const unsigned char led[] = {0xC0, 0xF9};"));
        QWidget *field = named(box);
        const QString good = box == u"原码表" ? boxText(box) : qobject_cast<QLineEdit *>(field)->text();
        const auto set = [&](const QString &t) {
            if (auto *lines = qobject_cast<QLineEdit *>(field))
                lines->setText(t);
            else
                qobject_cast<QPlainTextEdit *>(field)->setPlainText(t);
        };
        set(text);
        QTRY_COMPARE(dialog->fault(), fault);
        QCOMPARE(boxText(QStringLiteral("新码表")), QString());
        QCOMPARE(boxText(QStringLiteral("显示")), QString());
        QVERIFY(!copyButton()->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        set(good);
        QTRY_COMPARE(dialog->fault(), QString());
        QTRY_VERIFY(copyButton()->isEnabled());
        QTest::mouseClick(copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("const unsigned char led[] = {0xC0, 0xF9};"));
    }

    // The codes of the code box are in the editor's wiring and polarity, and
    // the dialog says so: "1" in common anode stays "1".
    void theSourceIsInItsOwnWiring()
    {
        const segcalc::Wiring anode = wiring("31204567", segcalc::Polarity::CommonAnode);
        const std::uint8_t one = segcalc::encode(0x06, anode);
        dialog->start(QStringLiteral("{") + segcalc::cHex(one) + u'}', anode);
        QCOMPARE(dialog->fromLinesBox()->text(), QStringLiteral("31204567"));
        QCOMPARE(dialog->fromPolarityBox()->currentText(), QStringLiteral("共阳"));
        QTRY_COMPARE(dialog->shows(), segcalc::cHex(one) + QStringLiteral(" → ") + segcalc::cHex(one) + QStringLiteral("  1"));
        // Re-mapped to the design wiring in common cathode it is the plain 1.
        dialog->toLinesBox()->setText(QStringLiteral("01234567"));
        dialog->toPolarityBox()->setCurrentIndex(0);
        QTRY_COMPARE(dialog->shows(), segcalc::cHex(one) + QStringLiteral(" → 0x06  1"));
    }

    // Tab and Shift+Tab visit every control in reading order; Tab never
    // lands in the table as a character.
    void tabFollowsTheReadingOrder()
    {
        const QStringList expected = {"原码表", "原接线", "原极性", "新接线", "新极性", "格式",
                                      "新码表", "显示",   "复制(&C)", "关闭"};
        const auto nameOf = [](QWidget *w) {
            auto *b = qobject_cast<QPushButton *>(w);
            return b ? b->text() : w->accessibleName();
        };
        named(QStringLiteral("原码表"))->setFocus(Qt::TabFocusReason);
        const QString table = boxText(QStringLiteral("原码表"));
        QStringList forward{nameOf(QApplication::focusWidget())};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << nameOf(QApplication::focusWidget());
        }
        QCOMPARE(forward, expected);
        QStringList backward{nameOf(QApplication::focusWidget())};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(nameOf(QApplication::focusWidget()));
        }
        QCOMPARE(backward, expected);
        QCOMPARE(boxText(QStringLiteral("原码表")), table);
    }

    // Each label's mnemonic gives the focus to the first control of its row.
    void mnemonicsReachTheirRows_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("target");
        QTest::newRow("Alt+T") << int(Qt::Key_T) << "原码表";
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "原接线";
        QTest::newRow("Alt+N") << int(Qt::Key_N) << "新接线";
        QTest::newRow("Alt+D") << int(Qt::Key_D) << "格式";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << "新码表";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "显示";
    }
    void mnemonicsReachTheirRows()
    {
        QFETCH(int, key);
        QFETCH(QString, target);
        named(target == u"原码表" ? QStringLiteral("格式") : QStringLiteral("原码表"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), named(target));
    }

    // Alt+C copies; in a result box the keyboard selects and copies a part.
    void copyFromTheKeyboard()
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("const unsigned char led[] = {0x3F, 0x06};"));
        QWidget *shows = named(QStringLiteral("显示"));
        shows->setFocus(Qt::TabFocusReason);
        QVERIFY(shows->hasFocus());
        QTest::keyClick(shows, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(shows, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(shows, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0x3F → 0x3F  0"));
    }

    // A paste past the limit is refused with a message and leaves the table
    // and its results as they were; a long table shows its first part and
    // copies whole.
    void largePastes()
    {
        QWidget *table = named(QStringLiteral("原码表"));
        paste(table, QString(5'000'000, u'1'));
        QTRY_VERIFY(dialog->fault().startsWith(QStringLiteral("码表太大")));
        QCOMPARE(boxText(QStringLiteral("原码表")), QStringLiteral("const unsigned char led[] = {0x3F, 0x06};"));
        QCOMPARE(dialog->result(), QStringLiteral("const unsigned char led[] = {0x3F, 0x06};"));

        QStringList bytes;
        for (int i = 0; i < 5000; ++i)
            bytes << QString::number(i % 256);
        QPlainTextEdit *box = named<QPlainTextEdit>(QStringLiteral("原码表"));
        box->selectAll();
        paste(box, bytes.join(u' '));
        QTRY_COMPARE(dialog->fault(), QString());
        QTRY_VERIFY(dialog->result().count(u',') == 4999);
        const QStringList shows = dialog->shows().split(u'\n');
        QVERIFY2(shows.size() < 1000, qPrintable(QString::number(shows.size())));
        QCOMPARE(shows.last(), QStringLiteral("…"));
        QVERIFY(boxText(QStringLiteral("新码表")).endsWith(QStringLiteral("\n…")));
        QTest::mouseClick(copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), dialog->result());
    }
};

QTEST_MAIN(TestRemapDialog)
#include "tst_remapdialog.moc"
