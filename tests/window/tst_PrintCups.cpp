// "Print" through a real CUPS queue: a print server of the test's own, with a cups-pdf queue as
// its default printer, receives the report; each report is found by its job's title in that
// server's records, and its PDF is counted and rendered. cups-pdf draws the job anew and loses
// its text, so the text itself is checked through the PDF-file printer.
//
// Runs only as root (cups-pdf works only under a print server started as root); skips otherwise.
// Everything it uses is its own, so it passes beside the system's own print server: the server
// listens on a socket in the test's temporary folder and on no network port, and keeps its
// configuration, spool, state and logs there; the client side (libcups, lpoptions, the program's
// printer object) reads its settings from there too. cups-pdf reads the queue's configuration
// from /etc/cups/cups-pdf-QUEUE.conf, which the test adds for its uniquely named queue, pointing
// into its folder; it stops only the server it started.
//
// Nothing of it stays, however it ends: the server gets a signal when the test ends, and a
// watchdog that neither Ctrl+C nor CTest's killing reaches removes the folder and then the
// configuration once the test and the server are gone. What a run that was killed left (one of an
// older version, or one whose watchdog was killed too) is removed at the start.
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "PdfReader.h"
#include "PrintDoubles.h"
#include "Watchdog.h"
#include "WindowTestSupport.h"

namespace {

const QString Cupsd = "/usr/sbin/cupsd";
const QString Backend = "/usr/lib/cups/backend/cups-pdf";
const QString Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// Where cups-pdf looks for the configuration of the queue whose device is cups-pdf:/QUEUE.
const QString CupsFolder = "/etc/cups";
const QString CupsPdfConfiguration = CupsFolder + "/cups-pdf-%1.conf";
// The test's folder, which also names its queue.
const QString FolderPrefix = "QuorvaneCups-";
const QString FolderName = FolderPrefix + "XXXXXX";
const QString SocketName = "cups.sock";
const QString TestProgram = "tst_PrintCups";
const QString ReportTitle = "Quorvane";

bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(30000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output != nullptr) {
        *output = QString::fromLocal8Bit(process.readAll());
    }
    return ok;
}

bool Write(const QString& path, const QString& text, QIODevice::OpenMode mode = {}) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | mode) && file.write(text.toLocal8Bit()) == text.size();
}

// A socket's path holds at most sizeof(sun_path) - 1 bytes: a temporary folder too deep for it
// gives way to /tmp.
QString FolderTemplate() {
    const QString deep = QDir::tempPath() + "/" + FolderName;
    const qsizetype socket = QFile::encodeName(deep + "/" + SocketName).size();
    return socket < qsizetype(sizeof(sockaddr_un::sun_path)) ? deep : "/tmp/" + FolderName;
}

// The test's folder that a cups-pdf configuration of the test's naming points into, if any.
QString FolderOf(const QFileInfo& configuration) {
    QFile file(configuration.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString queue = configuration.completeBaseName().section(u'-', 2);
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Out /")) {
            const QString folder = QFileInfo(QFile::decodeName(line.mid(4))).path();
            return QFileInfo(folder).fileName() == queue ? folder : QString();
        }
    }
    return {};
}

// Removes what killed runs left: a configuration of the test's naming whose folder no living
// process names (the watchdog and the server of a running test name it), or only a server that
// outlived its test, goes with the folder, once that server has ended.
void RemoveLeftovers() {
    const QString pattern = QFileInfo(CupsPdfConfiguration.arg(FolderPrefix + "*")).fileName();
    for (const QFileInfo& configuration : QDir(CupsFolder).entryInfoList({pattern}, QDir::Files)) {
        const QString folder = FolderOf(configuration);
        if (folder.isEmpty()) {
            continue;
        }
        const QList<NamingProcess> naming = ProcessesNaming(folder);
        if (!std::all_of(naming.begin(), naming.end(), [](const NamingProcess& process) {
                return process.program == Cupsd && process.parentName != TestProgram;
            })) {
            continue;
        }
        for (const NamingProcess& process : naming) {
            kill(process.pid, SIGTERM);
        }
        QElapsedTimer waited;
        waited.start();
        while (!ProcessesNaming(folder).isEmpty() && waited.elapsed() < 10000) {
            QTest::qWait(100);
        }
        QDir(folder).removeRecursively();
        QFile::remove(configuration.filePath());
    }
}

