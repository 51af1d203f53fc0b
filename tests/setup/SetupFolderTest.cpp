// Setup.exe run as its user runs it: a copy of the program in a folder of its own with the shipped
// main program "sfile1.cfg", driven from inside by the preloaded setup driver, which reports what
// the user saw. Checks what the folder holds afterwards and whether the program ended by itself.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Files = QMap<QString, QByteArray>;

// What a folder holds: each file's content, its permissions in front.
Files FolderContents(const QString& folder) {
    Files files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        QFile file(entry.filePath());
        QByteArray content = QByteArray::number(int(entry.permissions()), 16) + ':';
        if (entry.isDir() || !file.open(QIODevice::ReadOnly)) {
            content += "<not a readable file>";
        } else {
            content += file.readAll();
        }
        files.insert(entry.fileName(), content);
    }
    return files;
}

const QByteArray MainProgram = QByteArray::fromHex("7f454c4602010100") + "shipped main program";
const QByteArray OlderMainProgram("main program put there before");

enum class Component { Recording, Absent, WithoutEntry };

// A folder as shipped: Setup.exe, the driver, the component and the given files.
class ShipFolder {
  public:
    explicit ShipFolder(const Files& files, Component component = Component::Recording) {
        QVERIFY(dir.isValid());
        QVERIFY(QFile::copy(SETUP_EXE, path("Setup.exe")));
        QVERIFY(QFile::copy(SETUP_DRIVER, path("setup_driver.so")));
        if (component != Component::Absent) {
            QVERIFY(QFile::copy(
                component == Component::Recording ? RECORDING_COMPONENT : COMPONENT_WITHOUT_ENTRY,
                path("RICHTX32.OCX")));
        }
        for (auto file = files.begin(); file != files.end(); ++file) {
            QFile out(path(file.key()));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(file.value()), file.value().size());
            out.close();
            QVERIFY(out.setPermissions(out.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                                       QFile::ExeOther));
        }
    }

    ~ShipFolder() { chmod(QFile::encodeName(dir.path()).constData(), 0700); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

struct Run {
    QStringList lines;  // what the driver and the component reported
    bool ended;         // with success, before the run was given up as hung
};

// Runs the folder's Setup.exe with the driver doing the action; as an unprivileged user when
// asked to (as root the tests run that way, since root may write any folder).
Run RunSetup(const ShipFolder& folder, const QString& action, bool unprivileged = false) {
    QProcess setup;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LD_PRELOAD", folder.path("setup_driver.so"));
    environment.insert("SETUP_DRIVER_ACTION", action);
    setup.setProcessEnvironment(environment);
    setup.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (unprivileged && geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr) {
            return Run{{"cannot run as an unprivileged user"}, false};
        }
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        setup.setChildProcessModifier([uid, gid] {
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
                _exit(77);
            }
        });
    }
    setup.start(folder.path("Setup.exe"), {});
    // A program that waits for its user longer than this has hung.
    const bool finished = setup.waitForFinished(60000);
    if (!finished) {
        setup.kill();
        setup.waitForFinished();
    }
    if (finished && setup.exitCode() == 77) {
        return Run{{"cannot run as an unprivileged user"}, false};
    }
    return Run{QString::fromUtf8(setup.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
               finished && setup.exitStatus() == QProcess::NormalExit && setup.exitCode() == 0};
}

const QStringList MessageBoxShown{
    "message box title: Setup",
    "message box text: Setup is complete",
    "message box icon: none",
    "message box buttons: OK",
};

}  // namespace

class SetupFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void setupPutsMainProgramInPlace_data() {
        QTest::addColumn<Component>("component");
        QTest::newRow("component registered") << Component::Recording;
        QTest::newRow("no component") << Component::Absent;
        QTest::newRow("component without entry") << Component::WithoutEntry;
    }

    void setupPutsMainProgramInPlace() {
        QFETCH(Component, component);
        ShipFolder folder({{"sfile1.cfg", MainProgram}}, component);
        if (QTest::currentTestFailed()) {
            return;
        }
        Files expected = FolderContents(folder.dir.path());
        expected.insert("Quorvane.exe", expected.take("sfile1.cfg"));

        const Run run = RunSetup(folder, "setup");

        QStringList expectedLines{"Form1 shown"};
        if (component == Component::Recording) {
            expectedLines.prepend("DllRegisterServer called");
        }
        QCOMPARE(run.lines, expectedLines + MessageBoxShown);
        // The driver closes no window after a message box: the program ended by itself.
        QVERIFY(run.ended);
        QCOMPARE(FolderContents(folder.dir.path()), expected);
    }

    void refusedSetupChangesNothing_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<bool>("folderReadOnly");
        QTest::newRow("second run") << Files{{"Quorvane.exe", MainProgram}} << false;
        QTest::newRow("Quorvane.exe already there")
            << Files{{"sfile1.cfg", MainProgram}, {"Quorvane.exe", OlderMainProgram}} << false;
        QTest::newRow("folder the program may not write")
            << Files{{"sfile1.cfg", MainProgram}} << true;
    }

    void refusedSetupChangesNothing() {
        QFETCH(Files, files);
        QFETCH(bool, folderReadOnly);
        ShipFolder folder(files);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (folderReadOnly) {
            QCOMPARE(chmod(QFile::encodeName(folder.dir.path()).constData(), 0555), 0);
        }
        const Files before = FolderContents(folder.dir.path());

        const Run run = RunSetup(folder, "setup", folderReadOnly);

        if (run.lines == QStringList{"cannot run as an unprivileged user"}) {
            QSKIP("this machine lets root run nothing as an unprivileged user");
        }
        // Two clicks on "Setup", each silent, with the window staying open alone.
        const QStringList silentClick{"no message box", "visible windows: Form1"};
        const QStringList started{"DllRegisterServer called", "Form1 shown"};
        QCOMPARE(run.lines, started + silentClick + silentClick);
        QVERIFY(run.ended);  // once the driver closed the window
        QCOMPARE(FolderContents(folder.dir.path()), before);
    }

    void closingTheWindowChangesNothing() {
        ShipFolder folder({{"sfile1.cfg", MainProgram}});
        if (QTest::currentTestFailed()) {
            return;
        }
        const Files before = FolderContents(folder.dir.path());

        const Run run = RunSetup(folder, "close");

        QCOMPARE(run.lines, (QStringList{"DllRegisterServer called", "Form1 shown"}));
        QVERIFY(run.ended);
        QCOMPARE(FolderContents(folder.dir.path()), before);
    }
};

QTEST_GUILESS_MAIN(SetupFolderTest)
#include "SetupFolderTest.moc"
