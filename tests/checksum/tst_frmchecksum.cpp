// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmchecksum.h"

#include "fonts.h"
#include "keyboardaccess.h"
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "textcontrast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QMimeData>
#include <QTemporaryFile>
#include <QtTest>

class TestFrmChecksum : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void modbusFrameInBothOrders();
    void verifySaysRightOrWrong_data();
    void verifySaysRightOrWrong();
    void searchByAlias();
    void customParametersAndText();
    void badInputIsNamed();
    void fileOnTheWorker();
    void dropAFile();
    void identifyFindsCustomCrc();
    void cancelStopsTheSearch();
    void codeForTheTarget();
    void keyboardAndNames();
    void textsReadInEveryPalette_data();
    void textsReadInEveryPalette();
    void nothingClipsInALargeFont();

private:
    void select(const QString &key);
    ScriptedClock clock_;
    ScriptedRandom random_;
    ScriptedDialogs dialogs_;
    RecordingBeeps beeps_;
    platform::Services services_{clock_, random_, dialogs_, beeps_};
    std::unique_ptr<frmChecksum> form_;
};

void TestFrmChecksum::init()
{
    form_ = std::make_unique<frmChecksum>(services_);
    form_->showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestFrmChecksum::cleanup()
{
    if (qEnvironmentVariableIsSet("CHECKSUM_SCREENSHOT") && QTest::currentTestFunction() == QLatin1String("modbusFrameInBothOrders"))
        form_->grab().save(qEnvironmentVariable("CHECKSUM_SCREENSHOT"));
    form_.reset();
}

void TestFrmChecksum::select(const QString &key)
{
    QListWidget *list = form_->controls().lstAlgorithm;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toString() == key)
            list->setCurrentRow(i);
}

// The window opens on CRC-16/MODBUS; the protocol's order is the low byte first.
void TestFrmChecksum::modbusFrameInBothOrders()
{
    const ChecksumControls &ui = form_->controls();
    QCOMPARE(form_->windowTitle(), QStringLiteral("校验计算"));
    ui.txtInput->setPlainText(QStringLiteral("01 03 00 00 00 0A"));
    QCOMPARE(ui.lstAlgorithm->currentItem()->text(), QStringLiteral("CRC-16/MODBUS"));
    QCOMPARE(ui.txtHex->text(), QStringLiteral("0xCDC5"));
    QCOMPARE(ui.txtDec->text(), QStringLiteral("52677"));
    QCOMPARE(ui.txtBin->text(), QStringLiteral("1100110111000101"));
    QCOMPARE(ui.txtLowFirst->text(), QStringLiteral("C5 CD"));
    QCOMPARE(ui.txtHighFirst->text(), QStringLiteral("CD C5"));
    QVERIFY(ui.lblLowFirst->text().contains(QStringLiteral("协议")));
    QVERIFY(!ui.lblHighFirst->text().contains(QStringLiteral("协议")));
    QCOMPARE(ui.txtFrame->text(), QStringLiteral("01 03 00 00 00 0A C5 CD"));
    select(QStringLiteral("CRC-16/XMODEM"));
    QVERIFY(ui.lblHighFirst->text().contains(QStringLiteral("协议")));
    QVERIFY(!ui.lblLowFirst->text().contains(QStringLiteral("协议")));
    select(QStringLiteral("CRC-16/MODBUS"));
    QVERIFY(ui.lblLowFirst->text().contains(QStringLiteral("协议")));
    QTest::mouseClick(ui.cmdVerify, Qt::LeftButton);
    QVERIFY(ui.lblVerify->text().startsWith(QStringLiteral("错误")));
    ui.txtInput->setPlainText(ui.txtFrame->text());
    QTest::mouseClick(ui.cmdVerify, Qt::LeftButton);
    QVERIFY(ui.lblVerify->text().startsWith(QStringLiteral("正确")));
}

void TestFrmChecksum::verifySaysRightOrWrong_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("starts");
    QTest::newRow("good frame") << "01 03 00 0A 00 02 E4 09" << "正确, 余式相符";
    QTest::newRow("bytes swapped") << "01 03 00 0A 00 02 09 E4" << "错误";
    QTest::newRow("only the check") << "E4 09" << "错误: 帧不比校验值长";
}

