// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Controls made from layout rows land where the row says, with its caption
// in the control's own text property.
#include "placement.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using platform::Place;

// Builds a control for each data row through platform::make, reads the text back with that class's
// own getter, then checks parent, object name, geometry, font and accessible name. A second test
// applies a sparse row to an existing label and checks that what the row leaves out stays as it
// was. Qt Test calls the _data slot first, then runs the test slot once for each row it added.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void captionGoesToTheControlsText_data();
    void captionGoesToTheControlsText();
    void rowWithoutCaptionOrFontLeavesThemAlone();
};

void TestPlacement::captionGoesToTheControlsText_data()
{
    // kind picks the branch in the test. The final else takes whatever the others don't name, so a
    // new kind without its own branch is built as a push button.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("group box title") << "group" << "数码管计算器";
    QTest::newRow("plain text box") << "plain" << "数码管计算器";
    QTest::newRow("line edit") << "line" << "数码管计算器";
    QTest::newRow("label") << "label" << "数码管计算器";
    QTest::newRow("button") << "button" << "数码管计算器";
}

void TestPlacement::captionGoesToTheControlsText()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QWidget parent;
    // 1755 twips is 117 px; 1485 twips is 99 px.
    constexpr Place row{"Ctl", {1755, 960, 2265, 1485}, u"数码管计算器", platform::FontSpec{u"宋体", 12, true},
                        u"代码"};
    // QWidget has no common getter for the text, so each branch reads it through the typed
    // pointer; the later checks need only w.
    QWidget *w = nullptr;
    QString text;
    if (kind == "group") {
        auto *g = platform::make<QGroupBox>(&parent, row);
        w = g, text = g->title();
    } else if (kind == "plain") {
        auto *p = platform::make<QPlainTextEdit>(&parent, row);
        w = p, text = p->toPlainText();
    } else if (kind == "line") {
        auto *l = platform::make<QLineEdit>(&parent, row);
        w = l, text = l->text();
    } else if (kind == "label") {
        auto *l = platform::make<QLabel>(&parent, row);
        w = l, text = l->text();
    } else {
        auto *b = platform::make<QPushButton>(&parent, row);
        w = b, text = b->text();
    }
    QCOMPARE(text, expected);
    QCOMPARE(w->parentWidget(), &parent);
    QCOMPARE(w->objectName(), QStringLiteral("Ctl"));
    // At 15 twips to the pixel, 960 / 15 = 64 and 2265 / 15 = 151.
    QCOMPARE(w->geometry(), QRect(117, 64, 151, 99));
    QCOMPARE(w->font().family(), QStringLiteral("宋体"));
    QCOMPARE(w->font().pointSize(), 12);
    QVERIFY(w->font().bold());
    QCOMPARE(w->accessibleName(), QStringLiteral("代码"));
}

void TestPlacement::rowWithoutCaptionOrFontLeavesThemAlone()
{
    QWidget parent;
    // The label inherits this font, so the comparison below fails if applyPlace sets a different
    // one.
    parent.setFont(QFont(QStringLiteral("Verdana"), 7));
    auto *label = new QLabel(QStringLiteral("旧"), &parent);
    platform::applyPlace(label, Place{"Label1", {0, 0, 150, 30}});
    QCOMPARE(label->text(), QStringLiteral("旧"));
    QCOMPARE(label->font(), parent.font());
    QVERIFY(label->accessibleName().isEmpty());
    // The position still applies: 150 / 15 = 10 wide, 30 / 15 = 2 high.
    QCOMPARE(label->geometry(), QRect(0, 0, 10, 2));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
