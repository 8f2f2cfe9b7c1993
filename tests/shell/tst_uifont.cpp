// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The program's own cut of the Song face must hold every character that its
// windows show, and the Song family must resolve to it; otherwise the full
// installed faces are opened again, at several megabytes each.
#include "fonts.h"
#include "form1.h"
#include "launcher.h"
#include "module1.h"
#include "scripteddialogs.h"
#include "winapi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QResource>
#include <QTextEdit>
#include <QTextLayout>
#include <QGlyphRun>
#include <QtTest>

namespace {

// Every text a widget of the window shows: captions, fields, list entries and menu entries.
QStringList shownTexts(QWidget *window)
{
    QStringList texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            texts << e->text();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            texts << t->toPlainText();
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            texts << p->toPlainText();
        else if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        for (QAction *a : w->actions())
            texts << a->text();
    }
    return texts;
}

} // namespace

class TestUiFont : public QObject {
    Q_OBJECT

    QRawFont bundled;

private slots:
    void initTestCase()
    {
        platform::installFontSubstitutions();
        const QResource face(QStringLiteral(":/fonts/toolbox-song.ttf"));
        QVERIFY2(face.isValid(), "the program's Song face is not compiled in");
        bundled.loadFromData(face.uncompressedData(), 12, QFont::PreferDefaultHinting);
        QVERIFY(bundled.isValid());
        QCOMPARE(bundled.familyName(), QStringLiteral("AR PL UMing Toolbox"));
    }

    void songResolvesToTheBundledFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("宋体") << QStringLiteral("宋体");
        QTest::newRow("隶书") << QStringLiteral("隶书");
    }
    void songResolvesToTheBundledFace()
    {
        QFETCH(QString, family);
        if (QFontDatabase::families().contains(QStringLiteral("SimSun")))
            QSKIP("SimSun itself is installed and comes first");
        QCOMPARE(QFontInfo(QFont(family, 9)).family(), QStringLiteral("AR PL UMing Toolbox"));
    }

    void latinFacesFallBackToTheBundledFace()
    {
        for (const char *latin : {"Verdana", "Comic Sans MS", "Fixedsys"})
            QVERIFY2(QFont::substitutes(QString::fromLatin1(latin)).contains(QStringLiteral("AR PL UMing Toolbox"), Qt::CaseInsensitive),
                     latin);
    }

    // A character the cut lacks (in a player's name, say) still shows, and in
    // the full face the cut came from, so a name that mixes both kinds keeps
    // one style.
    void missingCharacterFallsBackToAnInstalledFace()
    {
        const QChar rare(0x9F8D); // 龍
        QVERIFY(!bundled.supportsCharacter(rare));
        QTextLayout layout(QString(rare), platform::songTi(9));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QVERIFY(runs.first().glyphIndexes().value(0) != 0);
        QVERIFY(runs.first().rawFont().supportsCharacter(rare));
        if (QFontDatabase::families().contains(QStringLiteral("AR PL UMing CN")))
            QCOMPARE(runs.first().rawFont().familyName(), QStringLiteral("AR PL UMing CN"));
    }

    // Every window as the main window's menu opens it, with each of its texts.
    void everyShownCharacterIsInTheBundledFace()
    {
        ScriptedDialogs dialogs;
        Launcher launcher;
        {
            Form1 form(launcher.services());
            form.hookLauncher(launcher);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QList<QWidget *> windows{&form};
            for (int command : {0, 2, 3, 4, 5}) {
                platform::SendMessage(&form, platform::WM_SYSCOMMAND, platform::WPARAM(command), 0);
                QVERIFY(launcher.window(command));
                windows << launcher.window(command);
            }
            QApplication::processEvents();
            QString missing;
            int checked = 0;
            for (QWidget *w : windows)
                for (const QString &text : shownTexts(w))
                    for (const char32_t c : text.toUcs4()) {
                        if (c < 0x20 || c == 0x2028 || c == 0x2029)
                            continue;
                        ++checked;
                        if (!bundled.supportsCharacter(c) && !missing.contains(QString::fromUcs4(&c, 1)))
                            missing += QString::fromUcs4(&c, 1);
                    }
            QVERIFY(checked > 500); // the windows were really read
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the face: ") + missing));
            launcher.clear();
        }
    }
};

QTEST_MAIN(TestUiFont)
#include "tst_uifont.moc"
