// Report printing at growing lengths: the cost of a page must not grow with the history, so
// 1,000 pages should take about ten times as long as 100, and the report of one entry ten times
// as long about ten times as long.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "FormatRange.h"
#include "Module1.h"
#include "QtPrinterObject.h"
#include "ReportLayout.h"
#include "RichTextBox.h"
#include "WindowTestSupport.h"

namespace {

// A history of about this many A4 pages: 35 entries of four lines fill two pages.
QString History(int pages) {
    QString history;
    for (int i = 0; i < pages * 35 / 2; ++i) {
        history += QString("%1*%2\r\n=\r\n%3\r\n****************\r\n").arg(i).arg(7).arg(i * 7);
    }
    return history;
}

// The whole report of a history box onto a PDF file, as "Print" renders it.
void BM_PrintRichText(benchmark::State& state) {
    RichTextBox box;
    box.SetText(History(static_cast<int>(state.range(0))));
    QTemporaryDir dir;
    QtPrinterObject printer(dir.filePath("report.pdf"));
    int pages = 0;
    const SendMessageFunction countingSendMessage = [&pages](HWND hWnd, UINT msg, WPARAM wParam,
                                                             LPARAM lParam) {
        pages += lParam != 0;
        return SendMessageA(hWnd, msg, wParam, lParam);
    };
    for (auto _ : state) {
        pages = 0;
        PrintRichText(printer, countingSendMessage, box, ReportMargin, ReportMargin, ReportMargin,
                      ReportMargin);
    }
    state.counters["pages"] = pages;
    state.counters["per page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrintRichText)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The page layout alone: every page measured without drawing.
void BM_FormatRangeLayout(benchmark::State& state) {
    RichTextBox box;
    box.SetText(History(static_cast<int>(state.range(0))));
    QTemporaryDir dir;
    QtPrinterObject printer(dir.filePath("layout.pdf"));
    FORMATRANGE range{printer.hDC(), printer.hDC(), {800, 800, 10900, 15840}, {}, {0, -1}};
    int pages = 0;
    for (auto _ : state) {
        pages = 0;
        range.chrg.cpMin = 0;
        for (;;) {
            ++pages;
            const auto next = static_cast<std::int32_t>(FormatRange(box, false, &range));
            if (next >= box.Text().size() || next <= range.chrg.cpMin) {
                break;
            }
            range.chrg.cpMin = next;
        }
        FormatRange(box, false, nullptr);
    }
    printer.KillDoc();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FormatRangeLayout)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// "Print" as the user clicks it, title lines and every page onto a PDF file, with the history
// holding the entry of a pasted sum of range(0) terms.
void BM_PrintLongEntry(benchmark::State& state) {
    QTemporaryDir dir;
    frmMainServices services = OrdinaryDay();
    services.Printer = std::make_shared<QtPrinterObject>(dir.filePath("report.pdf"));
    const auto window = StartedWindow(std::move(services));
    const QString sum = LongSum(static_cast<int>(state.range(0)));
    Find<RichTextBox>(*window, "list1")->SetText(HistoryEntry(sum, "5.00"));
    for (auto _ : state) {
        Click(*window, "Command1");
    }
    state.counters["entry_chars"] = sum.size();
}
BENCHMARK(BM_PrintLongEntry)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