void TestFrmChecksum::verifySaysRightOrWrong()
{
    QFETCH(QString, frame);
    QFETCH(QString, starts);
    const ChecksumControls &ui = form_->controls();
    ui.txtInput->setPlainText(frame);
    QTest::mouseClick(ui.cmdVerify, Qt::LeftButton);
    QVERIFY2(ui.lblVerify->text().startsWith(starts), qPrintable(ui.lblVerify->text()));
    ui.txtInput->setPlainText(frame + u' ');
    QVERIFY(ui.lblVerify->text().isEmpty());
}

void TestFrmChecksum::searchByAlias()
{
    const ChecksumControls &ui = form_->controls();
    QTest::keyClicks(ui.txtSearch, QStringLiteral("ccitt-false"));
    QCOMPARE(ui.lstAlgorithm->currentItem()->text(), QStringLiteral("CRC-16/IBM-3740"));
    int shown = 0;
    for (int i = 0; i < ui.lstAlgorithm->count(); ++i)
        shown += ui.lstAlgorithm->item(i)->isHidden() ? 0 : 1;
    QCOMPARE(shown, 1);
}

void TestFrmChecksum::customParametersAndText()
{
    const ChecksumControls &ui = form_->controls();
    select(QStringLiteral("custom"));
    QVERIFY(ui.txtPoly->isEnabled());
    ui.cboInputKind->setCurrentIndex(3); // ASCII
    ui.txtInput->setPlainText(QStringLiteral("123456789"));
    ui.spnWidth->setValue(16);
    ui.txtPoly->setText(QStringLiteral("0x8005"));
    ui.txtInit->setText(QStringLiteral("0xFFFF"));
    ui.chkRefin->setChecked(true);
    ui.chkRefout->setChecked(true);
    QCOMPARE(ui.txtHex->text(), QStringLiteral("0x4B37"));
    ui.cboInputKind->setCurrentIndex(2); // GB2312
    ui.txtInput->setPlainText(QStringLiteral("中\\r\\n"));
    QCOMPARE(ui.txtFrame->text().left(11), QStringLiteral("D6 D0 0D 0A"));
    select(QStringLiteral("sum:lrc"));
    ui.cboInputKind->setCurrentIndex(0);
    ui.txtInput->setPlainText(QStringLiteral("01 03 00 00 00 01"));
    QCOMPARE(ui.txtHex->text(), QStringLiteral("0xFB"));
}

void TestFrmChecksum::badInputIsNamed()
{
    const ChecksumControls &ui = form_->controls();
    ui.txtInput->setPlainText(QStringLiteral("01 zz"));
    QVERIFY(ui.lblFault->text().startsWith(QStringLiteral("输入有误")));
    QVERIFY(ui.txtHex->text().isEmpty());
    ui.txtInput->setPlainText(QStringLiteral("01 02"));
    ui.spnSkip->setValue(3);
    QVERIFY(ui.lblFault->text().contains(QStringLiteral("范围")));
    ui.spnSkip->setValue(0);
    QVERIFY(ui.lblFault->text().isEmpty());
}

void TestFrmChecksum::fileOnTheWorker()
{
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write("xx123456789");
    f.flush();
    const ChecksumControls &ui = form_->controls();
    select(QStringLiteral("CRC-32/ISO-HDLC"));
    ui.cboInputKind->setCurrentIndex(4);
    ui.spnSkip->setValue(2);
    ui.txtFile->setText(f.fileName());
    emit ui.txtFile->editingFinished();
    QTRY_COMPARE(ui.txtHex->text(), QStringLiteral("0xCBF43926"));
    QCOMPARE(ui.prgFile->value(), 100);
    ui.txtFile->setText(f.fileName() + QStringLiteral(".none"));
    emit ui.txtFile->editingFinished();
    QTRY_VERIFY(ui.lblFault->text().contains(QStringLiteral(".none")));
}

