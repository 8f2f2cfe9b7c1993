// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "digiteditor.h"
#include "frmsegfont.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using segcalc::Mask;

class TestSegFontWindow : public QObject {
    Q_OBJECT

    ScriptedClock clock_;
    ScriptedRandom random_{{0.5}};
    ScriptedDialogs dialogs_;
    RecordingBeeps beeps_;
    platform::Services services_{clock_, random_, dialogs_, beeps_};

    static void choose(QComboBox *box, const QString &text)
    {
        const int i = box->findText(text, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(text));
        box->setCurrentIndex(i);
    }

private slots:
    // The string becomes the bytes to send as the options describe the module.
    void textToBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("TM1637, points merged") << "7 段" << "TM1637" << "12.34" << 4 << "" << "06 DB 4F 66";
        QTest::newRow("six digits wired 2-1-0-5-4-3") << "7 段" << "TM1637" << "123456" << 6 << "210543"
                                                      << "4F 5B 06 7D 6D 66";
        QTest::newRow("MAX7219") << "7 段" << "MAX7219 不译码" << "0" << 1 << "" << "7E";
        QTest::newRow("HT16K33 14 segments, low byte first") << "14 段" << "HT16K33" << "HELLO" << 5 << ""
                                                             << "F6 00 79 00 38 00 38 00 3F 00";
        QTest::newRow("calculator wiring") << "7 段" << "按接线" << "7" << 1 << "" << "07";
    }
    void textToBytes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, driver);
        QFETCH(QString, text);
        QFETCH(int, digits);
        QFETCH(QString, order);
        QFETCH(QString, bytes);
        frmSegFont w(services_);
        w.showModeless();
        const auto &ui = w.controls();
        choose(ui.kind, kind);
        choose(ui.driver, driver);
        ui.digits->setValue(digits);
        ui.order->setText(order);
        ui.text->setText(text);
        QCOMPARE(ui.output->toPlainText(), bytes);
        QVERIFY(ui.copy->isEnabled());
        QCOMPARE(ui.preview.size(), std::size_t(digits));
    }

    // While the input is bad nothing stale is shown or copied.
    void badInputClearsTheBytes()
    {
        frmSegFont w(services_);
        w.showModeless();
        const auto &ui = w.controls();
        QVERIFY(!ui.output->toPlainText().isEmpty());
        ui.order->setText(QStringLiteral("0012"));
        QCOMPARE(ui.output->toPlainText(), QString());
        QVERIFY(!ui.copy->isEnabled());
        QCOMPARE(ui.textNote->text(), QStringLiteral("线序不是 4 位数字的一个排列"));
        ui.order->clear();
        ui.text->setText(QStringLiteral("HW"));
        QCOMPARE(ui.textNote->text(), QStringLiteral("显示不了: W"));
    }

    // A click on a segment edits the chosen glyph, and the bytes follow.
    void editingAGlyph()
    {
        frmSegFont w(services_);
        w.showModeless();
        const auto &ui = w.controls();
        choose(ui.driver, QStringLiteral("TM1637"));
        ui.text->setText(QStringLiteral("1"));
        ui.digits->setValue(1);
        QCOMPARE(ui.output->toPlainText(), QStringLiteral("06"));
        ui.glyphs->setCurrentRow(1); // the glyph 1
        segstudio::SegmentButton *a = ui.editor->segment(0);
        QCOMPARE(a->accessibleName(), QStringLiteral("a段（灭）"));
        QTest::mouseClick(a, Qt::LeftButton, {}, a->rect().center());
        QCOMPARE(a->accessibleName(), QStringLiteral("a段（亮）"));
        QCOMPARE(ui.output->toPlainText(), QStringLiteral("07"));
        QCOMPARE(ui.glyphs->currentItem()->text(), QStringLiteral("1    a b c"));
        // Space on a focused segment toggles it too.
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Space);
        QCOMPARE(ui.output->toPlainText(), QStringLiteral("06"));
    }

    // A variant replaces the set's own form and says how it differs.
    void variants()
    {
        frmSegFont w(services_);
        w.showModeless();
        const auto &ui = w.controls();
        ui.glyphs->setCurrentRow(7);
        QCOMPARE(ui.variant->count(), 2);
        ui.variant->setCurrentIndex(1);
        emit ui.variant->activated(1);
        QCOMPARE(ui.editor->mask(), segcalc::seven("a b c f"));
        QCOMPARE(ui.variantNote->text(), QStringLiteral("f"));
    }

    // The preview's timer runs only while the window can be seen.
    void previewPlaysOnlyWhileVisible()
    {
        frmSegFont w(services_);
        w.showModeless();
        const auto &ui = w.controls();
        ui.frames->setCurrentIndex(1);
        ui.play->setChecked(true);
        QVERIFY(w.isPlaying());
        w.hide();
        QVERIFY(!w.isPlaying());
        QVERIFY(!ui.play->isChecked());
    }

    // A pasted table is drawn digit by digit in the driver's order.
    void tableCheck()
    {
        frmSegFont w(services_);
        w.showModeless();
        const auto &ui = w.controls();
        choose(ui.driver, QStringLiteral("MAX7219 不译码"));
        ui.table->setPlainText(QStringLiteral("const uint8_t font[] = {0x7E, 0x30, 0x6D};"));
        QCOMPARE(ui.tableViews.size(), std::size_t(3));
        ui.table->setPlainText(QStringLiteral("{0x7E, 0x1FF}"));
        QVERIFY(ui.tableNote->text().contains(QStringLiteral("大于 255")));
        QVERIFY(ui.tableViews.empty());
    }

    void escapeCloses()
    {
        frmSegFont w(services_);
        w.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
        QTRY_VERIFY(!w.isVisible());
    }

    // Every control a screen reader reaches has a name of its own.
    void accessibleNamesAreUnique()
    {
        frmSegFont w(services_);
        w.showModeless();
        QStringList names;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if (c->focusPolicy() == Qt::NoFocus || !c->isVisibleTo(&w) || c->inherits("QScrollBar"))
                continue;
            if (c->parentWidget() && c->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            if (c->parentWidget() && c->parentWidget()->inherits("QComboBox"))
                continue;
            const QString name = QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(c->objectName() + QLatin1Char(' ') + c->metaObject()->className()));
            names << name;
        }
        const QStringList unique(QSet<QString>(names.begin(), names.end()).values());
        QCOMPARE(names.size(), unique.size());
    }
};

QTEST_MAIN(TestSegFontWindow)
#include "tst_segfontwindow.moc"
