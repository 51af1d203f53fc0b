// Evaluator speed: a typical expression, the full fraction search, long sums, deep nesting and
// a megabyte-long expression.
#include <benchmark/benchmark.h>

#include <string>

#include "Evaluator.h"
#include "RepeatedText.h"

namespace {

void Evaluate(benchmark::State& state, const std::string& expression) {
    const FixedWindowValues window("", "DEG");
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateExpression(expression, window));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expression.size()));
}

void TypicalExpression(benchmark::State& state) {
    Evaluate(state, "sin(30)+2^3^2*(1+2)/7-5");
}
BENCHMARK(TypicalExpression);

// No fraction matches pi, so the search takes all of its steps.
void PiFraction(benchmark::State& state) {
    Evaluate(state, "pi>frac");
}
BENCHMARK(PiFraction)->Unit(benchmark::kMillisecond);

// A column of six-digit numbers pasted as one line; twice the terms should cost about twice
// the time.
void LongSum(benchmark::State& state) {
    const auto terms = static_cast<std::size_t>(state.range(0));
    Evaluate(state, Repeated("123456+", terms - 1) + "123456");
}
BENCHMARK(LongSum)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void NestedParentheses(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    Evaluate(state, Repeated("(", depth) + "1" + Repeated(")", depth));
}
BENCHMARK(NestedParentheses)->Arg(100000)->Unit(benchmark::kMillisecond);

void OneMegabyteExpression(benchmark::State& state) {
    Evaluate(state, Repeated("123456*7-89/3+", 75000) + "1");
}
BENCHMARK(OneMegabyteExpression)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