// A file dropped on the window is taken as the input.
void TestFrmChecksum::dropAFile()
{
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write("123456789");
    f.flush();
    const ChecksumControls &ui = form_->controls();
    select(QStringLiteral("CRC-16/KERMIT"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(f.fileName())});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &drop);
    QCOMPARE(ui.cboInputKind->currentIndex(), 4);
    QCOMPARE(ui.txtFile->text(), f.fileName());
    QTRY_COMPARE(ui.txtHex->text(), QStringLiteral("0x2189"));
}

void TestFrmChecksum::identifyFindsCustomCrc()
{
    const ChecksumControls &ui = form_->controls();
    ui.tabs->setCurrentIndex(1);
    // CRC-16, poly 0x1234+1, init 0x5555, no reflection, xorout 0: made by the
    // custom parameters of the first tab.
    select(QStringLiteral("custom"));
    ui.spnWidth->setValue(16);
    ui.txtPoly->setText(QStringLiteral("0x1235"));
    ui.txtInit->setText(QStringLiteral("0x5555"));
    QStringList frames;
    for (const char *body : {"10 20 30", "01 02 03 04 05 06 07 08", "AA BB CC DD EE"}) {
        ui.txtInput->setPlainText(QString::fromLatin1(body));
        frames << ui.txtFrame->text();
    }
    ui.txtFrames->setPlainText(frames.join(u'\n'));
    QTest::mouseClick(ui.cmdIdentify, Qt::LeftButton);
    // A guard, not a measure: the whole search takes about half a second in
    // a release build and half a minute under the sanitizers.
    QTRY_VERIFY_WITH_TIMEOUT(ui.cmdIdentify->isEnabled(), 180000);
    QCOMPARE(ui.prgSearch->value(), 100);
    QVERIFY(!ui.lstMatches->findItems(QStringLiteral("poly=0x1235 init=0x5555"), Qt::MatchContains).isEmpty());
    select(QStringLiteral("CRC-16/MODBUS"));
    ui.lstMatches->setCurrentRow(ui.lstMatches->row(ui.lstMatches->findItems(QStringLiteral("poly=0x1235"), Qt::MatchContains).first()));
    QTest::mouseClick(ui.cmdUseMatch, Qt::LeftButton);
    QCOMPARE(ui.tabs->currentIndex(), 0);
    QCOMPARE(ui.txtPoly->text(), QStringLiteral("0x1235"));
    QCOMPARE(ui.lstAlgorithm->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("custom"));
}

void TestFrmChecksum::cancelStopsTheSearch()
{
    const ChecksumControls &ui = form_->controls();
    ui.tabs->setCurrentIndex(1);
    ui.txtFrames->setPlainText(QStringLiteral("01 02 03 04 05 06\n01 02 03 04 05 06 07 08 09\n0A 0B 0C 0D"));
    QTest::mouseClick(ui.cmdIdentify, Qt::LeftButton);
    QVERIFY(ui.cmdCancel->isEnabled());
    QTest::mouseClick(ui.cmdCancel, Qt::LeftButton);
    QTRY_VERIFY(ui.cmdIdentify->isEnabled());
    QCOMPARE(ui.lblSearch->text(), QStringLiteral("已取消"));
    // A file started during a search stops the search and leaves it ready again.
    QTest::mouseClick(ui.cmdIdentify, Qt::LeftButton);
    ui.txtFile->setText(QCoreApplication::applicationFilePath());
    ui.cboInputKind->setCurrentIndex(4);
    QVERIFY(ui.cmdIdentify->isEnabled());
    QVERIFY(!ui.cmdCancel->isEnabled());
}

void TestFrmChecksum::codeForTheTarget()
{
    const ChecksumControls &ui = form_->controls();
    select(QStringLiteral("CRC-8/MAXIM-DOW"));
    ui.cboDialect->setCurrentIndex(ui.cboDialect->findData(QStringLiteral("sdcc")));
    QVERIFY(ui.txtCode->toPlainText().contains(QStringLiteral("__code const unsigned char crc_table[256]")));
    ui.cboStyle->setCurrentIndex(1);
    QVERIFY(!ui.txtCode->toPlainText().contains(QStringLiteral("crc_table")));
    QVERIFY(ui.txtCode->toPlainText().contains(QStringLiteral("0x8CU")));
    select(QStringLiteral("sum:adler32"));
    QVERIFY(!ui.txtCode->toPlainText().contains(QStringLiteral("crc_calc")));
}