// A job as the print server keeps it.
struct Job {
    int id = 0;
    QString title;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    int copies = 1;
    QString media;
    QString sides;
};

// Every job of queue that the server of CUPS_SERVER knows, in the order of their numbers.
QList<Job> Jobs(const QString& queue) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    // The job's owner sees its title.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    const char* const wanted[] = {"job-id", "job-name", "job-state", "copies", "media", "sides"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(wanted), nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QList<Job> jobs;
    bool nextJob = true;  // each job's attributes form a group of their own
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        if (ippGetName(attribute) == nullptr || ippGetGroupTag(attribute) != IPP_TAG_JOB) {
            nextJob = true;
            continue;
        }
        if (nextJob) {
            jobs.append(Job{});
            nextJob = false;
        }
        const QByteArray name = ippGetName(attribute);
        if (name == "job-id") {
            jobs.last().id = ippGetInteger(attribute, 0);
        } else if (name == "job-name") {
            jobs.last().title = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        } else if (name == "job-state") {
            jobs.last().state = static_cast<ipp_jstate_t>(ippGetInteger(attribute, 0));
        } else if (name == "copies") {
            jobs.last().copies = ippGetInteger(attribute, 0);
        } else if (name == "media") {  // one value for each of size, type and source
            QStringList values;
            for (int i = 0; i < ippGetCount(attribute); ++i) {
                values << QString::fromUtf8(ippGetString(attribute, i, nullptr));
            }
            jobs.last().media = values.join(u',');
        } else if (name == "sides") {
            jobs.last().sides = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        }
    }
    ippDelete(response);
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return jobs;
}

// The darkened part of a rendered page, in its pixels.
QRect Ink(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

QString History(int entries) {
    QString history;
    for (int i = 1; i <= entries; ++i) {
        history += QString("%1*3\r\n=\r\n%2\r\n****************\r\n").arg(i).arg(3 * i);
    }
    return history;
}

// A set of options saved for the queue under a name (lpoptions -p QUEUE/NAME) and made the
// user's default printer, for as long as it lives.
class SavedInstance {
  public:
    SavedInstance(const QString& queue, const QStringList& options) : name_(queue + "/saved") {
        QStringList arguments{"-p", name_};
        for (const QString& option : options) {
            arguments << "-o" << option;
        }
        saved_ = Run("lpoptions", arguments, &output_) && Run("lpoptions", {"-d", name_}, &output_);
    }
    SavedInstance(const SavedInstance&) = delete;
    SavedInstance& operator=(const SavedInstance&) = delete;
    ~SavedInstance() { Run("lpoptions", {"-x", name_}); }

    bool Saved() const { return saved_; }
    const QString& Output() const { return output_; }

  private:
    QString name_;
    QString output_;
    bool saved_ = false;
};

}  // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT

  public:
    ~PrintCupsTest() override { StopServer(); }

  private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void reportReachesTheDefaultQueue();
    void failedReportNeverReachesTheQueue();
    void savedInstanceKeepsItsOptions_data();
    void savedInstanceKeepsItsOptions();
    void reportAfterTheHiddenPathTakesThePrintersSides();
    void endedRunLeavesNothing_data();
    void endedRunLeavesNothing();

  private:
    QString Root(const QString& name) const { return dir_->filePath(name); }
    QString Output() const { return Root("out"); }
    // A window printing to the default printer, logging its rendering calls into log.
    std::unique_ptr<frmMain> Window(const std::shared_ptr<QStringList>& log) const;
    // Waits until count jobs after the job numbered after have ended, and returns them.
    QList<Job> AwaitJobs(int after, int count) const;
    int LastJobId() const;
    // The PDF that cups-pdf made of job: the one file in the output folder with the job's title.
    QString PdfOf(const Job& job) const;
    void StopServer();

    // Declared before the folder, so that the folder goes first on the way out.
    std::optional<Watchdog> watchdog_;
    std::optional<QTemporaryDir> dir_;
    QString queue_;
    QString addedConfiguration_;  // the file outside dir_ that the test added
    QProcess cupsd_;
};

