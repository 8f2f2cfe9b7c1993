// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The command line is handled before any application object exists: with no
// display to connect to, a program that went on to open its window would
// abort instead of giving these answers.
class CommandLineTest : public QObject
{
    Q_OBJECT

    struct Result {
        int status = -1;
        QString out;
        QString err;
    };

    static Result run(const QStringList &args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOOLBOX_PROGRAM), args);
        // A guard against a program that waits for a display, not a measure.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        if (process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    static QString usageLine() { return QStringLiteral("Usage: " TOOLBOX_PROGRAM_NAME " [options]"); }

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("onStdout"); // else on standard error, with nothing on standard output
        QTest::addColumn<QString>("expected");

        const QString version = QStringLiteral(TOOLBOX_PROGRAM_NAME " " TOOLBOX_VERSION "\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << true << usageLine();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << true << QStringLiteral("--version");
        QTest::newRow("--help-all lists Qt's options") << QStringList{"--help-all"} << 0 << true
                                                       << QStringLiteral("--platform <name[:options]>");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << true << version;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << true << version;
        QTest::newRow("Qt options are accepted") << QStringList{"-platform", "offscreen", "-style=fusion", "--version"}
                                                 << 0 << true << version;
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << 2 << false
                                             << QStringLiteral("Unknown option 'bogus'");
        QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << false << QStringLiteral("Unknown option 'x'");
        QTest::newRow("unknown after a known one") << QStringList{"-reverse", "--bogus", "--help"} << 2 << false
                                                   << QStringLiteral("Unknown option 'bogus'");
        QTest::newRow("stray argument") << QStringList{"file.txt"} << 2 << false
                                        << QStringLiteral("Unexpected argument 'file.txt'");
        QTest::newRow("missing value") << QStringList{"-platform"} << 2 << false
                                       << QStringLiteral("Missing value after '-platform'");
    }

    void answers()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(bool, onStdout);
        QFETCH(QString, expected);

        const Result result = run(args);
        QCOMPARE(result.status, status);
        if (onStdout) {
            QVERIFY2(result.out.contains(expected), qPrintable(result.out));
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
            if (expected.endsWith(QLatin1Char('\n')))
                QCOMPARE(result.out, expected);
        } else {
            QVERIFY(result.out.isEmpty());
            QVERIFY2(result.err.startsWith(QStringLiteral(TOOLBOX_PROGRAM_NAME ": ") + expected), qPrintable(result.err));
            QVERIFY2(result.err.contains(usageLine()), qPrintable(result.err));
        }
    }

    // Qt's options are listed by --help-all only, so --help stays short.
    void helpLeavesQtOptionsOut()
    {
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        QVERIFY(!result.out.contains(QStringLiteral("--platform")));
        QVERIFY(!result.out.contains(QStringLiteral("<executable_name>")));
    }

    // Every option that --help offers is documented in the manual page.
    void manPageDocumentsEveryOption()
    {
        QFile page(QStringLiteral(TOOLBOX_MAN_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
        QString man = QString::fromUtf8(page.readAll());
        man.replace(QLatin1String("\\-"), QLatin1String("-"));

        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        static const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[\\w-]+)"),
                                               QRegularExpression::MultilineOption);
        int found = 0;
        for (const QRegularExpressionMatch &m : option.globalMatch(result.out)) {
            ++found;
            QVERIFY2(man.contains(m.captured(1)), qPrintable(m.captured(1)));
        }
        QVERIFY(found >= 3);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
