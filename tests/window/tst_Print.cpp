// "Print" as the user clicks it: the report that reaches a PDF-file printer, page by page, and
// what the window shows afterwards, also when there is no printer or the printer fails.
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "PdfReader.h"
#include "PrintDoubles.h"
#include "PrintUnits.h"
#include "ReportLayout.h"
#include "WindowTestSupport.h"

namespace {

// Indent and Rule are built from these constants, so the expected lines would silently follow a
// changed layout. The assertion stops the build instead.
static_assert(ReportIndent == 15 && ReportRuleLength == 52, "the title lines' fixed layout");
const QString Indent(ReportIndent, u' ');
const QString Rule = Indent + QString(ReportRuleLength, u'-');
// PDF word boxes are measured in points, while the report's margin is given in twips.
constexpr double MarginPoints = ReportMargin / TwipsPerPoint;

// The entry of the i-th evaluation of a numbered history.
QString Entry(int i) {
    // Entry(1) is "1+1" with the result 2. The number makes the entries differ, so that a lost,
    // repeated or swapped one shows in a comparison.
    return HistoryEntry(QString::number(i) + "+1", QString::number(i + 1));
}

QString Entries(int count) {
    QString history;
    for (int i = 1; i <= count; ++i) {
        history += Entry(i);
    }
    return history;
}

// Blank lines are dropped so that the result can be compared with the text lines read back from a
// PDF page.
QStringList HistoryLines(const QString& history) {
    QStringList lines = history.split("\r\n");
    lines.removeAll(QString());
    return lines;
}

int Count(const QStringList& log, const QString& prefix) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const QString& e) { return e.startsWith(prefix); }));
}

QList<QWidget*> VisibleWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            shown << w;
        }
    }
    return shown;
}

}  // namespace

// The tests put a history into the window, click a print button and then compare two records: the
// log of printer and rendering calls, and the PDF they produced. Faults and false rendering
// answers are passed in through Window().
class PrintTest : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void titleLinesAndDate_data();
    void titleLinesAndDate();
    void historyThatIsPrinted_data();
    void historyThatIsPrinted();
    void onePageHistory();
    void pagesGiveTheWholeHistoryOnce();
    void longEntryArrivesWhole();
    void lastCharacterEndsAPage();
    void renderingThatTakesNothingEndsTheJob_data();
    void renderingThatTakesNothingEndsTheJob();
    void failingPrinterShowsNothing_data();
    void failingPrinterShowsNothing();
    void focusReturnsWithoutMovingTheCaret();
    void evaluationsArePrinted();
    void hiddenPrintPath();
    void reportAfterTheHiddenPathHasTheDefaultFont();
    void pageFull();

  private:
    // A started window whose printer logs into log_ and writes Pdf().
    std::unique_ptr<frmMain> Window(
        std::optional<PrinterFault> fault = {},
        std::function<LRESULT(int, const FORMATRANGE&, LRESULT)> answer = {},
        QDate today = QDate(2026, 12, 26));
    QString Pdf() const { return dir_->filePath("report.pdf"); }
    // Lists the whole folder, so that a partial report under some other name would be noticed too.
    QStringList Files() const { return QDir(dir_->path()).entryList(QDir::Files); }
    QStringList Renders() const { return log_->filter("render"); }

    std::unique_ptr<QTemporaryDir> dir_;
    // Windows made within one test share this log, so a test that prints twice has to clear it or
    // allow for the earlier entries.
    std::shared_ptr<QStringList> log_;
};

// Qt Test calls this before each test function and each data row, so no row sees another's PDF or
// log. Replacing dir_ also deletes the previous folder.
void PrintTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    log_ = std::make_shared<QStringList>();
}

std::unique_ptr<frmMain> PrintTest::Window(
    std::optional<PrinterFault> fault,
    std::function<LRESULT(int, const FORMATRANGE&, LRESULT)> answer, QDate today) {
    // Started on an ordinary day; the report is printed on today.
    frmMainServices services = OrdinaryDay();
    // The window's Today service and this function share one date. Changing it once the window has
    // started moves the day on without touching the services, which have been handed over by then.
    auto clock = std::make_shared<QDate>(services.Today());
    services.Today = [clock] { return *clock; };
    services.Printer = std::make_shared<RecordingPrinter>(log_, Pdf(), std::move(fault));
    services.SendMessageA = RecordingSendMessage(log_, std::move(answer));
    auto window = StartedWindow(std::move(services));
    *clock = today;
    return window;
}

