// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmtiming.h"

#include "fonts.h"
#include "keyboardaccess.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "textcontrast.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// The value beside `item` in a result table, or a null string.
QString valueOf(const QTableWidget *table, const QString &item)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text() == item)
            return table->item(row, 1)->text();
    return {};
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void chooseCore(QComboBox *box, timing::Core core)
{
    box->setCurrentIndex(box->findData(int(core)));
}

// A dark and a high-contrast desktop palette; the light one is the style's own.
struct Scheme {
    const char *name;
    QRgb window;
    QRgb base;
    QRgb text;
    QRgb highlight;
};
constexpr std::array<Scheme, 2> DarkSchemes = {{{"dark", 0x353535, 0x2A2A2A, 0xEEEEEC, 0x3584E4},
                                                {"high contrast", 0x000000, 0x000000, 0xFFFFFF, 0xFFFF00}}};

QPalette paletteOf(const Scheme &s)
{
    const QColor window(s.window);
    const QColor text(s.text);
    QPalette p(text, window, window.lighter(150), window.darker(150), window.darker(120), text, text, QColor(s.base),
               window);
    p.setColor(QPalette::Highlight, QColor(s.highlight));
    p.setColor(QPalette::HighlightedText, QColor(s.highlight).lightness() > 128 ? Qt::black : Qt::white);
    return p;
}


} // namespace

class TestFrmTiming : public QObject {
    Q_OBJECT
private:
    ScriptedClock clock_;
    ScriptedRandom random_;
    ScriptedDialogs dialogs_;
    RecordingBeeps beeps_;
    platform::Services services_{clock_, random_, dialogs_, beeps_};

private slots:
    void initTestCase()
    {
        platform::installFontSubstitutions();
        QApplication::setFont(platform::songTi(9));
    }

