// The printing platform on its own: the printer object on a PDF file, the printable area's
// offsets, and the history box's page rendering.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "FormatRange.h"
#include "PdfReader.h"
#include "QtPrinterObject.h"
#include "RichTextBox.h"

namespace {

// Twips of a printable area whose sheet edges are at the default 10 point margins of a PDF job.
constexpr double MarginTwips = 200;

QString Numbered(int lines, const QString& lineBreak = "\r\n") {
    QString text;
    for (int i = 1; i <= lines; ++i) {
        text += QString("line %1").arg(i) + lineBreak;
    }
    return text;
}

// Renders the whole box page by page as the report does; returns where each page began.
QList<int> PageStarts(RichTextBox& box, PrinterObject& printer, RECT rc, bool render) {
    FORMATRANGE range{};
    range.rc = rc;
    // An end of -1 means up to the end of the text. Only cpMin moves from page to page.
    range.chrg = {0, -1};
    QList<int> starts;
    for (;;) {
        range.hdc = printer.hDC();
        range.hdcTarget = range.hdc;
        // Noted before the range is formatted, so the list has an entry even for an empty box, and
        // one entry for each pass of the loop.
        starts << range.chrg.cpMin;
        // The result is the position of the first character that did not fit, which becomes the
        // start of the next page.
        const auto next = static_cast<int>(FormatRange(box, render, &range));
        // The second condition ends the loop when a page takes no text, as happens with a
        // rectangle too low for one line; without it the same position would be tried for ever.
        if (next >= box.Text().size() || next <= range.chrg.cpMin) {
            break;
        }
        range.chrg.cpMin = next;
        // Reached only when text is left, so a rendered job has as many pages as the list has
        // entries.
        printer.NewPage();
    }
    return starts;
}

}  // namespace

class PrintPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before each test function and each data row. Replacing the pointer deletes
    // the former directory, so a PDF from one row can't satisfy the checks of the next.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void sheetAndPrintableArea();
    void physicalOffsets();
    void linesMoveThePosition();
    void linePlacement_data();
    void linePlacement();
    void jobs_data();
    void jobs();
    void killedJobLeavesNothing();
    void endedJobReplacesTheFile();
    void duplexSetting();
    void nextJobStartsFromTheDefaults_data();
    void nextJobStartsFromTheDefaults();

    void pagesCoverTheTextOnce_data();
    void pagesCoverTheTextOnce();
    void keptLayoutGivesTheSamePages();
    void renderedPagesShowTheirRange();
    void rectangleWithoutRoomTakesNothing();
    void rangeEndLimitsTheRendering();
    void freeingCallDropsTheKeptLayout();

  private:
    QString Pdf() const { return dir_->filePath("out.pdf"); }
    // Lists the directory instead of asking for out.pdf, so that a leftover under another name is
    // noticed too.
    QStringList Files() const { return QDir(dir_->path()).entryList(QDir::Files); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void PrintPlatformTest::sheetAndPrintableArea() {
    QtPrinterObject printer(Pdf());
    QCOMPARE(printer.Width(), 11900.0);  // A4: 595 x 842 points
    QCOMPARE(printer.Height(), 16840.0);
    QCOMPARE(printer.ScaleWidth(), printer.Width() - 2 * MarginTwips);
    QCOMPARE(printer.ScaleHeight(), printer.Height() - 2 * MarginTwips);
    printer.SetScaleMode(ScaleMode::Pixels);
    // At 1200 pixels and 1440 twips an inch, 11500 twips are 9583.33 pixels; both sides are
    // rounded so that the fraction doesn't matter.
    QCOMPARE(std::nearbyint(printer.ScaleWidth()),
             std::nearbyint((11900 - 2 * MarginTwips) * 1200 / 1440));
    QCOMPARE(printer.PixelsToTwipsX(1200), 1440.0);
    QCOMPARE(printer.PixelsToTwipsY(600), 720.0);
}

void PrintPlatformTest::physicalOffsets() {
    QtPrinterObject printer(Pdf());
    const HDC hdc = printer.hDC();
    // The offset is a whole number of pixels: 200 twips are 166.67 pixels, and 167 pixels convert
    // back to 200.4 twips, which round to 200. A truncated 166 would give 199 and fail.
    QCOMPARE(std::nearbyint(printer.PixelsToTwipsX(GetDeviceCaps(hdc, PHYSICALOFFSETX))),
             MarginTwips);
    QCOMPARE(std::nearbyint(printer.PixelsToTwipsY(GetDeviceCaps(hdc, PHYSICALOFFSETY))),
             MarginTwips);
    QCOMPARE(GetDeviceCaps(hdc, 8), 0);  // a capability nobody asks for
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter onImage(&image);
    QCOMPARE(GetDeviceCaps(&onImage, PHYSICALOFFSETX), 0);  // no sheet around an image
    printer.KillDoc();
}

void PrintPlatformTest::linesMoveThePosition() {
    QtPrinterObject printer(Pdf());
    printer.SetFontSize(12);
    const double lineHeight = printer.TextHeight("TextString");
    // A 12 point font is 240 twips high, so a line has to lie between 240 and 360 twips.
    QVERIFY(lineHeight > 12 * 20 && lineHeight < 12 * 20 * 1.5);
    // CRLF counts as one break and a lone CR or LF as one each, which makes four lines here.
    QCOMPARE(printer.TextHeight("a\r\nb\rc\nd"), 4 * lineHeight);
    printer.SetCurrentX(500);
    printer.Print("one");
    // Print() ends its line: X goes back to the left edge, whatever it was set to, and Y moves
    // down by one line.
    QCOMPARE(printer.CurrentX(), 0.0);
    QCOMPARE(printer.CurrentY(), lineHeight);
    printer.Print("two\r\nthree");
    // One line from the first call and two from this one, since the text's last line is ended as
    // well.
    QCOMPARE(printer.CurrentY(), 3 * lineHeight);
    printer.NewPage();
    QCOMPARE(printer.CurrentY(), 0.0);
    printer.EndDoc();
    QCOMPARE(printer.CurrentY(), 0.0);
}

void PrintPlatformTest::linePlacement_data() {
    QTest::addColumn<double>("x");  // twips
    QTest::addColumn<double>("y");
    QTest::newRow("top left of the printable area") << 0.0 << 0.0;
    QTest::newRow("inch in") << 1440.0 << 2880.0;
}

void PrintPlatformTest::linePlacement() {
    QFETCH(double, x);
    QFETCH(double, y);
    {
        QtPrinterObject printer(Pdf());
        printer.SetFontSize(12);
        printer.SetCurrentX(x);
        printer.SetCurrentY(y);
        printer.Print("Placed");
        printer.EndDoc();
    }
    const auto words = PdfPageWords(Pdf(), 1);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words[0].text, QString("Placed"));
    const double points = 20;  // twips
    // The PDF is measured in points from the sheet's edge, the printer's position in twips from
    // the printable area, so the margin is added first. In the second row the left edge is
    // expected at (200 + 1440) / 20 = 82 points.
    QVERIFY2(std::abs(words[0].box.left() - (MarginTwips + x) / points) < 1.5,
             qPrintable(QString::number(words[0].box.left())));
    QVERIFY(words[0].box.top() >= (MarginTwips + y) / points - 0.5);
    // 18 points are one and a half times the font size, the same upper limit for a line's height
    // as in linesMoveThePosition().
    QVERIFY(words[0].box.bottom() <= (MarginTwips + y) / points + 18);
}