void PrintTest::titleLinesAndDate_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("date");
    // Day and month come without leading zeros: 5 March is 5/3, not 05/03.
    QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << "5/3/2024";
    QTest::newRow("25 December 2024") << QDate(2024, 12, 25) << "25/12/2024";
    QTest::newRow("1 October 2031") << QDate(2031, 10, 1) << "1/10/2031";
}

void PrintTest::titleLinesAndDate() {
    QFETCH(QDate, today);
    QFETCH(QString, date);
    auto w = Window({}, {}, today);
    Find<RichTextBox>(*w, "list1")->SetText(Entry(1));
    Click(*w, "Command1");

    const QStringList expected{"SetFontSize 12",
                               "Print ' '",
                               "Print ' '",
                               "Print '" + Indent + "Quorvane Report " + date + "'",
                               "Print '" + Rule + "'",
                               "Print ' '"};
    QCOMPARE(log_->mid(0, expected.size()), expected);
    // The lines read from the PDF come without the indent and the blank lines, so the title and
    // the rule are the first two. Other tests skip them with mid(2).
    const QStringList page = PdfPageLines(Pdf(), 1);
    QCOMPARE(page.mid(0, 2),
             (QStringList{"Quorvane Report " + date, QString(ReportRuleLength, u'-')}));
}

void PrintTest::historyThatIsPrinted_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<bool>("printed");
    // Only a history of length zero prevents the job. White space counts as content here, unlike
    // in the hidden print path, which trims it first.
    QTest::newRow("empty: no job") << QString() << false;
    QTest::newRow("one space") << QString(" ") << true;
    QTest::newRow("a line break") << QString("\r\n") << true;
}

void PrintTest::historyThatIsPrinted() {
    QFETCH(QString, history);
    QFETCH(bool, printed);
    auto w = Window();
    Find<RichTextBox>(*w, "list1")->SetText(history);
    Click(*w, "Command1");
    QCOMPARE(QFile::exists(Pdf()), printed);
    // Without a job the printer is not called at all, not even to set the font size.
    QCOMPARE(log_->isEmpty(), !printed);
    if (printed) {
        QCOMPARE(PdfPageCount(Pdf()), 1);
        QCOMPARE(log_->last(), QString("free"));
    }
    QVERIFY(Input(*w)->hasFocus());
    QCOMPARE(History(*w), history);
}

void PrintTest::onePageHistory() {
    auto w = Window();
    const QString history = Entries(3);
    Find<RichTextBox>(*w, "list1")->SetText(history);
    Click(*w, "Command1");
    // A log entry reads "render START -> NEXT", where NEXT is the position of the first character
    // not yet printed. One call that ends at the history's size means that everything fitted on
    // one page.
    QCOMPARE(Renders(), QStringList{QString("render 0 -> %1").arg(history.size())});
    QCOMPARE(log_->mid(log_->size() - 3),
             (QStringList{QString("render 0 -> %1").arg(history.size()), "EndDoc", "free"}));
    QCOMPARE(PdfPageCount(Pdf()), 1);
    QCOMPARE(PdfPageLines(Pdf(), 1).mid(2), HistoryLines(history));
}