    // With TOOLBOX_SCREENSHOT_DIR set, the three pages as PNG files there.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("TOOLBOX_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TOOLBOX_SCREENSHOT_DIR is not set");
        frmTiming w(services_);
        w.showModeless();
        w.controls().baudClock->setCurrentText(QStringLiteral("12 MHz"));
        const std::array<const char *, 3> names = {"timing-timer", "timing-baud", "timing-delay"};
        for (int page = 0; page < 3; ++page) {
            w.controls().pages->setCurrentIndex(page);
            QApplication::processEvents();
            QVERIFY(w.grab().save(dir + u'/' + QLatin1String(names[page]) + QStringLiteral(".png")));
        }
        // The baud page under a dark palette, with a field in error.
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x1A, 0x1A, 0x1A));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        w.setPalette(dark);
        w.controls().pages->setCurrentIndex(1);
        w.controls().baudRate->setCurrentText(QStringLiteral("96OO"));
        QApplication::processEvents();
        QVERIFY(w.grab().save(dir + QStringLiteral("/timing-baud-dark.png")));
    }

    void pagesAndFirstResults()
    {
        frmTiming w(services_);
        w.showModeless();
        const timing::TimingControls &ui = w.controls();
        QCOMPARE(w.windowTitle(), QStringLiteral("定时器与波特率计算"));
        QCOMPARE(ui.pages->count(), 3);
        QCOMPARE(ui.pages->tabText(0), QStringLiteral("定时器"));
        QCOMPARE(ui.pages->tabText(1), QStringLiteral("波特率"));
        QCOMPARE(ui.pages->tabText(2), QStringLiteral("软件延时"));
        QCOMPARE(valueOf(ui.timerResults, QStringLiteral("TH0")), QStringLiteral("0xFC"));
        QCOMPARE(valueOf(ui.timerResults, QStringLiteral("TL0")), QStringLiteral("0x18"));
        QVERIFY(ui.timerCode.text->toPlainText().contains(QLatin1String("interrupt 1")));
        QCOMPARE(valueOf(ui.baudResults, QStringLiteral("TH1")), QStringLiteral("0xFD"));
        QVERIFY(!valueOf(ui.delayResults, QStringLiteral("机器周期")).isEmpty());
    }

    // Results follow the inputs as they are typed.
    void timerFollowsInput()
    {
        frmTiming w(services_);
        w.showModeless();
        const timing::TimingControls &ui = w.controls();
        ui.timerClock->setCurrentText(QStringLiteral("11.0592"));
        typeInto(ui.timerInterval, QStringLiteral("50ms"));
        QCOMPARE(valueOf(ui.timerResults, QStringLiteral("TH0")), QStringLiteral("0x4C"));
        QCOMPARE(valueOf(ui.timerResults, QStringLiteral("TL0")), QStringLiteral("0x00"));
        ui.timerCode.dialect->setCurrentIndex(ui.timerCode.dialect->findText(QStringLiteral("sdcc")));
        QVERIFY(ui.timerCode.text->toPlainText().contains(QLatin1String("__interrupt(1)")));
        chooseCore(ui.timerCore, timing::Core::Stc1T);
        QVERIFY(ui.timerModeNote->text().contains(QStringLiteral("16 位自动重装")));
        chooseCore(ui.timerCore, timing::Core::Avr);
        QCOMPARE(ui.timerClock->currentText(), QStringLiteral("16 MHz"));
        QVERIFY(ui.timerCode.text->toPlainText().contains(QLatin1String("ISR(TIMER0_COMPA_vect)")));
    }

    // Bad input marks the field with a reason and greys the last results; no box opens.
    void badInputGreysTheLastResults()
    {
        frmTiming w(services_);
        w.showModeless();
        const timing::TimingControls &ui = w.controls();
        const QString before = ui.timerCode.text->toPlainText();
        typeInto(ui.timerInterval, QStringLiteral("1x"));
        QCOMPARE(ui.timerFault->text(), QStringLiteral("✗ 不认识的单位 \"x\""));
        QVERIFY(!ui.timerInterval->styleSheet().isEmpty());
        QVERIFY(!ui.timerResults->isEnabled());
        QVERIFY(!ui.timerCode.copy->isEnabled());
        QCOMPARE(ui.timerCode.text->toPlainText(), before);
        QCOMPARE(valueOf(ui.timerResults, QStringLiteral("TH0")), QStringLiteral("0xFC"));
        QVERIFY(dialogs_.shown().isEmpty());
        typeInto(ui.timerInterval, QStringLiteral("2ms"));
        QVERIFY(ui.timerResults->isEnabled());
        QVERIFY(ui.timerFault->text().isEmpty());
        QVERIFY(ui.timerInterval->styleSheet().isEmpty());
        QCOMPARE(valueOf(ui.timerResults, QStringLiteral("TH0")), QStringLiteral("0xF8"));
    }

    void reverseFromPastedCode()
    {
        frmTiming w(services_);
        w.showModeless();
        const timing::TimingControls &ui = w.controls();
        typeInto(ui.timerReverse, QStringLiteral("TMOD = 0x01; TH0 = 0x4C; TL0 = 0x00;"));
        QCOMPARE(valueOf(ui.timerResults, QStringLiteral("定时")), QStringLiteral("46.08 ms"));
        typeInto(ui.timerReverse, QStringLiteral("OCR1A = 1;"));
        QVERIFY(ui.timerFault->text().contains(QLatin1String("8051")) == false);
        QVERIFY(!ui.timerFault->text().isEmpty());
    }

    void baudMarksAndAlternatives()
    {
        frmTiming w(services_);
        w.showModeless();
        const timing::TimingControls &ui = w.controls();
        QCOMPARE(ui.baudMark->text(), QStringLiteral("误差 0.00 %"));
        QVERIFY(!ui.baudMark->autoFillBackground());
        ui.baudClock->setCurrentText(QStringLiteral("12 MHz"));
        QCOMPARE(ui.baudMark->text(), QStringLiteral("误差 +8.51 %"));
        QVERIFY(ui.baudMark->autoFillBackground());
        QCOMPARE(ui.baudMark->palette().color(QPalette::Window), QColor(0xA0, 0x00, 0x00));
        QVERIFY(ui.baudBetter->item(0)->text().startsWith(QStringLiteral("0.00 %  换 11.0592 MHz 晶振")));
        QCOMPARE(ui.baudRates->rowCount(), 12);
        QCOMPARE(ui.baudRates->item(11, 0)->text(), QStringLiteral("921600"));
        ui.baudCopyRates->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("1200\tSCON = 0x50")));
        chooseCore(ui.baudCore, timing::Core::Avr);
        ui.baudRate->setCurrentText(QStringLiteral("115200"));
        QCOMPARE(valueOf(ui.baudResults, QStringLiteral("UBRR0L")), QStringLiteral("0x08"));
        QVERIFY(ui.baudU2x->isEnabled());
        ui.baudU2x->setChecked(true);
        QCOMPARE(valueOf(ui.baudResults, QStringLiteral("UBRR0L")), QStringLiteral("0x10"));
        QCOMPARE(ui.baudMark->palette().color(QPalette::Window), QColor(0xA0, 0x00, 0x00)); // +2.12 %
        ui.baudU2x->setChecked(false);
        ui.baudClock->setCurrentText(QStringLiteral("20MHz"));
        QCOMPARE(valueOf(ui.baudResults, QStringLiteral("误差")), QStringLiteral("−1.36 %"));
        QCOMPARE(ui.baudMark->palette().color(QPalette::Window), QColor(0xFF, 0xD0, 0x00));
    }

    void delayPage()
    {
        frmTiming w(services_);
        w.showModeless();
        const timing::TimingControls &ui = w.controls();
        QCOMPARE(valueOf(ui.delayResults, QStringLiteral("机器周期")), QStringLiteral("10000 × 12T"));
        ui.delayCode.dialect->setCurrentIndex(ui.delayCode.dialect->findText(QStringLiteral("sdcc")));
        QVERIFY(ui.delayCode.text->toPlainText().contains(QLatin1String("__naked")));
        ui.delayCode.copy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), ui.delayCode.text->toPlainText());
        chooseCore(ui.delayCore, timing::Core::Stc1T);
        QVERIFY(ui.delayFault->text().contains(QStringLiteral("不提供")));
        QVERIFY(!ui.delayResults->isEnabled());
    }

    // Every control the Tab key reaches on each page has a name of its own.
    void keyboardAndNames()
    {
        frmTiming w(services_);
        w.showModeless();
        const timing::TimingControls &ui = w.controls();
        QStringList names;
        for (int page = 0; page < 3; ++page) {
            ui.pages->setCurrentIndex(page);
            QVERIFY2(namelessOrRepeated(&w).isEmpty(), qPrintable(namelessOrRepeated(&w).join(u' ')));
            for (QWidget *c : tabOrder(&w))
                names << accessibleName(c);
        }
        QVERIFY(names.contains(QStringLiteral("定时器 结果")));
        QVERIFY(names.contains(QStringLiteral("波特率 代码")));
        QVERIFY(names.contains(QStringLiteral("软件延时 复制")));
    }

    // Every text reads on its background under a light, a dark and a
    // high-contrast palette, the error marks and a marked field included.
    void textsReadInEveryPalette()
    {
        QList<std::pair<QString, QPalette>> palettes{{QStringLiteral("light"), QApplication::style()->standardPalette()}};
        for (const Scheme &s : DarkSchemes)
            palettes.append({QString::fromLatin1(s.name), paletteOf(s)});
        QStringList faults;
        for (const auto &[name, palette] : palettes) {
            frmTiming w(services_);
            w.setPalette(palette);
            w.showModeless();
            const timing::TimingControls &ui = w.controls();
            ui.baudClock->setCurrentText(QStringLiteral("12 MHz")); // a red mark
            typeInto(ui.delayTime, QStringLiteral("1 lightyear"));  // a marked field
            for (int page = 0; page < 3; ++page) {
                ui.pages->setCurrentIndex(page);
                QApplication::processEvents();
                const QImage image = w.grab().toImage();
                for (const TextArea &area : textAreas(&w)) {
                    const double ratio = textContrast(image, area.rect);
                    if (ratio < platform::ReadableContrast)
                        faults << QStringLiteral("%1: %2 (%3:1)").arg(name, area.what).arg(ratio, 0, 'f', 2);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Under a large font every text keeps the room it needs.
    void largeFontDoesNotClip()
    {
        frmTiming w(services_);
        w.setFont(platform::songTi(14));
        w.showModeless();
        QApplication::processEvents();
        for (int page = 0; page < 3; ++page) {
            w.controls().pages->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget *c : w.findChildren<QWidget *>()) {
                if (!c->isVisible() || !(qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c) ||
                                         qobject_cast<QComboBox *>(c)))
                    continue;
                const QSize need = c->minimumSizeHint();
                QVERIFY2(c->width() >= need.width() && c->height() >= need.height(),
                         qPrintable(c->objectName() + u' ' + c->accessibleName()));
            }
        }
    }
};

QTEST_MAIN(TestFrmTiming)
#include "tst_frmtiming.moc"