void PrintPlatformTest::jobs_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("newPages");
    QTest::addColumn<int>("pages");  // 0: no file
    QTest::newRow("nothing printed") << 0 << 0 << 0;
    QTest::newRow("one line") << 1 << 0 << 1;
    QTest::newRow("a new page then a line") << 1 << 1 << 2;
    // The printable area is 16440 twips high. Three pages for 120 lines means 40 to 59 lines on a
    // full page, so this count depends on the line height of the default font at 12 points.
    QTest::newRow("lines past the bottom go on a new page") << 120 << 0 << 3;
}

void PrintPlatformTest::jobs() {
    QFETCH(int, lines);
    QFETCH(int, newPages);
    QFETCH(int, pages);
    {
        QtPrinterObject printer(Pdf());
        printer.SetFontSize(12);
        if (lines > 0) {
            // The last line goes without a break because Print() ends it itself; a break here
            // would add an empty line.
            printer.Print(Numbered(lines - 1) + QString("line %1").arg(lines));
        }
        for (int i = 0; i < newPages; ++i) {
            printer.NewPage();
            printer.Print("after");
        }
        printer.EndDoc();
    }
    QCOMPARE(QFile::exists(Pdf()), pages > 0);
    if (pages > 0) {
        QCOMPARE(PdfPageCount(Pdf()), pages);
    }
    // Rows with a single line are left out: one of them also prints "after", which isn't part of
    // the numbered text.
    if (lines > 1) {
        QStringList printed;
        for (int page = 1; page <= pages; ++page) {
            printed << PdfPageLines(Pdf(), page);
        }
        // Joining the pages again shows that no line was lost, repeated or reordered where one
        // page ends and the next begins.
        QCOMPARE(printed.join("\r\n") + "\r\n", Numbered(lines));
    }
    QCOMPARE(Files().size(), pages > 0 ? 1 : 0);
}

void PrintPlatformTest::killedJobLeavesNothing() {
    {
        QtPrinterObject printer(Pdf());
        printer.Print("half");
        printer.NewPage();
        printer.Print("report");
        printer.KillDoc();
        printer.Print("next job");
        // Destroyed with its job open: the job is dropped too.
    }
    // Looked at after the block, when the destructor has already dealt with the job still open.
    QCOMPARE(Files(), QStringList());
}

void PrintPlatformTest::endedJobReplacesTheFile() {
    QtPrinterObject printer(Pdf());
    printer.Print("first");
    printer.NewPage();
    printer.Print("page");
    printer.NewPage();  // nothing follows: no blank page
    printer.EndDoc();
    QCOMPARE(PdfPageCount(Pdf()), 2);
    printer.Print("second");
    printer.EndDoc();
    // One page, not three: the second job starts a new document in place of the first and doesn't
    // add to it.
    QCOMPARE(PdfPageCount(Pdf()), 1);
    QCOMPARE(PdfPageLines(Pdf(), 1), QStringList{"second"});
}

void PrintPlatformTest::duplexSetting() {
    QtPrinterObject printer(Pdf());
    printer.SetDuplex(1);
    // The refused value throws but leaves the object usable, as the job printed next shows.
    QVERIFY_THROWS_EXCEPTION(PrintError, printer.SetDuplex(2));
    printer.Print("one side");
    printer.EndDoc();
    QCOMPARE(PdfPageCount(Pdf()), 1);
}

void PrintPlatformTest::nextJobStartsFromTheDefaults_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("after a job that ended") << false;
    QTest::newRow("after a job that was killed") << true;
}

