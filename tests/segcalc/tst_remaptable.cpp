// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "glyphs.h"
#include "remaptable.h"

#include <QtTest>

using namespace segcalc;

class TestRemapTable : public QObject {
    Q_OBJECT
private slots:
    void remapsAndShows()
    {
        RemapRequest r;
        r.table = QStringLiteral("unsigned char code led[] = {0x3F, 0x07, 0x80, 0x41};");
        r.toLines = QStringLiteral("31204567");
        r.toPolarity = Polarity::CommonAnode;
        r.dialect = QStringLiteral("asm");
        const RemapResult out = remapTable(r);
        QCOMPARE(out.fault, QString());
        QCOMPARE(out.text, QStringLiteral("DB 0C0H, 0F1H, 7FH, 0B7H"));
        QCOMPARE(out.shows, (QStringList{"0x3F → 0xC0  0", "0x07 → 0xF1  7", "0x80 → 0x7F  dp",
                                         "0x41 → 0xB7  a g"}));
    }

    // Past the limit, what the bytes show ends with "…"; the table is whole.
    void showsUpToTheLimit()
    {
        RemapRequest r;
        r.table = QStringLiteral("0x3F 0x06 0x5B");
        r.dialect = QStringLiteral("hex");
        r.showLimit = 2;
        const RemapResult out = remapTable(r);
        QCOMPARE(out.shows, (QStringList{"0x3F → 0x3F  0", "0x06 → 0x06  1", "…"}));
        QCOMPARE(out.text, QStringLiteral("3F 06 5B"));
        r.showLimit = 3;
        QCOMPARE(remapTable(r).shows.size(), 3);
    }

    // A bad request names its fault and yields no table.
    void faults_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fault");
        QTest::newRow("byte over 255") << "1 2 256" << "01234567" << "01234567" << "大于 255: 256";
        QTest::newRow("no number") << "led[] = {};" << "01234567" << "01234567" << "没有找到数字";
        QTest::newRow("old wiring") << "0x3F" << "0123456" << "01234567" << "原接线不是 0～7 的一个排列: 0123456";
        QTest::newRow("new wiring") << "0x3F" << "01234567" << "00234567" << "新接线不是 0～7 的一个排列: 00234567";
    }
    void faults()
    {
        QFETCH(QString, table);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fault);
        RemapRequest r;
        r.table = table;
        r.fromLines = from;
        r.toLines = to;
        const RemapResult out = remapTable(r);
        QCOMPARE(out.fault, fault);
        QVERIFY(out.text.isEmpty() && out.shows.isEmpty());
    }

    void codesShownByTheCodeBox()
    {
        SegmentModel m;
        SuJu(m, 7);
        QCOMPARE(shownCodes(m.codeText()), (std::vector<std::uint8_t>{0x07}));
        m.setPolarity(Polarity::CommonAnode);
        QCOMPARE(shownCodes(autoTable(m)),
                 (std::vector<std::uint8_t>{0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90}));
    }
};

QTEST_GUILESS_MAIN(TestRemapTable)
#include "tst_remaptable.moc"