void PrintCupsTest::initTestCase() {
    if (geteuid() != 0) {
        QSKIP("the cups-pdf backend runs only under a print server started as root");
    }
    for (const QString& file : {Cupsd, Backend, Ppd}) {
        QVERIFY2(QFile::exists(file),
                 qPrintable(file + " is missing: install cups and printer-driver-cups-pdf"));
    }
    RemoveLeftovers();
    // The watchdog starts as soon as the folder is made, before anything goes into it or into the
    // system's folder.
    dir_.emplace(FolderTemplate());
    QVERIFY(dir_->isValid());
    queue_ = QFileInfo(dir_->path()).fileName();  // as unique as the folder
    const QString configuration = CupsPdfConfiguration.arg(queue_);
    watchdog_.emplace(QStringList{dir_->path(), configuration});
    QVERIFY(watchdog_->Started());
    for (const char* folder :
         {"spool", "cache", "state", "log", "ppd", "ssl", "out", "cups-pdf", "home", "tmp"}) {
        QVERIFY(QDir(dir_->path()).mkpath(folder));
    }

    // Everything here, lpoptions and the program's printer object talk to this server alone and
    // keep their settings in the test's folder.
    const QString socket = Root(SocketName);
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(dir_->path()));
    qputenv("HOME", QFile::encodeName(Root("home")));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // The program spools its jobs in the temporary folder: this one goes with the test's.
    qputenv("TMPDIR", QFile::encodeName(Root("tmp")));

    QVERIFY(Write(Root("cupsd.conf"),
                  "Listen " + socket +
                      "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"));
    QVERIFY(Write(Root("cups-files.conf"),
                  QString("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool\n"
                          "CacheDir %1/cache\nStateDir %1/state\nPrintcap %1/state/printcap\n"
                          "ServerKeychain %1/ssl\nCreateSelfSignedCerts no\n"
                          "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                          "PageLog %1/log/page_log\n")
                      .arg(dir_->path())));
    // cups-pdf reads this file in place of its main configuration: every folder it writes to is
    // the test's own.
    QVERIFY2(Write(configuration,
                   QString("Out %1/out\nAnonDirName %1/out\nSpool %1/cups-pdf\nLog %1/log\n"
                           "GSTmp %1/spool\nGrp lp\nLabel 1\n")
                       .arg(dir_->path()),
                   QIODevice::NewOnly),
             qPrintable(configuration));
    addedConfiguration_ = configuration;

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    const pid_t test = getpid();
    const int holder = watchdog_->Holder();
    cupsd_.setChildProcessModifier([test, holder] {
        // The server gets SIGTERM, and stops, when the test ends however it ends; until it has
        // ended it holds the watchdog back.
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != test ||
            fcntl(holder, F_SETFD, 0) != 0) {
            _exit(1);
        }
    });
    cupsd_.start(Cupsd, {"-f", "-c", Root("cupsd.conf"), "-s", Root("cups-files.conf")});
    QVERIFY2(cupsd_.waitForStarted(), qPrintable(cupsd_.errorString()));
    // lpstat -r succeeds either way; only its answer tells whether the server listens yet.
    const auto listening = [] {
        QString answer;
        return Run("lpstat", {"-r"}, &answer) && answer.trimmed() == "scheduler is running";
    };
    QElapsedTimer waited;
    waited.start();
    while (!listening()) {
        QVERIFY2(cupsd_.state() != QProcess::NotRunning,
                 qPrintable("cupsd ended: " + QString::fromLocal8Bit(cupsd_.readAll())));
        QVERIFY2(waited.elapsed() < 20000, "cupsd does not listen");
        QTest::qWait(100);
    }
    QString output;
    QVERIFY2(Run("lpadmin", {"-p", queue_, "-v", "cups-pdf:/" + queue_, "-P", Ppd, "-E"}, &output),
             qPrintable(output));
    QVERIFY2(Run("lpadmin", {"-d", queue_}, &output), qPrintable(output));
}

void PrintCupsTest::init() {
    // Each test function finds its own reports alone in the output folder.
    for (QDirIterator it(Output(), QDir::Files); it.hasNext();) {
        QFile::remove(it.next());
    }
}

void PrintCupsTest::cleanupTestCase() {
    StopServer();
}

void PrintCupsTest::StopServer() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished();
        }
    }
    if (!addedConfiguration_.isEmpty()) {
        QFile::remove(addedConfiguration_);
        addedConfiguration_.clear();
    }
}

std::unique_ptr<frmMain> PrintCupsTest::Window(const std::shared_ptr<QStringList>& log) const {
    frmMainServices services = OrdinaryDay();  // with the program's own printer object
    services.SendMessageA = RecordingSendMessage(log);
    return StartedWindow(std::move(services));
}

