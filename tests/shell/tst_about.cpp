// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmabout.h"

#include "fonts.h"
#include "scriptedservices.h"
#include "topmost.h"
#include "windowtitle.h"

#include <QFontDatabase>
#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// What the box shows selected, in the text's own line breaks.
QString shownSelection(const frmAbout &about)
{
    return about.controls().Text1->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                            QStringLiteral("\r\n"));
}

// What the window shows now: its backing store, not a fresh rendering.
QImage onScreen(QWidget *window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return window->screen()->grabWindow(window->winId()).toImage();
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // The box draws its text in the program's own fonts.
    void initTestCase() { platform::installFontSubstitutions(); }

    void init()
    {
        mainWindow = std::make_unique<QWidget>();
        scripted = std::make_unique<ScriptedServices>();
        about = std::make_unique<frmAbout>(scripted->services);
        about->setMainWindow(mainWindow.get());
    }
    void cleanup()
    {
        about.reset();
        mainWindow.reset();
        scripted.reset();
    }

    // All eleven lines stay in view for the whole sweep: the box neither
    // shows a scroll bar nor scrolls when the selection reaches the end.
    void wholeTextInViewThroughTheSweep()
    {
        about->showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
        about->sweepTimer()->stop();
        QTextEdit *box = about->controls().Text1;
        const QRect view = box->viewport()->rect();
        const int L = int(frmAbout::designText().size());
        for (int tick = 0; tick < 2 * (L + 1); ++tick) {
            about->tick();
            QCOMPARE(box->verticalScrollBar()->value(), 0);
            QCOMPARE(box->horizontalScrollBar()->value(), 0);
        }
        QVERIFY(!box->verticalScrollBar()->isVisible());
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        QTextDocument *doc = box->document();
        QCOMPARE(doc->blockCount(), 12);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QRect line = doc->documentLayout()->blockBoundingRect(b).toAlignedRect();
            QVERIFY2(view.contains(line), qPrintable(b.text()));
        }
    }

    void textAndWindow()
    {
        const QString text = frmAbout::designText();
        QCOMPARE(text.size(), 151);
        QVERIFY(text.startsWith(QStringLiteral("0.\tTovu仅仅取意我爱我要\r\n1.\t")));
        QVERIFY(text.endsWith(QStringLiteral("10.\t不知道这样是不是跑马灯\r\n")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), 11);
        about->showModeless();
        QCOMPARE(platform::plainWindowTitle(about.get()), QStringLiteral("关于我的应用程序"));
        QCOMPARE(about->size(), QSize(459, 249));
        QCOMPARE(about->controls().Text1->geometry(), QRect(0, 0, 457, 249));
        QVERIFY(about->controls().Text1->isReadOnly());
        QVERIFY(!about->windowIcon().isNull());
        QCOMPARE(about->sweepTimer()->interval(), 300);
        QVERIFY(about->sweepTimer()->isActive());
    }

    // Tick k of a cycle of 2 * (151 + 1) shows [0, k - 1) while growing,
    // then [k - 153, 151) while shrinking; the whole text stays selected at
    // the turn for two ticks.
    void sweep_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("at load") << 0 << 0 << 0;
        QTest::newRow("first tick selects nothing") << 1 << 0 << 0;
        QTest::newRow("second tick one character") << 2 << 0 << 1;
        QTest::newRow("first line up to its carriage return") << 17 << 0 << 16;
        QTest::newRow("first line with its line break") << 18 << 0 << 17;
        QTest::newRow("last growing tick") << 152 << 0 << 151;
        QTest::newRow("first shrinking tick, still everything") << 153 << 0 << 151;
        QTest::newRow("shrinking from the start") << 154 << 1 << 150;
        QTest::newRow("last shrinking tick is empty at the end") << 304 << 151 << 0;
        QTest::newRow("next cycle") << 305 << 0 << 0;
        QTest::newRow("next cycle grows again") << 307 << 0 << 2;
    }
    void sweep()
    {
        QFETCH(int, ticks);
        QFETCH(int, start);
        QFETCH(int, length);
        about->showModeless();
        for (int i = 0; i < ticks; ++i)
            about->tick();
        QCOMPARE(about->SelStart(), start);
        QCOMPARE(about->SelLength(), length);
        // A carriage return without its line feed shows as no selection.
        QString expected = frmAbout::designText().mid(start, length);
        if (expected.endsWith(u'\r'))
            expected.chop(1);
        QCOMPARE(shownSelection(*about), expected);
    }

    // Each tick repaints only what its selection changed; the box on screen,
    // caret included, must still match a fresh rendering at every step of a
    // whole cycle. The program's Song face keeps each line within its own
    // height; a face with a taller line than the box gives it paints over its
    // neighbours.
    void sweepLeavesNoStalePixels_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("宋体 as the program resolves it") << QStringLiteral("宋体");
        QTest::newRow("lines taller than their height") << QStringLiteral("Noto Serif CJK SC");
    }
    void sweepLeavesNoStalePixels()
    {
        QFETCH(QString, family);
        if (!QFontDatabase::families().contains(family) && QFont::substitutes(family).isEmpty())
            QSKIP("font not installed");
        QFont font = about->controls().Text1->font();
        font.setFamily(family);
        about->controls().Text1->setFont(font);
        about->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
        about->controls().Text1->setFocus();
        QVERIFY(about->controls().Text1->hasFocus());
        const int cycle = 2 * (int(frmAbout::designText().size()) + 1);
        for (int i = 0; i <= cycle; ++i) {
            about->tick();
            const QImage shown = onScreen(about.get());
            const QImage fresh = about->grab().toImage().convertToFormat(shown.format());
            if (shown != fresh)
                QFAIL(qPrintable(QStringLiteral("stale pixels after tick %1").arg(i + 1)));
        }
    }

    void topmost_data()
    {
        QTest::addColumn<bool>("check1");
        QTest::newRow("main window kept on top") << true;
        QTest::newRow("main window not kept on top") << false;
    }
    void topmost()
    {
        QFETCH(bool, check1);
        SetTopMost(mainWindow.get(), check1);
        about->showModeless();
        QVERIFY(!platform::wantsTopmost(mainWindow.get()));
        QVERIFY(platform::wantsTopmost(about.get()));
        QVERIFY(about->unload());
        QVERIFY(platform::wantsTopmost(mainWindow.get()));
        QVERIFY(!platform::wantsTopmost(about.get()));
        QVERIFY(!about->sweepTimer()->isActive());
    }

    void reopeningRestartsTheSweep()
    {
        about->showModeless();
        for (int i = 0; i < 160; ++i)
            about->tick();
        QVERIFY(about->unload());
        about->showModeless();
        QCOMPARE(about->SelLength(), 0);
        about->tick();
        about->tick();
        QCOMPARE(about->SelStart(), 0);
        QCOMPARE(about->SelLength(), 1);
    }

    void guardRestoresTheText_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("text replaced") << true;
        QTest::newRow("text inserted") << false;
    }
    void guardRestoresTheText()
    {
        QFETCH(bool, replace);
        about->showModeless();
        ScriptedDialogs &dialogs = scripted->dialogs;
        if (replace)
            about->controls().Text1->setPlainText(QStringLiteral("changed"));
        else
            about->controls().Text1->insertPlainText(QStringLiteral("x"));
        QCOMPARE(about->controls().Text1->toPlainText().replace(u'\n', QStringLiteral("\r\n")), frmAbout::designText());
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.last().text, QStringLiteral("呵呵，你想改变内容？\r\n一个字：没门，嘿嘿！"));
        QCOMPARE(dialogs.last().title, QString());
        QCOMPARE(dialogs.last().icon, platform::MsgIcon::Question);
        QCOMPARE(dialogs.last().buttons, platform::MsgButtons::Ok);
    }

    // Escape closes the window wherever the focus is, and unloads it.
    void escapeCloses()
    {
        about->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
        about->controls().Text1->setFocus();
        QTest::keyClick(about->controls().Text1, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        QVERIFY(!about->isLoaded());
        QVERIFY(!about->sweepTimer()->isActive());
        about->showModeless();
        QVERIFY(about->isVisible());
    }

    void loadingShowsNoMessage()
    {
        ScriptedDialogs &dialogs = scripted->dialogs;
        about->showModeless();
        QVERIFY(about->unload());
        about->showModeless();
        QCOMPARE(dialogs.count(), 0);
    }

private:
    std::unique_ptr<ScriptedServices> scripted;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<frmAbout> about;
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
