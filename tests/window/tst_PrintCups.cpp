// "Print" through a real CUPS queue: a print server of the test's own, with a cups-pdf queue as
// its default printer, receives the report; its PDF is counted and rendered. cups-pdf draws the
// job anew and loses its text, so the text itself is checked through the PDF-file printer.
#include <unistd.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "PdfReader.h"
#include "PrintDoubles.h"
#include "WindowTestSupport.h"

namespace {

const QString Cupsd = "/usr/sbin/cupsd";
const QString Backend = "/usr/lib/cups/backend/cups-pdf";
const QString Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const QString Queue = "QuorvanePDF";
// Where cups-pdf puts the jobs of root (its configuration: ${HOME}/PDF).
const QString Arrivals = "/root/PDF";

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

QSet<QString> PdfFiles(const QString& folder) {
    QSet<QString> files;
    for (QDirIterator it(folder, {"*.pdf"}, QDir::Files); it.hasNext();) {
        files << it.next();
    }
    return files;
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

}  // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportReachesTheDefaultQueue();
    void failedReportNeverReachesTheQueue();

  private:
    QString Root(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QProcess cupsd_;
    QSet<QString> arrived_;
};

void PrintCupsTest::initTestCase() {
    if (geteuid() != 0) {
        QSKIP("the cups-pdf backend runs only under a print server started as root");
    }
    for (const QString& file : {Cupsd, Backend, Ppd}) {
        if (!QFile::exists(file)) {
            QSKIP(qPrintable(file + " is missing: install cups and printer-driver-cups-pdf"));
        }
    }
    QVERIFY(dir_.isValid());
    for (const char* folder : {"spool", "cache", "state", "log", "ppd"}) {
        QVERIFY(QDir(dir_.path()).mkpath(folder));
    }
    const QString socket = Root("cups.sock");
    QFile server(Root("cupsd.conf"));
    QVERIFY(server.open(QIODevice::WriteOnly));
    server.write(("Listen " + socket +
                  "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                     .toLocal8Bit());
    server.close();
    QFile files(Root("cups-files.conf"));
    QVERIFY(files.open(QIODevice::WriteOnly));
    files.write(QString("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool\n"
                        "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                        "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n")
                    .arg(dir_.path())
                    .toLocal8Bit());
    files.close();

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(Cupsd, {"-f", "-c", server.fileName(), "-s", files.fileName()});
    if (!cupsd_.waitForStarted()) {
        QSKIP("cupsd does not start");
    }
    // Everything here, and the program's printer object, talk to this server alone.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    // lpstat -r succeeds either way; only its answer tells whether the server listens yet.
    const auto listening = [] {
        QString answer;
        return Run("lpstat", {"-r"}, &answer) && answer.trimmed() == "scheduler is running";
    };
    QElapsedTimer waited;
    waited.start();
    while (!listening() && waited.elapsed() < 20000) {
        if (cupsd_.state() == QProcess::NotRunning) {
            QSKIP(qPrintable("cupsd cannot run here: " + QString::fromLocal8Bit(cupsd_.readAll())));
        }
        QTest::qWait(100);
    }
    QString output;
    QVERIFY2(Run("lpadmin", {"-p", Queue, "-v", "cups-pdf:/", "-P", Ppd, "-E"}, &output),
             qPrintable(output));
    QVERIFY2(Run("lpadmin", {"-d", Queue}, &output), qPrintable(output));
    arrived_ = PdfFiles(Arrivals);
}

void PrintCupsTest::cleanupTestCase() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished();
        }
    }
    // The reports this test made, and only those.
    for (const QString& file : PdfFiles(Arrivals) - arrived_) {
        QFile::remove(file);
    }
}

void PrintCupsTest::reportReachesTheDefaultQueue() {
    auto log = std::make_shared<QStringList>();
    frmMainServices services = OrdinaryDay();  // with the program's own printer object
    services.SendMessageA = RecordingSendMessage(log);
    auto w = StartedWindow(std::move(services));
    QString history;
    for (int i = 1; i <= 40; ++i) {
        history += QString("%1*3\r\n=\r\n%2\r\n****************\r\n").arg(i).arg(3 * i);
    }
    Find<RichTextBox>(*w, "list1")->SetText(history);
    Click(*w, "Command1");
    QVERIFY(Input(*w)->hasFocus());
    const int pages = static_cast<int>(log->filter("render").size());
    QVERIFY2(pages >= 2, qPrintable(log->join(", ")));

    QSet<QString> arrived;
    QElapsedTimer waited;
    waited.start();
    QString queued = "?";
    while ((arrived.isEmpty() || !queued.isEmpty()) && waited.elapsed() < 60000) {
        QTest::qWait(200);
        arrived = PdfFiles(Arrivals) - arrived_;
        Run("lpstat", {"-o", Queue}, &queued);
        queued = queued.trimmed();
    }
    QCOMPARE(arrived.size(), 1);
    const QString report = *arrived.begin();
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
    const auto jobs = [] {
        QString listed;
        Run("lpstat", {"-W", "all", "-o", Queue}, &listed);
        return listed.split(u'\n', Qt::SkipEmptyParts).size();
    };
    const qsizetype before = jobs();
    auto log = std::make_shared<QStringList>();
    frmMainServices services = OrdinaryDay();
    // The system's default printer, failing when the second page is begun.
    services.Printer = std::make_shared<RecordingPrinter>(log, QString(), PrinterFault{"NewPage"});
    auto w = StartedWindow(std::move(services));
    Find<RichTextBox>(*w, "list1")->SetText(QString("1+1\r\n=\r\n2\r\n").repeated(100));
    Click(*w, "Command1");
    QCOMPARE(log->last(), QString("KillDoc"));
    QVERIFY(Input(*w)->hasFocus());
    QCOMPARE(jobs(), before);
}

QTEST_MAIN(PrintCupsTest)
#include "tst_PrintCups.moc"
