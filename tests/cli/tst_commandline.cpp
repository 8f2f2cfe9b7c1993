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

    // display: a DISPLAY to leave set (one with no server behind it shows
    // that the program never connects), or none; lang: the LANG to run under
    // (with LC_ALL and LC_MESSAGES unset), English unless told.
    static Result run(const QStringList &args, const QByteArray &input = {}, const QString &display = {},
                      const QString &lang = {})
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        inLocale(env, lang.isEmpty() ? QStringLiteral("C.UTF-8") : lang);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOOLBOX_PROGRAM), args);
        process.write(input);
        process.closeWriteChannel();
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

    static void inLocale(QProcessEnvironment &env, const QString &lang)
    {
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), lang);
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
                                             << QStringLiteral("unknown option: \"bogus\"");
        QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << false << QStringLiteral("unknown option: \"x\"");
        QTest::newRow("unknown after a known one") << QStringList{"-reverse", "--bogus", "--help"} << 2 << false
                                                   << QStringLiteral("unknown option: \"bogus\"");
        QTest::newRow("stray argument") << QStringList{"file.txt"} << 2 << false
                                        << QStringLiteral("unexpected argument: \"file.txt\"");
        QTest::newRow("missing value") << QStringList{"-platform"} << 2 << false
                                       << QStringLiteral("an option needs a value: \"-platform\"");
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
            // One line that points to the help, not the help itself.
            QCOMPARE(result.err, QStringLiteral(TOOLBOX_PROGRAM_NAME ": ") + expected
                                     + QStringLiteral("; see " TOOLBOX_PROGRAM_NAME " --help\n"));
        }
    }

    // The calculator's subcommands print their tables with no window, for
    // build scripts; bad input names its fault on one line and exits 2.
    void subcommands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");

        QTest::newRow("segcode, the automatic table")
            << QStringList{"segcode"} << QByteArray() << QString() << 0
            << QStringLiteral("十进制: unsigned char code led[]={63,6,91,79,102,109,125,7,127,111,};\n"
                              "16进制: unsigned char code led[]={0x3F,0x6,0x5B,0x4F,0x66,0x6D,0x7D,0x7,0x7F,0x6F,};\n");
        QTest::newRow("segcode --format avr, a display set but never opened")
            << QStringList{"segcode", "--format", "avr"} << QByteArray() << QStringLiteral(":99") << 0
            << QStringLiteral("#include <avr/pgmspace.h>\n\n"
                              "const uint8_t led[] PROGMEM = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};\n");
        QTest::newRow("segcode, anode, glyphs with a point")
            << QStringList{"segcode", "--anode", "--format", "hex", "0.A"} << QByteArray() << QString() << 0
            << QStringLiteral("40 88\n");
        QTest::newRow("segdecode")
            << QStringList{"segdecode", "0x3F", "0b10111111", "77H", "0", "0x41"} << QByteArray() << QString() << 0
            << QStringLiteral("0\n0.\nA\nblank\na g\n");
        QTest::newRow("segmap of a table read from standard input")
            << QStringList{"segmap", "--from", "01234567", "--to", "31204567", "--to-anode", "--format", "c"}
            << QByteArray("unsigned char code led[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};\n")
            << QString() << 0
            << QStringLiteral("const unsigned char led[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF1, 0x80, 0x90};\n");
        QTest::newRow("segmap, a wiring that is no permutation")
            << QStringList{"segmap", "--from", "01234567", "--to", "01234568", "1"} << QByteArray() << QString() << 2
            << QString();
        QTest::newRow("segcode, an unknown glyph") << QStringList{"segcode", "X"} << QByteArray() << QString() << 2
                                                   << QString();
        QTest::newRow("segdecode, a byte over 255") << QStringList{"segdecode", "256"} << QByteArray() << QString()
                                                    << 2 << QString();
        QTest::newRow("segcode, an unknown format") << QStringList{"segcode", "--format", "pascal"} << QByteArray()
                                                    << QString() << 2 << QString();
    }

    void subcommands()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, display);
        QFETCH(int, status);
        QFETCH(QString, out);

        const Result result = run(args, input, display);
        QCOMPARE(result.status, status);
        QCOMPARE(result.out, out);
        if (status == 0) {
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        } else {
            QVERIFY2(result.err.startsWith(QStringLiteral(TOOLBOX_PROGRAM_NAME " ") + args.constFirst() + QStringLiteral(": ")),
                     qPrintable(result.err));
            QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
        }
    }

    // A write that fails ends the program with status 1 and one line that
    // says so: a full disk, a closed standard output, a closed pipe when
    // SIGPIPE is ignored.
    void failedWrites_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        const QStringList segcode{"segcode", "--format", "verilog", "0123456789AbCdEF"};
        QTest::newRow("segcode into /dev/full") << "full" << segcode << "No space left on device";
        QTest::newRow("segdecode into /dev/full") << "full" << QStringList{"segdecode", "0x3F"} << "No space left on device";
        QTest::newRow("--help into /dev/full") << "full" << QStringList{"--help"} << "No space left on device";
        QTest::newRow("--version into /dev/full") << "full" << QStringList{"--version"} << "No space left on device";
        QTest::newRow("segcode -h into /dev/full") << "full" << QStringList{"segcode", "-h"} << "No space left on device";
        QTest::newRow("segcode, standard output closed") << "closed" << segcode << "";
        QTest::newRow("--version, standard output closed") << "closed" << QStringList{"--version"} << "";
        QTest::newRow("segcode into a closed pipe, SIGPIPE ignored") << "pipe" << segcode << "Broken pipe";
    }
    void failedWrites()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        inLocale(env, QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        const QString program = QStringLiteral(TOOLBOX_PROGRAM);
        if (how == QLatin1String("full")) {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start(program, args);
        } else if (how == QLatin1String("closed")) {
            process.start(QStringLiteral("/bin/sh"), QStringList{"-c", "exec \"$0\" \"$@\" >&-", program} + args);
        } else {
            // The pipe's reading end is closed before the program starts.
            const char *script = "import os, signal, sys\n"
                                 "r, w = os.pipe(); os.close(r); os.dup2(w, 1)\n"
                                 "signal.signal(signal.SIGPIPE, signal.SIG_IGN)\n"
                                 "os.execv(sys.argv[1], sys.argv[1:])\n";
            process.start(QStringLiteral("/usr/bin/python3"), QStringList{"-c", QString::fromLatin1(script), program} + args);
        }
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(err.contains(QLatin1String("cannot write to standard output")), qPrintable(err));
        QVERIFY2(err.contains(reason), qPrintable(err));
        QCOMPARE(err.count(u'\n'), 1);
    }

    // --help lists the subcommands too.
    void helpListsTheSubcommands()
    {
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        for (const char *command : {"segcode", "segdecode", "segmap", "timer", "baud", "delay", "glyph", "image", "crc", "sum"})
            QVERIFY2(result.out.contains(QLatin1String(command)), command);
    }

    // Qt's options are listed by --help-all only, so --help stays short.
    void helpLeavesQtOptionsOut()
    {
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        QVERIFY(!result.out.contains(QStringLiteral("--platform")));
        QVERIFY(!result.out.contains(QStringLiteral("<executable_name>")));
    }

    static QString manPage()
    {
        QFile page(QStringLiteral(TOOLBOX_MAN_PAGE));
        if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QString man = QString::fromUtf8(page.readAll());
        man.replace(QLatin1String("\\-"), QLatin1String("-"));
        return man;
    }

    // Every option that --help offers is documented in the manual page:
    // the program's own, and those of each subcommand that --help lists.
    void manPageDocumentsEveryOption_data()
    {
        QTest::addColumn<QString>("subcommand");
        QTest::newRow("the program") << QString();
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        const qsizetype list = result.out.indexOf(QLatin1String("\nSubcommands"));
        QVERIFY(list >= 0);
        static const QRegularExpression name(QStringLiteral("^  ([a-z][a-z0-9-]*)  "), QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch &m : name.globalMatch(result.out.mid(list)))
            QTest::newRow(qPrintable(m.captured(1))) << m.captured(1);
    }

    void manPageDocumentsEveryOption()
    {
        QFETCH(QString, subcommand);
        const QString man = manPage();
        QVERIFY(!man.isEmpty());

        const Result result = run(subcommand.isEmpty() ? QStringList{QStringLiteral("--help")}
                                                       : QStringList{subcommand, QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        // The program's options lead their lines; a subcommand's help packs
        // several on a line and names others in its usage lines.
        static const QRegularExpression programOption(QStringLiteral("^\\s+(?:-\\w, )?(--[\\w-]+)"),
                                                      QRegularExpression::MultilineOption);
        static const QRegularExpression subcommandOption(QStringLiteral("(?<![\\w-])(--[a-z][a-z0-9-]*)"));
        const QRegularExpression &option = subcommand.isEmpty() ? programOption : subcommandOption;
        int found = 0;
        for (const QRegularExpressionMatch &m : option.globalMatch(result.out)) {
            ++found;
            // Whole: --time is not documented by --timer.
            const QRegularExpression documented(QRegularExpression::escape(m.captured(1)) + QStringLiteral("(?![\\w-])"));
            QVERIFY2(man.contains(documented), qPrintable(m.captured(1)));
        }
        QVERIFY(found >= 1);
        if (subcommand.isEmpty())
            return;
        QVERIFY2(man.contains(QLatin1String(".B tovu-toolbox ") + subcommand), "the synopsis names it");

        // The Chinese help offers the same options, so the page covers it too.
        const auto options = [](const QString &help) {
            QStringList names;
            for (const QRegularExpressionMatch &m : subcommandOption.globalMatch(help))
                names << m.captured(1);
            names.sort();
            names.removeDuplicates();
            return names;
        };
        const Result chinese = run({subcommand, QStringLiteral("--help")}, {}, {}, QStringLiteral("zh_CN.UTF-8"));
        QCOMPARE(chinese.status, 0);
        QVERIFY2(chinese.out != result.out, "the help follows the locale");
        QCOMPARE(options(chinese.out), options(result.out));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