void PrintTest::pagesGiveTheWholeHistoryOnce() {
    auto w = Window();
    const QString history = Entries(60);
    Find<RichTextBox>(*w, "list1")->SetText(history);
    Click(*w, "Command1");

    const int pages = PdfPageCount(Pdf());
    // Three pages are the least that include one which is neither first nor last.
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(Count(*log_, "render"), pages);
    // The first page needs no NewPage call, hence one fewer than there are pages.
    QCOMPARE(Count(*log_, "NewPage"), pages - 1);
    QStringList printed = PdfPageLines(Pdf(), 1).mid(2);
    for (int page = 2; page <= pages; ++page) {
        printed << PdfPageLines(Pdf(), page);
    }
    QCOMPARE(printed, HistoryLines(history));

    // Each further page begins with its line of one space, and its rendering goes on where the
    // page before stopped.
    QString next = "0";
    // In "render 0 -> 812" field 1 is the start, 0, and field 3 the end, 812, so the next
    // rendering has to start at 812. A gap would lose text and an overlap would print it twice.
    for (qsizetype i = 0; i < log_->size(); ++i) {
        if (log_->at(i) == "NewPage") {
            QCOMPARE(log_->at(i + 1), QString("Print ' '"));
        }
        if (log_->at(i).startsWith("render")) {
            QCOMPARE(log_->at(i).section(' ', 1, 1), next);
            next = log_->at(i).section(' ', 3, 3);
        }
    }
    QCOMPARE(next.toInt(), history.size());

    // Inside the margins, and on the first page below the title lines.
    const QSizeF sheet = PdfPageSize(Pdf());
    for (int page = 1; page <= pages; ++page) {
        const QList<PdfWord> words = PdfPageWords(Pdf(), page);
        const qsizetype titleWords = page == 1 ? 4 : 0;  // "Quorvane", "Report", date, rule
        for (qsizetype i = titleWords; i < words.size(); ++i) {
            const QRectF box = words[i].box;
            // Word boxes may reach half a point over the left, top and bottom margins. The right
            // margin has no such allowance.
            QVERIFY(box.left() >= MarginPoints - 0.5 &&
                    box.right() <= sheet.width() - MarginPoints);
            QVERIFY(box.top() >= MarginPoints - 0.5);
            QVERIFY(box.bottom() <= sheet.height() - MarginPoints + 0.5);
            if (page == 1) {
                QVERIFY(box.top() >= words[titleWords - 1].box.bottom());
            }
        }
    }
    QCOMPARE(History(*w), history);
}

// A pasted sum of 100,000 terms, one line of 700 kB, is printed whole and in order on its pages.
void PrintTest::longEntryArrivesWhole() {
    auto w = Window();
    // The text is set directly and the sum is not evaluated, so the result 5.00 is just text to be
    // printed.
    const QString entry = HistoryEntry(LongSum(100000), "5.00");
    Find<RichTextBox>(*w, "list1")->SetText(entry);
    Click(*w, "Command1");

    const int pages = PdfPageCount(Pdf());
    QVERIFY2(pages > 100, qPrintable(QString::number(pages)));
    // Line and page breaks fall wherever the long entry wraps, so the pieces are joined without
    // separators and white space is taken out of both sides before they are compared.
    QString printed = PdfPageLines(Pdf(), 1).mid(2).join(QString());
    for (int page = 2; page <= pages; ++page) {
        printed += PdfPageLines(Pdf(), page).join(QString());
    }
    QString expected = entry;
    expected.remove(QRegularExpression("\\s"));
    printed.remove(u' ');
    QCOMPARE(printed, expected);
}

void PrintTest::lastCharacterEndsAPage() {
    const QString longHistory = Entries(60);
    int firstPage = 0;
    {
        // This first print measures how many characters the first page takes, which depends on the
        // fonts at hand and so cannot be a fixed number.
        auto probe = Window();
        Find<RichTextBox>(*probe, "list1")->SetText(longHistory);
        Click(*probe, "Command1");
        firstPage = Renders().first().section(' ', 3, 3).toInt();
    }
    // The page has to end inside the history, otherwise cutting it there would not give a text
    // that ends exactly with the page.
    QVERIFY(firstPage > 0 && firstPage < longHistory.size());
    log_->clear();

    // A history that is exactly what the first page holds.
    auto w = Window();
    // The end of the text and the end of the page now coincide. Another page begun here would
    // carry no history.
    Find<RichTextBox>(*w, "list1")->SetText(longHistory.left(firstPage));
    Click(*w, "Command1");
    QCOMPARE(Renders(), QStringList{QString("render 0 -> %1").arg(firstPage)});
    QCOMPARE(Count(*log_, "NewPage"), 0);
    QCOMPARE(PdfPageCount(Pdf()), 1);
}

