// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "subcommand.h"
#include "windowoptions.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QtTest>

namespace {
std::unique_ptr<platform::Form> none(Launcher &, platform::Services &, QWidget *) { return nullptr; }

// A table of the launcher's kind: separators, system-menu rows, a tool row.
constexpr LauncherRow Rows[] = {
    {1, {}, u""},
    {0, "about", u"关于Tovu... ", none},
    {1, {}, u""},
    {5, "gomoku", u"五子棋", none},
    {6, "ruler", u"尺子", none, LauncherMenu::Tools},
};
} // namespace

// --list-windows and --window ID, read from the launcher's table.
class TestWindowOptions : public QObject {
    Q_OBJECT

    struct Run {
        std::optional<int> status;
        QString out, err;
        std::optional<QString> window;
    };
    static Run run(const QStringList &args)
    {
        QCommandLineParser parser;
        shell::addWindowOptions(parser);
        Run r;
        if (!parser.parse(QStringList{QStringLiteral("tovu-toolbox")} + args))
            qFatal("not parsed: %s", qPrintable(parser.errorText()));
        QTextStream out(&r.out), err(&r.err);
        r.status = shell::handleWindowOptions(parser, Rows, out, err);
        r.window = shell::requestedWindow(parser);
        return r;
    }

private slots:
    void initTestCase() { platform::cli::setChinese(false); }

    void listsEveryWindowWithItsCaption()
    {
        const Run r = run({QStringLiteral("--list-windows")});
        QCOMPARE(r.status, std::optional<int>(0));
        QCOMPARE(r.out, QStringLiteral("about\tsystem\t关于Tovu... \ngomoku\tsystem\t五子棋\nruler\ttools\t尺子\n"));
        QVERIFY(r.err.isEmpty());
    }

    void aWindowById_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<int>>("status");
        QTest::newRow("known") << "gomoku" << std::optional<int>();
        QTest::newRow("unknown") << "tetris" << std::optional<int>(2);
        QTest::newRow("a caption is no id") << "五子棋" << std::optional<int>(2);
        QTest::newRow("empty") << "" << std::optional<int>(2);
        QTest::newRow("control characters") << "a\nb\x1b[2J" << std::optional<int>(2);
    }
    void aWindowById()
    {
        QFETCH(QString, id);
        QFETCH(std::optional<int>, status);
        const Run r = run({QStringLiteral("--window"), id});
        QCOMPARE(r.status, status);
        QCOMPARE(r.window, std::optional<QString>(id));
        if (!status) {
            QVERIFY(r.err.isEmpty());
            return;
        }
        // One line, the id quoted with its control characters escaped.
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.err.endsWith(u'\n'));
        QVERIFY(r.err.contains(platform::cli::quote(id)));
        QVERIFY(!r.err.contains(u'\x1b'));
    }

    void aFailedListingIsAnError()
    {
        QCommandLineParser parser;
        shell::addWindowOptions(parser);
        QVERIFY(parser.parse({QStringLiteral("tovu-toolbox"), QStringLiteral("--list-windows")}));
        QBuffer full;
        full.open(QIODevice::ReadOnly); // takes no byte
        QString err;
        QTextStream out(&full), errs(&err);
        QCOMPARE(shell::handleWindowOptions(parser, Rows, out, errs), std::optional<int>(1));
        QCOMPARE(err.count(u'\n'), 1);
    }

    void noWindowOptionGoesOn()
    {
        const Run r = run({});
        QVERIFY(!r.status);
        QVERIFY(!r.window);
    }
};

QTEST_MAIN(TestWindowOptions)
#include "tst_windowoptions.moc"
