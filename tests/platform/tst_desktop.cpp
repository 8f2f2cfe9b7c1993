// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// What the program sets up on any desktop: Qt's own texts in Chinese and an
// application font that no theme or later setFont replaces.
#include "desktop.h"
#include "fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
QStringList entries(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::prepareDesktop(); }

    // Whatever the locale, the text boxes' context menus read in Chinese.
    void contextMenusReadInChinese()
    {
        QLineEdit line(QStringLiteral("65"));
        QPlainTextEdit text(QStringLiteral("/* */"));
        for (QMenu *menu : {line.createStandardContextMenu(), text.createStandardContextMenu()}) {
            const QStringList texts = entries(menu);
            QVERIFY(texts.size() >= 6);
            QVERIFY2(texts.filter(QStringLiteral("复制")).size() == 1, qPrintable(texts.join(u'|')));
            QVERIFY2(texts.filter(QStringLiteral("全选")).size() == 1, qPrintable(texts.join(u'|')));
            for (const QString &t : texts)
                QVERIFY2(!t.contains(QStringLiteral("Copy")) && !t.contains(QStringLiteral("Select")), qPrintable(t));
            delete menu;
        }
    }

    // A theme's font, for all classes or for one, comes back to the pinned
    // font, and a box or menu made afterwards gets it.
    void fontStaysPinned_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("application") << QString();
        QTest::newRow("menus") << QStringLiteral("QMenu");
        QTest::newRow("message boxes") << QStringLiteral("QMessageBox");
    }
    void fontStaysPinned()
    {
        QFETCH(QString, className);
        const QFont pinned = QApplication::font();
        QCOMPARE(pinned, platform::songTi(9));
        const QFont big(QStringLiteral("DejaVu Sans"), 14);
        QApplication::setFont(big, className.isEmpty() ? nullptr : qPrintable(className));
        QEvent change(QEvent::ApplicationFontChange);
        QApplication::sendEvent(qApp, &change);
        QCOMPARE(QApplication::font(), pinned);
        QCOMPARE(QApplication::font("QMenu"), pinned);
        QCOMPARE(QApplication::font("QMessageBox"), pinned);
        QMenu menu;
        QCOMPARE(menu.font(), pinned);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