void PrintPlatformTest::nextJobStartsFromTheDefaults() {
    QFETCH(bool, killed);
    QtPrinterObject fresh(Pdf());
    const double defaultHeight = fresh.TextHeight("x");
    const double defaultScaleWidth = fresh.ScaleWidth();
    // The font is read from the painter of a running job, so something is printed first and the
    // job is then dropped.
    fresh.Print("x");
    const QFont defaultFont = fresh.hDC()->font();
    fresh.KillDoc();

    QtPrinterObject printer(Pdf());
    printer.SetFontName("Arial");
    printer.SetFontSize(30);
    printer.SetScaleMode(ScaleMode::Pixels);
    printer.SetDuplex(1);
    printer.Print("set for this job");
    QCOMPARE(printer.hDC()->font().family(), QFont("Arial").family());
    // Makes sure the settings really took effect; otherwise the comparisons after the job would
    // pass without a reset.
    QVERIFY(printer.ScaleWidth() != defaultScaleWidth);
    if (killed) {
        printer.KillDoc();
    } else {
        printer.EndDoc();
    }
    // Asked before anything else is printed: the defaults are back as soon as the job is over, not
    // only once the next one starts.
    QCOMPARE(printer.TextHeight("x"), defaultHeight);
    QCOMPARE(printer.ScaleWidth(), defaultScaleWidth);
    printer.Print("the next job");
    QCOMPARE(printer.hDC()->font(), defaultFont);
    printer.KillDoc();
}

void PrintPlatformTest::pagesCoverTheTextOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("CRLF lines") << Numbered(200);
    QTest::newRow("lone CR and LF") << Numbered(90, "\r") + Numbered(90, "\n");
    QTest::newRow("empty lines") << QString("a\r\n\r\n\r\n").repeated(80);
    // arg() replaces every %1 in the repeated string, so this is "word7 " 3000 times, with spaces
    // as the only places to wrap.
    QTest::newRow("one paragraph over pages") << QString("word%1 ").repeated(3000).arg(7);
    // Without a space or break, the lines and pages have to be split inside the token.
    QTest::newRow("one unbroken token") << QString(20000, u'x');
    QTest::newRow("no line break at the end") << Numbered(150) + "last";
}

void PrintPlatformTest::pagesCoverTheTextOnce() {
    QFETCH(QString, text);
    RichTextBox box;
    box.SetText(text);
    QtPrinterObject printer(Pdf());
    const RECT rc{1000, 1000, 8000, 6000};  // about 20 lines a page
    const QList<int> starts = PageStarts(box, printer, rc, true);
    printer.EndDoc();
    QVERIFY2(starts.size() >= 3, qPrintable(QString::number(starts.size())));
    QCOMPARE(PdfPageCount(Pdf()), starts.size());
    for (qsizetype i = 1; i < starts.size(); ++i) {
        // Must come first: a start greater than the one before is at least 1, which keeps the
        // index starts[i] - 1 below valid.
        QVERIFY(starts[i] > starts[i - 1]);
        // A page begins at a line's first character, never inside a CRLF.
        QVERIFY(!(text[starts[i] - 1] == u'\r' && text[starts[i]] == u'\n'));
    }
    // PageStarts() also stops when a page takes nothing. Measuring the last page again and getting
    // the text's length proves that it stopped because the text was finished.
    FORMATRANGE last{printer.hDC(), printer.hDC(), rc, {}, {starts.last(), -1}};
    QCOMPARE(FormatRange(box, false, &last), text.size());
    printer.KillDoc();
}

void PrintPlatformTest::keptLayoutGivesTheSamePages() {
    RichTextBox box;
    box.SetText(QString("word ").repeated(6000));
    QtPrinterObject printer(Pdf());
    const RECT rc{0, 0, 6000, 4000};
    // Nothing is freed between these calls, so later pages can use the layout kept from the first.
    const QList<int> kept = PageStarts(box, printer, rc, false);
    QList<int> fresh{0};
    for (;;) {
        // A call without a range frees the kept layout, so each page is laid out afresh from its
        // own start. The loop relies on the rectangle having room for text, as it has no other way
        // to end.
        FormatRange(box, false, nullptr);
        FORMATRANGE range{printer.hDC(), printer.hDC(), rc, {}, {fresh.last(), -1}};
        const auto next = static_cast<int>(FormatRange(box, false, &range));
        if (next >= box.Text().size()) {
            break;
        }
        fresh << next;
    }
    QCOMPARE(kept, fresh);
    printer.KillDoc();
}

