// Evaluator speed: a typical expression, the full fraction search, long sums, deep nesting, the
// factorial's extremes and a megabyte-long expression.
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

// Each denominator takes two steps either side of the whole number, so no fraction is reached.
void FractionNearWholeNumber(benchmark::State& state) {
    Evaluate(state, "2.0000000000001>frac");
}
BENCHMARK(FractionNearWholeNumber)->Unit(benchmark::kMillisecond);

void NestedFunctionCalls(benchmark::State& state) {
    Evaluate(state, Repeated("sin(", static_cast<std::size_t>(state.range(0))) + "1");
}
BENCHMARK(NestedFunctionCalls)->Arg(10000)->Unit(benchmark::kMillisecond);

// Far below zero the recurrence reaches zero long before x + 1; just below the overflow it
// climbs once.
void FactorialExtremes(benchmark::State& state) {
    Evaluate(state, state.range(0) == 0 ? "-1000000000000000.5!" : "170.62!");
}
BENCHMARK(FactorialExtremes)->Arg(0)->Arg(1);

void OneMegabyteExpression(benchmark::State& state) {
    Evaluate(state, Repeated("123456*7-89/3+", 75000) + "1");
}
BENCHMARK(OneMegabyteExpression)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
