// libFuzzer target for EvaluateExpression. An input is one byte choosing the angle unit, then
// the previous result, a TAB and the expression; without a TAB all of it is the expression and
// there is no previous result. An evaluation that would take longer than 100 ms in the release
// build is a finding.
#include <time.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Evaluator.h"

namespace {

constexpr std::array<const char*, 3> AngleUnits = {"DEG", "RAD", "GRAD"};
// This build runs the evaluator 2 to 22 times slower than the release build, 7 times at the
// median; ten times the release limit spares legitimately long inputs (4 KB of nested
// parentheses: 34 ms there, 205 ms here) while runaway ones still go far beyond it.
constexpr double ReleaseTimeLimitSeconds = 0.1;
constexpr double FuzzBuildSlowdown = 10;

// The thread's CPU time, not the wall clock: other work on a loaded machine must not make an
// input look slow.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto tab = input.find('\t');
    const std::string_view previousResult =
        tab == std::string_view::npos ? std::string_view() : input.substr(0, tab);
    const std::string_view expression =
        tab == std::string_view::npos ? input : input.substr(tab + 1);
    const FixedWindowValues window(std::string(previousResult), AngleUnits[data[0] % 3]);

    const double start = CpuSeconds();
    EvaluateExpression(expression, window);
    const double elapsed = CpuSeconds() - start;
    if (elapsed > ReleaseTimeLimitSeconds * FuzzBuildSlowdown) {
        std::fprintf(stderr, "slow input: %.0f ms of CPU time for %zu bytes\n", elapsed * 1e3,
                     size);
        std::abort();
    }
    return 0;
}
