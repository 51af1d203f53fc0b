// "Exit" and closing the main window end the program: checked on a window in a child process.
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

// The window runs in a separate program because ending it ends the process, which would take the
// test down too. The child is told the case by its one argument and answers with words on standard
// output.
class ExitTest : public QObject {
    Q_OBJECT

  private slots:
    void ends_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("printed");
        // The rows for Exit expect no "ended"; those for closing the window do.
        QTest::newRow("Exit") << "exit"
                              << "waiting\n";
        QTest::newRow("Exit waiting at the first message point") << "exit-at-first-point"
                                                                 << "waiting\n";
        QTest::newRow("Exit made at the second message point") << "exit-at-second-point"
                                                               << "waiting\n";
        QTest::newRow("closing the window") << "close"
                                            << "waiting\nended\n";
        QTest::newRow("closing the window while = waits") << "close-at-first-point"
                                                          << "waiting\nrecorded\nended\n";
    }
    void ends() {
        QFETCH(QString, mode);
        QFETCH(QString, printed);
        QProcess child;
        child.setProgram(QCoreApplication::applicationDirPath() + "/ExitChild");
        child.setArguments({mode});
        // Keeps the child's warnings visible in the test log and out of the text compared below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForFinished(20000));
        // Comes before the exit code, which means something only after a normal exit.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()), printed);
    }
};

QTEST_GUILESS_MAIN(ExitTest)
#include "tst_Exit.moc"
