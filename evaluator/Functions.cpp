// The function stage: one call of one of the twelve functions per round, its argument
// evaluated by a nested call, the trigonometric ones in the angle unit in force.
#include "EvaluationFault.h"
#include "FunctionTable.h"
#include "NumberText.h"
#include "Stages.h"

namespace {

double ByAngleMode(const AngleOperations& operations, double x, const WindowValues& window) {
    const std::string mode = window.AngleMode();
    if (mode == "DEG") {
        return operations.deg(x);
    }
    if (mode == "RAD") {
        return operations.rad(x);
    }
    if (mode == "GRAD") {
        return operations.grad(x);
    }
    throw EvaluationFault{};  // no other unit exists
}

double Apply(const NamedFunction& function, double x, const WindowValues& window) {
    if (const Operation* operation = std::get_if<Operation>(&function.operation)) {
        return (*operation)(x);
    }
    return ByAngleMode(std::get<AngleOperations>(function.operation), x, window);
}

}  // namespace

bool ApplyFunction(WorkingText& t, const WindowValues& window, int depth) {
    if (t.Where(Search::Open) == 0) {
        return false;  // every name ends in "("
    }
    for (std::size_t row = 0; row < FunctionTable.size(); ++row) {
        int p = t.Where(FunctionSearch(row));
        if (p == 0) {
            continue;
        }
        const NamedFunction& function = FunctionTable[row];
        const int n = static_cast<int>(function.name.size());
        int r = t.Partner(p + n - 1);
        if (r < 1) {
            throw EvaluationFault{};
        }
        double x = ToNumber(EvaluateNested(t.Str(p + n, r - p - n), window, depth));
        t.Replace(p, r, NumberText(Apply(function, x, window)));
        return true;
    }
    return false;
}
