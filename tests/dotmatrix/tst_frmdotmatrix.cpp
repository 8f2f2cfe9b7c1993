// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dotmatrixcontrols.h"
#include "fileprompt.h"
#include "fixtures.h"
#include "frmdotmatrix.h"
#include "gb2312.h"
#include "keyboardaccess.h"
#include "pixeleditor.h"
#include "recordingbeeps.h"
#include "scripteddialogs.h"
#include "scriptedclock.h"
#include "scriptedrandom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>

using namespace dotmatrix;

namespace {
// Answers the file choosers from a script; an unscripted one is a cancel.
class ScriptedFiles final : public FilePrompt {
public:
    std::deque<QString> answers;
    QString open(QWidget *, const QString &, const QString &) override { return next(); }
    QStringList openMany(QWidget *, const QString &, const QString &) override { return next().split(u';', Qt::SkipEmptyParts); }
    QString save(QWidget *, const QString &, const QString &) override { return next(); }

private:
    QString next()
    {
        if (answers.empty())
            return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};


} // namespace

class TestFrmDotMatrix : public QObject {
    Q_OBJECT
    ScriptedClock clock_;
    ScriptedRandom random_{0.5};
    ScriptedDialogs dialogs_;
    RecordingBeeps beeps_;
    platform::Services services_{clock_, random_, dialogs_, beeps_};
    ScriptedFiles files_;
    QTemporaryDir dir_;
    std::unique_ptr<frmDotMatrix> form_;