QList<Job> PrintCupsTest::AwaitJobs(int after, int count) const {
    QList<Job> jobs;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        jobs = Jobs(queue_);
        jobs.removeIf([after](const Job& job) { return job.id <= after; });
        if (jobs.size() >= count && std::all_of(jobs.begin(), jobs.end(), [](const Job& job) {
                return job.state >= IPP_JSTATE_CANCELED;
            })) {
            break;
        }
        QTest::qWait(200);
    }
    return jobs;
}

int PrintCupsTest::LastJobId() const {
    const QList<Job> jobs = Jobs(queue_);
    return jobs.isEmpty() ? 0 : jobs.last().id;
}

QString PrintCupsTest::PdfOf(const Job& job) const {
    QStringList found;
    for (QDirIterator it(Output(), {"*.pdf"}, QDir::Files); it.hasNext();) {
        const QString file = it.next();
        // cups-pdf keeps the parentheses of the PostScript string in the document's title.
        if (PdfTitle(file) == "(" + job.title + ")") {
            found << file;
        }
    }
    return found.size() == 1 ? found.first() : QString();
}

void PrintCupsTest::reportReachesTheDefaultQueue() {
    auto log = std::make_shared<QStringList>();
    auto w = Window(log);
    const int last = LastJobId();
    Find<RichTextBox>(*w, "list1")->SetText(History(40));
    Click(*w, "Command1");
    QVERIFY(Input(*w)->hasFocus());
    const int pages = static_cast<int>(log->filter("render").size());
    QVERIFY2(pages >= 2, qPrintable(log->join(", ")));

    const QList<Job> jobs = AwaitJobs(last, 1);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].state, IPP_JSTATE_COMPLETED);
    QCOMPARE(jobs[0].title, ReportTitle);
    QCOMPARE(jobs[0].copies, 1);
    const QString report = PdfOf(jobs[0]);
    QVERIFY(!report.isEmpty());
    QCOMPARE(PdfPageCount(report), pages);

    // The first page: ink inside the sheet, from the title lines down to the history's bottom
    // margin (1000 twips: 50 points), and more below the title than the title itself.
    QVERIFY(Run("pdftoppm",
                {"-r", "72", "-png", "-f", "1", "-l", "1", "-singlefile", report, Root("page")}));
    const QImage page(Root("page.png"));
    QVERIFY(!page.isNull());
    const QRect ink = Ink(page);
    QVERIFY(ink.isValid());
    QVERIFY2(ink.left() > 0 && ink.top() > 0,
             qPrintable(QString("%1,%2").arg(ink.left()).arg(ink.top())));
    QVERIFY(ink.bottom() <= page.height() - 50);
    QVERIFY(ink.right() <= page.width() - 50);
    QVERIFY(ink.height() > page.height() / 2);  // a full page of history
}

void PrintCupsTest::failedReportNeverReachesTheQueue() {
    const qsizetype before = Jobs(queue_).size();
    auto log = std::make_shared<QStringList>();
    frmMainServices services = OrdinaryDay();
    // The system's default printer, failing when the second page is begun.
    services.Printer = std::make_shared<RecordingPrinter>(log, QString(), PrinterFault{"NewPage"});
    auto w = StartedWindow(std::move(services));
    Find<RichTextBox>(*w, "list1")->SetText(QString("1+1\r\n=\r\n2\r\n").repeated(100));
    Click(*w, "Command1");
    QCOMPARE(log->last(), QString("KillDoc"));
    QVERIFY(Input(*w)->hasFocus());
    QCOMPARE(Jobs(queue_).size(), before);
}

void PrintCupsTest::savedInstanceKeepsItsOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QSizeF>("sheet");  // points
    QTest::newRow("copies and a size")
        << QStringList{"copies=2", "media=A5"} << 2 << "A5" << QSizeF(419.5, 595.3);
    QTest::newRow("size, type and source") << QStringList{"media=A4,Transparency,Tray2"} << 1
                                           << "A4,Transparency,Tray2" << QSizeF(595.3, 841.9);
    QTest::newRow("a size in PPD terms, type and source")
        << QStringList{"media=Letter,Plain,Tray1"} << 1 << "Letter,Plain,Tray1" << QSizeF(612, 792);
}

