// Main window benchmarks: the "=" command with a short and a long history and on long pasted
// inputs, the first paint after it, and the time from constructing the main window, or from
// starting a process, to the shown window.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "RichTextBox.h"
#include "WindowTestSupport.h"
#include "frmMain.h"

namespace {

frmMainServices FirstOfTheMonth() {
    frmMainServices services;
    services.Today = [] { return QDate(2026, 1, 1); };
    return services;
}

const QString Entry = HistoryEntry("2+3", "5.00");

// The main window started and shown; none, and the benchmark skipped, when it was not shown.
std::unique_ptr<frmMain> ShownWindow(benchmark::State& state) {
    auto window = std::make_unique<frmMain>(FirstOfTheMonth());
    window->Start();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        state.SkipWithError("the main window was not shown");
        return nullptr;
    }
    return window;
}

// "=" on 2+3 with the History already holding range(0) entries.
void BM_Equals(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const auto shown = ShownWindow(state);
    if (!shown) {
        return;
    }
    frmMain& window = *shown;
    auto* input = window.findChild<QLineEdit*>("txtInput");
    auto* equals = window.findChild<QPushButton*>("cmdEquals");
    auto* history = window.findChild<RichTextBox*>("list1");
    const QString initial = Entry.repeated(entries);
    int added = 0;
    for (auto _ : state) {
        // Every 1000 entries the history starts again from its initial size.
        if (added % 1000 == 0) {
            state.PauseTiming();
            history->SetText(initial);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        input->setText("2+3");
        equals->click();
        ++added;
    }
    state.counters["history_chars"] = history->Text().size();
}
BENCHMARK(BM_Equals)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The whole "=" command on a pasted input into an empty history, until the window has handled
// everything the command left waiting; or, with paint set, the first paint of the window after it.
void EqualsOnPaste(benchmark::State& state, const QString& pasted, bool paint) {
    const auto shown = ShownWindow(state);
    if (!shown) {
        return;
    }
    frmMain& window = *shown;
    auto* input = window.findChild<QLineEdit*>("txtInput");
    auto* equals = window.findChild<QPushButton*>("cmdEquals");
    auto* clear = window.findChild<QPushButton*>("cmdClear");
    // A blink of the caret repaints the input box, which shapes the whole long input; it comes
    // every half second whether "=" runs or not, so it is kept out of the timings.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    for (auto _ : state) {
        state.PauseTiming();
        clear->click();
        input->setText(pasted);
        QCoreApplication::processEvents();
        if (paint) {
            equals->click();
            QCoreApplication::processEvents();
        }
        state.ResumeTiming();
        if (paint) {
            benchmark::DoNotOptimize(window.grab());
        } else {
            equals->click();
            QCoreApplication::processEvents();
        }
    }
    QApplication::setCursorFlashTime(flashTime);
    state.counters["input_chars"] = pasted.size();
}

void BM_EqualsLongSum(benchmark::State& state) {
    EqualsOnPaste(state, LongSum(static_cast<int>(state.range(0))), false);
}
BENCHMARK(BM_EqualsLongSum)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FirstPaintAfterLongSum(benchmark::State& state) {
    EqualsOnPaste(state, LongSum(static_cast<int>(state.range(0))), true);
}
BENCHMARK(BM_FirstPaintAfterLongSum)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// "=" on 700 kB of flags, each a character of four code units.
void BM_EqualsOnFlags(benchmark::State& state) {
    EqualsOnPaste(state, QString::fromUcs4(U"\U0001F1E9\U0001F1EA").repeated(175000), false);
}
BENCHMARK(BM_EqualsOnFlags)->Unit(benchmark::kMillisecond);

// The paint after "=" on one digit and 700,000 blanks, which the history shows as one line.
void BM_FirstPaintAfterBlankLine(benchmark::State& state) {
    EqualsOnPaste(state, "1" + QString(700000, u' '), true);
}
BENCHMARK(BM_FirstPaintAfterBlankLine)->Unit(benchmark::kMillisecond);

// 1,000 appends of 700 characters with no line break to a shown history box: each extends the
// one long line that the ones before made.
void BM_AppendsToOneLine(benchmark::State& state) {
    RichTextBox box;
    box.resize(193, 267);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        state.SkipWithError("the box was not shown");
        return;
    }
    const QString piece = LongSum(100);
    for (auto _ : state) {
        box.SetText(QString());
        for (int i = 0; i < 1000; ++i) {
            box.AppendText(piece);
        }
    }
    state.counters["chars"] = box.Text().size();
}
BENCHMARK(BM_AppendsToOneLine)->Unit(benchmark::kMillisecond);

// From constructing frmMain to its window shown on the screen, in a running application.
void BM_WindowToShown(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<frmMain>(FirstOfTheMonth());
        window->Start();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowToShown)->Unit(benchmark::kMillisecond);

// From starting a process to its main window shown: loading, the application, the window.
void BM_ProcessStartToShown(benchmark::State& state) {
    const QString child = QCoreApplication::applicationDirPath() + "/StartToShownChild";
    for (auto _ : state) {
        QProcess process;
        process.start(child, {});
        if (!process.waitForReadyRead(10000)) {
            state.SkipWithError("the child did not show its window");
            return;
        }
        state.PauseTiming();
        process.waitForFinished(10000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProcessStartToShown)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
