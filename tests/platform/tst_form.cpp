// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// A form makes its controls anew at every load; the old set leaves at once
// and is deleted only once its handlers have returned.
#include "form.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

struct DemoControls {
    QWidget *root = nullptr;
    QLabel *Label1 = nullptr;
    void build(QWidget *form)
    {
        root = new QWidget(form);
        Label1 = new QLabel(QStringLiteral("设计"), root);
        Label1->setObjectName(QStringLiteral("Label1"));
    }
};

class DemoForm : public platform::Form {
public:
    DemoControls ui;
    int loads = 0;

protected:
    void formLoad() override
    {
        ++loads;
        rebuildControls(ui);
    }
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void everyLoadStartsFromFreshControls();
};

void TestForm::everyLoadStartsFromFreshControls()
{
    DemoForm form;
    form.showModeless();
    form.ui.Label1->setText(QStringLiteral("改过"));
    QPointer<QWidget> oldRoot = form.ui.root;

    QVERIFY(form.unload());
    form.showModeless();
    QCOMPARE(form.loads, 2);
    QCOMPARE(form.ui.Label1->text(), QStringLiteral("设计"));
    QCOMPARE(form.findChildren<QLabel *>(QStringLiteral("Label1")).size(), 1);
    QVERIFY(oldRoot); // still alive for a handler that may be running
    QTRY_VERIFY(!oldRoot);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