    const DotMatrixControls &ui() const { return form_->controls(); }
    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(UNIFONT_OTF)) >= 0); }

    void init()
    {
        form_ = std::make_unique<frmDotMatrix>(services_);
        form_->setFilePrompt(files_);
        form_->showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        ui().cboFont->setCurrentFont(QFont(QStringLiteral("Unifont")));
        ui().txtText->setText(QStringLiteral("你A"));
        dialogs_.clear();
        files_.answers.clear();
    }
    void cleanup() { form_.reset(); }

    // One glyph a character, exactly the pixel font's, with its comment.
    void textGlyphs()
    {
        QCOMPARE(ui().lstGlyphs->count(), 2);
        QCOMPARE(bytesOf(encode(form_->glyphs()[0], Layout{})), unifontBits(U'你'));
        QVERIFY(ui().txtOutput->toPlainText().contains(QStringLiteral("/* \"你\" GB2312 0xC4E3 */")));
        QVERIFY(ui().txtOutput->toPlainText().contains(QStringLiteral("/* \"A\" ASCII 0x41 */")));
    }

    // A preset chosen by keyboard sets the options; a change by hand leaves it.
    void presets()
    {
        ui().cboPreset->setFocus();
        QTest::keyClick(ui().cboPreset, Qt::Key_Down); // SSD1306 / SH1106
        QVERIFY(ui().optScan[2]->isChecked());
        QVERIFY(ui().optLsb->isChecked());
        QVERIFY(ui().txtOutput->toPlainText().contains(QStringLiteral("列行式 逆向 阴码")));
        QTest::mouseClick(ui().optLitZero, Qt::LeftButton);
        QCOMPARE(ui().cboPreset->currentIndex(), 0);
        QVERIFY(ui().txtOutput->toPlainText().contains(QStringLiteral("列行式 逆向 阳码")));
    }

    // Arrows move the cursor, Space and a click toggle; the edit buttons act on the glyph.
    void editor()
    {
        PixelEditor *editor = ui().picEditor;
        ui().lstGlyphs->setCurrentRow(1);
        const Bitmap before = form_->glyphs()[1];
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Right);
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClick(editor, Qt::Key_Space);
        QCOMPARE(editor->cursor(), QPoint(1, 1));
        QCOMPARE(form_->glyphs()[1].at(1, 1), !before.at(1, 1));
        const int z = editor->zoom();
        const QPoint origin((editor->width() - 16 * z) / 2, (editor->height() - 16 * z) / 2);
        QTest::mouseClick(editor, Qt::LeftButton, {}, origin + QPoint(5 * z + z / 2, 2 * z + z / 2));
        QCOMPARE(form_->glyphs()[1].at(5, 2), !before.at(5, 2));
        QTest::mouseClick(ui().cmdEdit[8], Qt::LeftButton); // 清除
        QCOMPARE(form_->glyphs()[1], Bitmap(16, 16));
        QTest::mouseClick(ui().cmdEdit[7], Qt::LeftButton); // 反色
        QCOMPARE(form_->glyphs()[1], Bitmap(16, 16).inverted());
        QVERIFY(ui().txtOutput->toPlainText().contains(QStringLiteral("0xFF, 0xFF, 0xFF")));
    }

    // A picture file, cut to the cell, as 1-bit bytes or as RGB565.
    void picture()
    {
        QVERIFY(toImage(arrow()).save(path(QStringLiteral("arrow.png"))));
        ui().spnWidth->setValue(8);
        ui().spnHeight->setValue(8);
        files_.answers = {path(QStringLiteral("arrow.png"))};
        QTest::mouseClick(ui().cmdBrowse, Qt::LeftButton);
        QVERIFY(ui().optPicture->isChecked());
        QCOMPARE(form_->glyphs().size(), 1u);
        QCOMPARE(form_->glyphs()[0], arrow());
        ui().cboPreset->setCurrentIndex(1);
        emit ui().cboPreset->activated(1);
        QVERIFY(ui().txtOutput->toPlainText().contains(QStringLiteral("0x08, 0x08, 0x08, 0x49, 0x2A, 0x1C, 0x08, 0x08,")));
        ui().cboPreset->setCurrentIndex(5);
        emit ui().cboPreset->activated(5); // ST7735 / ILI9341
        QVERIFY(ui().txtOutput->toPlainText().startsWith(QStringLiteral("/* width 8, height 8, 128 bytes; RGB565 高字节在前 */")));
    }

    // A GB2312 library is written off the window's thread, its glyphs at their 区位 slots.
    void library()
    {
        ui().cboFormat->setCurrentIndex(5); // 二进制文件
        ui().cboCharset->setCurrentIndex(1);
        files_.answers = {path(QStringLiteral("hzk16.bin"))};
        QTest::mouseClick(ui().cmdLibrary, Qt::LeftButton);
        QVERIFY(form_->writingLibrary());
        QVERIFY(ui().cmdCancel->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!form_->writingLibrary(), 20000);
        const QByteArray lib = fileBytes(path(QStringLiteral("hzk16.bin")));
        QCOMPARE(lib.size(), gb2312::slotCount() * 32);
        QCOMPARE(lib.mid(((0xC4 - 0xA1) * 94 + (0xE3 - 0xA1)) * 32, 32), unifontBits(U'你'));
        QCOMPARE(ui().barProgress->value(), ui().barProgress->maximum());
    }

    void cancelLibrary()
    {
        ui().cboCharset->setCurrentIndex(1);
        files_.answers = {path(QStringLiteral("cancelled.c"))};
        QTest::mouseClick(ui().cmdLibrary, Qt::LeftButton);
        QTest::mouseClick(ui().cmdCancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->writingLibrary(), 20000);
        QCOMPARE(ui().lblStatus->text(), QStringLiteral("已取消"));
        QVERIFY(!QFile::exists(path(QStringLiteral("cancelled.c"))));
        QVERIFY(ui().cmdLibrary->isEnabled());
    }

    void failedSave()
    {
        files_.answers = {path(QStringLiteral("no/such/dir/font.c"))};
        QTest::mouseClick(ui().cmdSave, Qt::LeftButton);
        QCOMPARE(dialogs_.count(), 1);
        QVERIFY(dialogs_.last().text.startsWith(QStringLiteral("无法写入 ")));
        QCOMPARE(dialogs_.last().icon, platform::MsgIcon::Exclamation);
    }

    // A pasted array comes back as its picture, and saves as PNG.
    void back()
    {
        ui().tabs->setCurrentIndex(1);
        ui().optScan[2]->setChecked(true);
        ui().optLsb->setChecked(true);
        ui().spnBackWidth->setValue(8);
        ui().spnBackHeight->setValue(8);
        ui().txtArray->setPlainText(QStringLiteral("const unsigned char a[] = {0x08, 0x08, 0x08, 0x49, 0x2A, 0x1C, 0x08, 0x08,\n"
                                                   "0x10, 0x10, 0x10, 0x92, 0x54, 0x38, 0x10, 0x10};"));
        QTest::mouseClick(ui().cmdDecode, Qt::LeftButton);
        QCOMPARE(ui().lblStatus->text(), QStringLiteral("16 字节，2 个字模"));
        QCOMPARE(toBitmap(form_->decoded(), {}).cropped(8, 8), arrow());
        QCOMPARE(toBitmap(form_->decoded().copy(8, 0, 8, 8), {}), arrow().flipped());
        files_.answers = {path(QStringLiteral("back.png"))};
        QTest::mouseClick(ui().cmdSavePng, Qt::LeftButton);
        QCOMPARE(QImage(path(QStringLiteral("back.png"))).size(), QSize(16, 8));
        ui().txtArray->setPlainText(QStringLiteral("/* nothing */"));
        QTest::mouseClick(ui().cmdDecode, Qt::LeftButton);
        QCOMPARE(ui().lblStatus->text(), QStringLiteral("没有找到数字"));
    }

    // Every control the Tab key reaches has a name of its own, and shows its focus.
    void keyboardAndNames()
    {
        QCOMPARE(namelessOrRepeated(form_.get()).join(u' '), QString());
        const QList<QWidget *> order = tabOrder(form_.get());
        QVERIFY(order.contains(ui().picEditor));
        QVERIFY(order.contains(ui().cboPreset));
        QVERIFY(showsFocus(ui().picEditor));
    }

    // Nothing is cut off at a large font: every control gets its size hint's height.
    void largeFont()
    {
        form_->setFont(QFont(form_->font().family(), 14));
        form_->resize(form_->sizeHint().expandedTo(QSize(1100, 760)));
        QApplication::processEvents();
        for (QWidget *w : form_->findChildren<QWidget *>())
            if (w->isVisible() && (qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)))
                QVERIFY2(w->height() >= w->sizeHint().height() && w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        if (const QByteArray dir = qgetenv("DOTMATRIX_SCREENSHOTS"); !dir.isEmpty())
            QVERIFY(form_->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/dotmatrix-14pt.png")));
    }

    // The pictures of the manual, when DOTMATRIX_SCREENSHOTS names a folder:
    // the default look, and a dark palette, in which the grid and the
    // diagrams take the theme's colours.
    void screenshots()
    {
        const QByteArray dir = qgetenv("DOTMATRIX_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("DOTMATRIX_SCREENSHOTS names no folder");
        QVERIFY(form_->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/dotmatrix-default.png")));
        ui().cboFormat->setCurrentIndex(0);
        ui().txtText->setText(QStringLiteral("字模提取"));
        ui().tabs->setCurrentIndex(1);
        ui().txtArray->setPlainText(ui().txtOutput->toPlainText());
        QTest::mouseClick(ui().cmdDecode, Qt::LeftButton);
        QVERIFY(form_->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/dotmatrix-back.png")));
        const QPalette light = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Mid, QColor(0x70, 0x70, 0x70));
        dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xE4));
        QApplication::setPalette(dark);
        cleanup();
        init();
        QVERIFY(form_->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/dotmatrix-dark.png")));
        QApplication::setPalette(light);
    }
};

QTEST_MAIN(TestFrmDotMatrix)
#include "tst_frmdotmatrix.moc"
