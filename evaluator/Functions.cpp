// The function stage: one call of one of the twelve functions per round, its argument
// evaluated by a nested call, the trigonometric ones in the angle unit in force.
#include <cmath>

#include "EvaluationFault.h"
#include "FunctionNames.h"
#include "MoreMath.h"
#include "NumberText.h"
#include "Stages.h"

namespace {

using Operation = double (*)(double);

struct AngleFunctions {
    Operation deg;
    Operation rad;
    Operation grad;
};

// Reads the unit anew at each trigonometric call; the comparison is exact, so "deg" would be a
// fault.
double ByAngleMode(const AngleFunctions& functions, double x, const WindowValues& window) {
    const std::string mode = window.AngleMode();
    if (mode == "DEG") {
        return functions.deg(x);
    }
    if (mode == "RAD") {
        return functions.rad(x);
    }
    if (mode == "GRAD") {
        return functions.grad(x);
    }
    throw EvaluationFault{};  // no other unit exists
}

double Apply(Search name, double x, const WindowValues& window) {
    using namespace MoreMath;
    switch (name) {
        case Search::Log:
            return Log10(x);
        case Search::Ln:
            // ln(0) gives minus infinity and ln(-1) no number at all; Checked turns both into a
            // fault, as it does an overflowing exp or the root of a negative number.
            return Checked(std::log(x));
        case Search::Exp:
            return Checked(std::exp(x));
        case Search::Sin:
            return ByAngleMode({SinDeg, [](double v) { return std::sin(v); }, SinGrad}, x, window);
        case Search::Asn:
            return ByAngleMode({ArcSinDeg, ArcSin, ArcSinGrad}, x, window);
        case Search::Cos:
            return ByAngleMode({CosDeg, [](double v) { return std::cos(v); }, CosGrad}, x, window);
        case Search::Acs:
            return ByAngleMode({ArcCosDeg, ArcCos, ArcCosGrad}, x, window);
        case Search::Tan:
            return ByAngleMode({TanDeg, [](double v) { return std::tan(v); }, TanGrad}, x, window);
        case Search::Atn:
            return ByAngleMode({ArcTanDeg, [](double v) { return std::atan(v); }, ArcTanGrad}, x,
                               window);
        case Search::Sqr:
            return Checked(std::sqrt(x));
        case Search::Int:
            // Cuts toward zero, so int(-2.7) is -2; a finite argument stays finite, which is why
            // no check is needed.
            return std::trunc(x);
        case Search::Abs:
            return std::fabs(x);
        default:
            throw EvaluationFault{};
    }
}

}  // namespace

// Has to run before the bare-group stage, which would otherwise strip the parentheses from
// "sin(30)". Returning true makes the caller start a new round on the changed text.
bool ApplyFunction(WorkingText& t, const WindowValues& window, int depth) {
    if (t.Where(Search::Open) == 0) {
        return false;  // every name ends in "("
    }
    for (std::size_t i = 0; i < FunctionNames.size(); ++i) {
        // Relies on the Search values from Log onwards standing in the order of FunctionNames.
        // That order, not the place in the text, decides which function goes first: in
        // "sin(1)+log(2)" it is log.
        auto name = static_cast<Search>(static_cast<int>(Search::Log) + static_cast<int>(i));
        int p = t.Where(name);
        if (p == 0) {
            continue;
        }
        const int n = static_cast<int>(FunctionNames[i].size());
        int r = t.Partner(p + n - 1);
        if (r < 1) {
            throw EvaluationFault{};
        }
        // In "ln(5)" p is 1, n is 3 and r is 5, so the argument is the one character at position
        // 4. EvaluateNested throws when the argument comes to no plain number, so ToNumber never
        // sees an error text.
        double x = ToNumber(EvaluateNested(t.Str(p + n, r - p - n), window, depth));
        t.Replace(p, r, NumberText(Apply(name, x, window)));
        return true;
    }
    return false;
}
