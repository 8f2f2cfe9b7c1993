// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "fonts.h"
#include "frmpinshu.h"
#include "services.h"
#include "settingsstore.h"
#include "../../platform/storefixtures.h"
#include "../../platform/temporarystore.h"

#include <QAction>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
const QString App = QStringLiteral("呵呵，Tovu");
} // namespace

class TestRecordBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void listingFitsTheScreen_data();
    void listingFitsTheScreen();
};

void TestRecordBox::listingFitsTheScreen_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("a name of 10,000 characters") << "玩家4=" + QString(10000, u'长').toUtf8();
    QTest::newRow("a name of 10,000 letters") << "玩家4=" + QByteArray(10000, 'W');
    QTest::newRow("a name of 2,000 lines") << "玩家4=" + QByteArray("a\\n").repeated(2000);
    QTest::newRow("a time of 10,000 digits") << "4=" + QByteArray(10000, '7');
}

// An edited store may hold a name of any length; the listing box still
// fits on the screen with its button, and the other records read in full.
void TestRecordBox::listingFitsTheScreen()
{
    QFETCH(QByteArray, entry);
    TemporaryStore store;
    QVERIFY(store.isValid());
    QVERIFY(putBytes(platform::settingsFile(App), "[移动数字]\n3=37\n玩家3=张三\n" + entry + "\n"));
    frmPinShu w(platform::systemServices());
    w.showModeless();
    QRect shown;
    QString text;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->frameGeometry();
            text = box->text();
            box->accept();
        }
    });
    poll.start(10);
    w.findChild<QAction *>(QStringLiteral("mnuHighScore"))->trigger();
    QVERIFY(!shown.isNull());
    const QRect screen = w.screen()->availableGeometry();
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("box %1x%2 on a screen of %3x%4")
                                                   .arg(shown.width()).arg(shown.height())
                                                   .arg(screen.width()).arg(screen.height())));
    QVERIFY(text.contains(QStringLiteral("\n3\t37\t张三\n")));
    QCOMPARE(text.count(u'\n'), 9);
}

QTEST_MAIN(TestRecordBox)
#include "tst_recordbox.moc"
