// The function table: the twelve names with their "(", in the order the function stage searches
// them, each with the call the stage applies and what the function computes. The searches of the
// working text, the stage itself and the input rewriting all take the names from here.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

#include "EvaluationFault.h"
#include "MoreMath.h"

// Which of a name's calls the stage applies when the text holds several.
enum class Occurrence { First, Last };

using Operation = double (*)(double);

// A trigonometric function's operation in each angle unit.
struct AngleOperations {
    Operation deg;
    Operation rad;
    Operation grad;
};

struct NamedFunction {
    std::string_view name;
    Occurrence applied;
    std::variant<Operation, AngleOperations> operation;
};

inline constexpr auto FunctionTable = [] {
    using namespace MoreMath;
    using enum Occurrence;
    // The platform's own functions, which the table cannot point at directly.
    const Operation naturalLogarithm = [](double x) { return Checked(std::log(x)); };
    const Operation exponential = [](double x) { return Checked(std::exp(x)); };
    const Operation squareRoot = [](double x) { return Checked(std::sqrt(x)); };
    const Operation truncated = [](double x) { return std::trunc(x); };
    const Operation absolute = [](double x) { return std::fabs(x); };
    const Operation sine = [](double x) { return std::sin(x); };
    const Operation cosine = [](double x) { return std::cos(x); };
    const Operation tangent = [](double x) { return std::tan(x); };
    const Operation arcTangent = [](double x) { return std::atan(x); };
    return std::to_array<NamedFunction>({
        {"log(", First, Log10},
        {"ln(", First, naturalLogarithm},
        {"exp(", First, exponential},
        {"sin(", First, AngleOperations{SinDeg, sine, SinGrad}},
        {"asn(", First, AngleOperations{ArcSinDeg, ArcSin, ArcSinGrad}},
        {"cos(", First, AngleOperations{CosDeg, cosine, CosGrad}},
        {"acs(", First, AngleOperations{ArcCosDeg, ArcCos, ArcCosGrad}},
        {"tan(", First, AngleOperations{TanDeg, tangent, TanGrad}},
        {"atn(", First, AngleOperations{ArcTanDeg, arcTangent, ArcTanGrad}},
        {"sqr(", Last, squareRoot},
        {"int(", First, truncated},
        {"abs(", First, absolute},
    });
}();

// The stage looks for names only in a text with a "(", and the input rewriting takes the first
// name that starts at a position: both hold because no name is the start of another.
constexpr bool EndsInItsOnlyParenthesis(const NamedFunction& function) {
    return function.name.find('(') == function.name.size() - 1;
}
static_assert(std::ranges::all_of(FunctionTable, EndsInItsOnlyParenthesis));