// Every page's controls take the focus by Tab and have names of their own.
void TestFrmChecksum::keyboardAndNames()
{
    const ChecksumControls &ui = form_->controls();
    for (int page = 0; page < ui.tabs->count(); ++page) {
        ui.tabs->setCurrentIndex(page);
        QVERIFY2(namelessOrRepeated(form_.get()).isEmpty(), qPrintable(namelessOrRepeated(form_.get()).join(u' ')));
        QVERIFY(tabOrder(form_.get()).size() >= 4);
    }
    ui.tabs->setCurrentIndex(0);
    const QList<QWidget *> order = tabOrder(form_.get());
    for (QWidget *w : std::initializer_list<QWidget *>{ui.txtInput, ui.spnSkip, ui.lstAlgorithm, ui.txtSearch, ui.cmdVerify, ui.cmdCopyFrame})
        QVERIFY2(order.contains(w), qPrintable(w->objectName()));
    // The spin box passes its focus to its edit, so typing reaches it.
    ui.spnSkip->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("\b3"));
    QCOMPARE(ui.spnSkip->value(), 3);
}

void TestFrmChecksum::textsReadInEveryPalette_data()
{
    QTest::addColumn<bool>("dark"); // else high contrast: white on black
    QTest::newRow("dark") << true;
    QTest::newRow("high contrast") << false;
}

// Every text of every page reads on its background; the window fixes no
// colour of its own.
void TestFrmChecksum::textsReadInEveryPalette()
{
    QFETCH(bool, dark);
    const QColor window = dark ? QColor(53, 53, 53) : QColor(0, 0, 0);
    const QColor base = dark ? QColor(42, 42, 42) : QColor(0, 0, 0);
    const QColor text = dark ? QColor(238, 238, 236) : QColor(255, 255, 255);
    QPalette p(text, window, window.lighter(150), window.darker(150), window.darker(120), text, text, base, window);
    p.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(160));
    p.setColor(QPalette::Disabled, QPalette::Text, text.darker(160));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(160));
    const QPalette before = QApplication::palette();
    // A window opened under the palette, as a desktop in that scheme opens it.
    form_.reset();
    QApplication::setPalette(p);
    init();
    const ChecksumControls &ui = form_->controls();
    ui.txtInput->setPlainText(QStringLiteral("01 03 00 0A 00 02 E4 09"));
    QTest::mouseClick(ui.cmdVerify, Qt::LeftButton);
    QStringList faults;
    qsizetype areas = 0;
    for (int page = ui.tabs->count() - 1; page >= 0; --page) {
        ui.tabs->setCurrentIndex(page);
        const QImage image = form_->grab().toImage();
        areas += textAreas(form_.get()).size();
        for (const TextArea &area : textAreas(form_.get()))
            if (const double ratio = textContrast(image, area.rect); ratio < platform::ReadableContrast)
                faults << QStringLiteral("%1 (%2:1)").arg(area.what).arg(ratio, 0, 'f', 2);
    }
    if (dark && qEnvironmentVariableIsSet("CHECKSUM_SCREENSHOT_DARK"))
        form_->grab().save(qEnvironmentVariable("CHECKSUM_SCREENSHOT_DARK"));
    QApplication::setPalette(before);
    QVERIFY2(areas > 30, qPrintable(QString::number(areas)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The window is laid out from its font: at 14 points every caption still
// gets the room it asks for.
void TestFrmChecksum::nothingClipsInALargeFont()
{
    form_->setFont(platform::songTi(14));
    form_->resize(form_->sizeHint());
    const ChecksumControls &ui = form_->controls();
    QStringList clipped;
    for (int page = 0; page < ui.tabs->count(); ++page) {
        ui.tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (QWidget *w : form_->findChildren<QWidget *>()) {
            const bool caption = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w);
            if (caption && w->isVisibleTo(form_.get()) && w->width() < w->minimumSizeHint().width())
                clipped << w->objectName() + u' ' + QString::number(w->width()) + u'<' + QString::number(w->minimumSizeHint().width());
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", ")));
}

QTEST_MAIN(TestFrmChecksum)
#include "tst_frmchecksum.moc"