void PrintTest::renderingThatTakesNothingEndsTheJob_data() {
    QTest::addColumn<int>("stuckCall");  // the rendering call that takes no character
    QTest::addColumn<int>("goesBack");   // how far before cpMin it answers
    QTest::newRow("first page takes nothing") << 1 << 0;
    QTest::newRow("second page takes nothing") << 2 << 0;
    // An answer of cpMin - 5 would send the job back over characters it has already printed, and
    // it might go round without end.
    QTest::newRow("third page answers before its start") << 3 << 5;
}

void PrintTest::renderingThatTakesNothingEndsTheJob() {
    QFETCH(int, stuckCall);
    QFETCH(int, goesBack);
    // The answer is replaced in the chosen call alone, counted from 1; the other calls pass on the
    // real one.
    auto w = Window({}, [=](int call, const FORMATRANGE& range, LRESULT real) {
        return call == stuckCall ? range.chrg.cpMin - goesBack : real;
    });
    const QString history = Entries(60);
    Find<RichTextBox>(*w, "list1")->SetText(history);
    Click(*w, "Command1");
    // The job stops right after the stuck call: no further rendering and no further page, but a
    // regular end that keeps the pages made so far.
    QCOMPARE(Count(*log_, "render"), stuckCall);
    QCOMPARE(log_->mid(log_->size() - 2), (QStringList{"EndDoc", "free"}));
    QCOMPARE(PdfPageCount(Pdf()), stuckCall);
    QVERIFY(Input(*w)->hasFocus());
}

void PrintTest::failingPrinterShowsNothing_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("occurrence");
    QTest::newRow("no printer: the first line fails") << "Print" << 1;
    QTest::newRow("font size refused") << "SetFontSize" << 1;
    QTest::newRow("new page fails") << "NewPage" << 1;
    // The first page makes five Print calls (two blank lines, title, rule, blank line) and the
    // second page one, so the seventh belongs to the third page.
    QTest::newRow("third page's line fails") << "Print" << 7;
    QTest::newRow("end of document fails") << "EndDoc" << 1;
}

void PrintTest::failingPrinterShowsNothing() {
    QFETCH(QString, operation);
    QFETCH(int, occurrence);
    auto w = Window(PrinterFault{operation, occurrence});
    const QString history = Entries(60);
    Find<RichTextBox>(*w, "list1")->SetText(history);
    Type(Input(*w), "7");
    // Taken before the click, so that a message box or other window opened by the failure would
    // make the two lists differ.
    const QList<QWidget*> windows = VisibleWindows();
    Click(*w, "Command1");

    // Makes sure that the planned fault really struck; a row whose operation was not reached would
    // prove nothing.
    QVERIFY(log_->contains("fails"));
    QCOMPARE(log_->last(), QString("KillDoc"));
    QCOMPARE(Files(), QStringList());  // no report, not even half of one
    QCOMPARE(VisibleWindows(), windows);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(History(*w), history);
    QCOMPARE(Input(*w)->text(), QString("7"));
    QVERIFY(Input(*w)->hasFocus());

    // The printer object is ready for the next job.
    log_->clear();
    // The fault strikes at one occurrence, which has passed, so this click on the same window and
    // printer object can finish its report.
    Click(*w, "Command1");
    QVERIFY(QFile::exists(Pdf()));
}

void PrintTest::focusReturnsWithoutMovingTheCaret() {
    auto w = Window();
    Find<RichTextBox>(*w, "list1")->SetText(Entry(1));
    Type(Input(*w), "12+34");
    // The caret stands inside the text, between "12" and "+34", so that a jump to either end would
    // be seen.
    Input(*w)->setCursorPosition(2);
    Click(*w, "Command1");
    QVERIFY(Input(*w)->hasFocus());
    QCOMPARE(Input(*w)->cursorPosition(), 2);
    QCOMPARE(Input(*w)->text(), QString("12+34"));
}

void PrintTest::evaluationsArePrinted() {
    auto w = Window();
    Type(Input(*w), "2+3");
    // One evaluation is started by the Return key and the other by the button, so that the report
    // covers entries made in both ways.
    QTest::keyClick(Input(*w), Qt::Key_Return);
    Type(Input(*w), "Sqr(16)");
    Click(*w, "cmdEquals");
    const QString history = History(*w);
    Click(*w, "Command1");
    QCOMPARE(PdfPageLines(Pdf(), 1).mid(2), HistoryLines(history));
    QCOMPARE(PdfPageLines(Pdf(), 1).mid(2, 3), (QStringList{"2+3", "=", "5.00"}));
}

