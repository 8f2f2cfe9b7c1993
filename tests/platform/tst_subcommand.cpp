// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "subcommand.h"

#include <QtTest>

using namespace platform::cli;

class TestSubcommand : public QObject {
    Q_OBJECT
private slots:
    // A token never reaches the terminal as it came: no control character
    // passes, and a long one is cut.
    void quoting_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "0x1FF" << "\"0x1FF\"";
        QTest::newRow("newline, tab, NUL") << QString::fromUtf16(u"a\nb\tc\0d", 7) << "\"a\\nb\\tc\\0d\"";
        QTest::newRow("escape sequence") << "\x1b[2J" << "\"\\x1B[2J\"";
        QTest::newRow("quotes and backslashes") << "a\"b\\" << "\"a\\\"b\\\\\"";
        QTest::newRow("C1 control") << QString(QChar(0x9B)) << "\"\\x9B\"";
        QTest::newRow("Chinese passes") << "大于" << "\"大于\"";
        QTest::newRow("cut at 40") << QString(1000, u'x') << "\"" + QString(40, u'x') + "\"…";
    }
    void quoting()
    {
        QFETCH(QString, token);
        QFETCH(QString, quoted);
        QCOMPARE(quote(token), quoted);
    }

    // The first of LC_ALL, LC_MESSAGES and LANG that is set chooses.
    void languageFromTheLocale_data()
    {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("C") << QByteArray("C") << QByteArray("zh_CN.UTF-8") << QByteArray("zh_CN.UTF-8") << false;
        QTest::newRow("LANG Chinese") << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8") << true;
        QTest::newRow("LC_MESSAGES before LANG") << QByteArray() << QByteArray("en_GB.UTF-8") << QByteArray("zh_TW") << false;
        QTest::newRow("LC_ALL Chinese") << QByteArray("zh_CN.GB2312") << QByteArray() << QByteArray("C") << true;
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << false;
    }
    void languageFromTheLocale()
    {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, chinese);
        const auto set = [](const char *name, const QByteArray &v) {
            if (v.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, v);
        };
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
        QCOMPARE(platform::cli::chinese(), chinese);
        QCOMPARE(Text({u"中", u"en"}).tr(), chinese ? QStringLiteral("中") : QStringLiteral("en"));
    }

    void options()
    {
        Args args({"--from", "1", "--to=2", "x", "--", "--from", "-y"});
        QCOMPARE(args.value("--from"), std::optional<QString>("1"));
        QCOMPARE(args.required("--to"), QStringLiteral("2"));
        QVERIFY(!args.flag("--to"));
        QCOMPARE(args.operands(), (QStringList{"x", "--from", "-y"}));
        QVERIFY_THROWS_EXCEPTION(Fault, args.operands(2));
        QVERIFY_THROWS_EXCEPTION(Fault, Args({"--bogus"}).operands());
        QVERIFY_THROWS_EXCEPTION(Fault, Args({"--to"}).value("--to"));
        QCOMPARE(Args({"-5"}).operands(), QStringList{"-5"});
    }
};

QTEST_GUILESS_MAIN(TestSubcommand)
#include "tst_subcommand.moc"
