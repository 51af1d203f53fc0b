// libFuzzer target for EvaluateExpression. An input is one byte choosing the angle unit, then
// the previous result, a TAB and the expression; without a TAB all of it is the expression and
// there is no previous result. An evaluation over 100 ms is a finding; in the sanitizer build,
// which runs the evaluator 2 to 50 times slower, such inputs are only kept, in the directory
// that EVALUATOR_SLOW_INPUTS names, to be timed again in the release build.
#include "EvaluatorFuzz.h"

#include <time.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Evaluator.h"

namespace {

constexpr std::array<const char*, 3> AngleUnits = {"DEG", "RAD", "GRAD"};
constexpr double TimeLimitSeconds = 0.1;

// The thread's CPU time, not the wall clock: other work on a loaded machine must not make an
// input look slow.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Named by its FNV-1a hash, so the same input kept twice is one file.
void KeepSlowInput(const char* directory, const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037u;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 1099511628211u;
    }
    char path[4096];
    std::snprintf(path, sizeof path, "%s/slow-%016llx", directory,
                  static_cast<unsigned long long>(hash));
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror(path);
        std::abort();
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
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
    if (elapsed <= TimeLimitSeconds) {
        return 0;
    }
    if (const char* slowInputs = std::getenv("EVALUATOR_SLOW_INPUTS")) {
        KeepSlowInput(slowInputs, data, size);
        return 0;
    }
    std::fprintf(stderr, "slow input: %.0f ms of CPU time for %zu bytes\n", elapsed * 1e3, size);
    std::abort();
}