void PrintTest::hiddenPrintPath() {
    auto w = Window({}, {}, QDate(2024, 3, 5));
    auto* Command4 = Find<QPushButton>(*w, "Command4");
    QVERIFY(!Command4->isVisible());

    // A single space is trimmed to nothing on this path, so no job starts.
    Find<RichTextBox>(*w, "list1")->SetText(" ");
    Command4->click();  // the user cannot: the button is hidden
    QVERIFY(log_->isEmpty());
    QVERIFY(Input(*w)->hasFocus());

    // The spaces around the text show the trimming: the expected Print call has "1+1" at its start
    // and "2" at its end.
    Find<RichTextBox>(*w, "list1")->SetText("  1+1\r\n=\r\n2 ");
    Command4->click();
    const QStringList firstJob{"SetFontSize 12",
                               "SetCurrentY 1000",
                               "SetDuplex 1",
                               "SetFontName Arial",
                               "SetCurrentX 1000",
                               "Print 'Quorvane Report 5/3/2024'",
                               "Print '" + QString(ReportRuleLength, u'_') + "'",
                               "Print '1+1\r\n=\r\n2'",
                               "EndDoc"};
    QCOMPARE(log_->mid(0, firstJob.size()), firstJob);
    // Then the history once more, as a job of its own, which the PDF file now holds.
    QCOMPARE(log_->mid(firstJob.size()).first(), QString("Print ' '"));
    QCOMPARE(log_->last(), QString("free"));
    QCOMPARE(PdfPageLines(Pdf(), 1), (QStringList{"1+1", "=", "2"}));
    QVERIFY(Input(*w)->hasFocus());
}

void PrintTest::reportAfterTheHiddenPathHasTheDefaultFont() {
    QString defaultFont;
    {
        // The default font depends on the system, so it is read from a report whose printer has
        // not been through the hidden path.
        auto fresh = Window();
        Find<RichTextBox>(*fresh, "list1")->SetText(Entry(1));
        Click(*fresh, "Command1");
        defaultFont = PdfFontOf(Pdf(), 1, "Quorvane Report");
    }
    QVERIFY(!defaultFont.isEmpty());

    // The hidden path prints its title in Arial; the report after it is in the printer's own
    // font again.
    auto w = Window();
    Find<RichTextBox>(*w, "list1")->SetText(Entry(1));
    Find<QPushButton>(*w, "Command4")->click();
    QVERIFY(log_->contains("SetFontName Arial"));
    // With the hidden path's PDF gone, the font read below can only come from the new report.
    QVERIFY(QFile::remove(Pdf()));
    Click(*w, "Command1");
    QCOMPARE(PdfFontOf(Pdf(), 1, "Quorvane Report"), defaultFont);
}

void PrintTest::pageFull() {
    auto printer = std::make_shared<QtPrinterObject>(Pdf());
    frmMainServices services = OrdinaryDay();
    services.Printer = printer;
    auto w = StartedWindow(services);
    // The font size is set first because the line height used for the limits below depends on it.
    printer->SetFontSize(12);
    QVERIFY(!w->PageFull());
    const double lineHeight = printer->TextHeight("TextString");
    // The page counts as full once no more than two lines are left. With a height of 15000 and
    // lines of 280 the limit is 14440: position 14439 is not full yet, 14440 is.
    printer->SetCurrentY(printer->ScaleHeight() - 2 * lineHeight - 1);
    QVERIFY(!w->PageFull());
    printer->SetCurrentY(printer->ScaleHeight() - 2 * lineHeight);
    QVERIFY(w->PageFull());

    // A printer that cannot tell its page height: the page counts as full.
    auto failing = Window(PrinterFault{"ScaleHeight", 1});
    QVERIFY(failing->PageFull());
    // One that cannot tell the text height: the test goes on without it.
    auto noHeight = Window(PrinterFault{"TextHeight", 1});
    QVERIFY(!noHeight->PageFull());
}

QTEST_MAIN(PrintTest)
#include "tst_Print.moc"