void PrintPlatformTest::renderedPagesShowTheirRange() {
    RichTextBox box;
    const QString text = Numbered(100);
    box.SetText(text);
    {
        QtPrinterObject printer(Pdf());
        const QList<int> starts = PageStarts(box, printer, RECT{1000, 1000, 8000, 6000}, true);
        printer.EndDoc();
        QVERIFY(starts.size() > 2);
        for (qsizetype page = 0; page < starts.size(); ++page) {
            const qsizetype end = page + 1 < starts.size() ? starts[page + 1] : text.size();
            // The range ends with the break of its last line, while the lines read from the PDF
            // are joined without one at the end; trimmed() evens that out.
            const QString expected = text.mid(starts[page], end - starts[page]).trimmed();
            QCOMPARE(PdfPageLines(Pdf(), static_cast<int>(page) + 1).join("\r\n"), expected);
        }
    }
    // Inside the rectangle, which lies 1000 twips (50 points) in from the printable area.
    for (const PdfWord& word : PdfPageWords(Pdf(), 1)) {
        // (200 + 1000) / 20 = 60 points from the sheet's edge, with half a point of tolerance; the
        // lower edge is likewise at 310 points.
        QVERIFY(word.box.left() >= (MarginTwips + 1000) / 20 - 0.5);
        QVERIFY(word.box.top() >= (MarginTwips + 1000) / 20 - 0.5);
        QVERIFY(word.box.bottom() <= (MarginTwips + 6000) / 20 + 0.5);
    }
}

void PrintPlatformTest::rectangleWithoutRoomTakesNothing() {
    RichTextBox box;
    box.SetText(Numbered(5));
    QtPrinterObject printer(Pdf());
    // The rectangle is 10 twips high, half a point, so no line fits. The start is 7 and not 0 to
    // show that the range's own start comes back; PageStarts() ends its loop on that answer.
    FORMATRANGE range{printer.hDC(), printer.hDC(), {1000, 1000, 8000, 1010}, {}, {7, -1}};
    QCOMPARE(FormatRange(box, true, &range), 7);
    printer.KillDoc();
}

void PrintPlatformTest::rangeEndLimitsTheRendering() {
    RichTextBox box;
    box.SetText(Numbered(5));
    QtPrinterObject printer(Pdf());
    FORMATRANGE range{printer.hDC(), printer.hDC(), {0, 0, 8000, 8000}, {}, {0, 16}};
    QCOMPARE(FormatRange(box, false, &range), 16);
    // An end beyond the text is cut to its length, here 5 * 8 = 40.
    range.chrg = {0, 100000};
    QCOMPARE(FormatRange(box, false, &range), box.Text().size());
    printer.KillDoc();
}

void PrintPlatformTest::freeingCallDropsTheKeptLayout() {
    RichTextBox box;
    box.SetText(QString("word ").repeated(3000));
    // The kept layout is a child object of the box, so counting the children shows whether it
    // exists.
    const qsizetype children = box.children().size();
    QtPrinterObject printer(Pdf());
    FORMATRANGE range{printer.hDC(), printer.hDC(), {0, 0, 6000, 3000}, {}, {0, -1}};
    QVERIFY(SendMessageA(&box, EM_FORMATRANGE, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(&range)) > 0);
    QCOMPARE(box.children().size(), children + 1);
    // A null range formats nothing and returns 0; the child count is then back at its first value.
    QCOMPARE(SendMessageA(&box, EM_FORMATRANGE, 0, 0), 0);
    QCOMPARE(box.children().size(), children);
    QCOMPARE(SendMessageA(&box, 0x000C, 0, 0), 0);  // a message the box does not answer
    printer.KillDoc();
}

QTEST_MAIN(PrintPlatformTest)
#include "tst_PrintPlatform.moc"