void PrintCupsTest::savedInstanceKeepsItsOptions() {
    QFETCH(QStringList, options);
    QFETCH(int, copies);
    QFETCH(QString, media);
    QFETCH(QSizeF, sheet);
    const SavedInstance saved(queue_, options);
    QVERIFY2(saved.Saved(), qPrintable(saved.Output()));
    auto log = std::make_shared<QStringList>();
    auto w = Window(log);
    const int last = LastJobId();
    Find<RichTextBox>(*w, "list1")->SetText(History(40));
    Click(*w, "Command1");
    const int pages = static_cast<int>(log->filter("render").size());

    const QList<Job> jobs = AwaitJobs(last, 1);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].state, IPP_JSTATE_COMPLETED);
    QCOMPARE(jobs[0].copies, copies);
    QCOMPARE(jobs[0].media, media);
    // The report is laid out on the saved sheet.
    const QString report = PdfOf(jobs[0]);
    QVERIFY(!report.isEmpty());
    const QSizeF laidOut = PdfPageSize(report);
    QVERIFY2(std::abs(laidOut.width() - sheet.width()) < 3 &&
                 std::abs(laidOut.height() - sheet.height()) < 3,
             qPrintable(QString("%1 x %2").arg(laidOut.width()).arg(laidOut.height())));
    QCOMPARE(PdfPageCount(report), pages);
}

void PrintCupsTest::reportAfterTheHiddenPathTakesThePrintersSides() {
    const SavedInstance saved(queue_, {"sides=two-sided-long-edge"});
    QVERIFY2(saved.Saved(), qPrintable(saved.Output()));
    auto log = std::make_shared<QStringList>();
    auto w = Window(log);
    const int last = LastJobId();
    Find<RichTextBox>(*w, "list1")->SetText(History(3));
    Find<QPushButton>(*w, "Command4")->click();  // two jobs: the title lines, then the history
    Click(*w, "Command1");

    const QList<Job> jobs = AwaitJobs(last, 3);
    QCOMPARE(jobs.size(), 3);
    QCOMPARE(jobs[0].sides, QString("one-sided"));  // the hidden path's setting
    QCOMPARE(jobs[2].sides, QString("two-sided-long-edge"));
    QCOMPARE(jobs[2].state, IPP_JSTATE_COMPLETED);
}

void PrintCupsTest::endedRunLeavesNothing_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("toTheServer");  // as well as to the test
    QTest::newRow("a crash") << SIGKILL << false;
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("Ctrl+C: SIGINT to the test and its server") << SIGINT << true;
    QTest::newRow("a CTest timeout: SIGKILL to the test and its server") << SIGKILL << true;
}

// Another run of this test, with its temporary folder inside this one's, is stopped once its
// server listens and then ended by the signal: its server, folder and configuration go.
void PrintCupsTest::endedRunLeavesNothing() {
    QFETCH(int, signal);
    QFETCH(bool, toTheServer);
    const QTemporaryDir runs(Root("run-XXXXXX"));
    QVERIFY(runs.isValid());
    const QString temporary = runs.path();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary);
    run.setProcessEnvironment(environment);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setStandardErrorFile(QProcess::nullDevice());
    run.start(QCoreApplication::applicationFilePath(), {"reportReachesTheDefaultQueue"});
    QVERIFY(run.waitForStarted());
    const pid_t test = pid_t(run.processId());
    const auto folder = [&temporary] {
        const QStringList found = QDir(temporary).entryList({FolderPrefix + "*"}, QDir::Dirs);
        return found.size() == 1 ? temporary + "/" + found.first() : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!folder().isEmpty() && QFile::exists(folder() + "/" + SocketName),
                             20000);
    QCOMPARE(kill(test, SIGSTOP), 0);
    const QString left = folder();
    const QString configuration = CupsPdfConfiguration.arg(QFileInfo(left).fileName());
    QVERIFY(QFile::exists(configuration));
    const QList<NamingProcess> naming = ProcessesNaming(left);
    const auto server = std::find_if(naming.begin(), naming.end(), [test](const auto& process) {
        return process.program == Cupsd && process.parent == test;
    });
    QVERIFY(server != naming.end());
    if (toTheServer) {
        QCOMPARE(kill(server->pid, signal), 0);
    }
    QCOMPARE(kill(test, signal), 0);
    QCOMPARE(kill(test, SIGCONT), 0);
    QVERIFY(run.waitForFinished());

    QTRY_VERIFY_WITH_TIMEOUT(ProcessesNaming(left).isEmpty() && !QFileInfo::exists(left) &&
                                 !QFile::exists(configuration),
                             10000);
}

QTEST_MAIN(PrintCupsTest)
#include "tst_PrintCups.moc"
