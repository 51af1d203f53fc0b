// Both programs read no command line: run with the toolkit's own options, they start as without
// them, while the environment still chooses the platform. Each program runs in a process of its
// own with a preloaded probe that reports what the toolkit took.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void toolkitOptionsAreIgnored_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("Quorvane") << QUORVANE;
        QTest::newRow("Setup.exe") << SETUP_EXE;
    }
    void toolkitOptionsAreIgnored() {
        QFETCH(QString, program);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString styleSheet = folder.filePath("red.qss");
        QFile file(styleSheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("* { background: red; }");
        file.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("LD_PRELOAD", COMMAND_LINE_PROBE);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {"-reverse", "-stylesheet", styleSheet, "-platform", "minimal"});
        const bool finished = child.waitForFinished(60000);
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY(finished);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QStringList expected{
            "platform: offscreen",
            "layout: left to right",
            "style sheet: ",
            "arguments: " + program,
        };
        QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()), expected.join('\n') + '\n');
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"
