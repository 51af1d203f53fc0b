// The result stage: the reduced text must be a plain number; then ">roundto(" rounds it and
// ">frac" writes it as a fraction, in that order whatever their order in the input.
#include "ResultDirectives.h"

#include <cmath>
#include <limits>

#include "EvaluationFault.h"
#include "Evaluator.h"
#include "NumberText.h"

namespace {

// The fraction search gives up after this many steps: it bounds the wait for a value that no
// fraction with a reachable denominator matches.
constexpr std::int32_t FractionSearchSteps = 1'000'000;

// The nearest 32-bit integer, halves to the even neighbour; beyond the range a fault.
std::int32_t ToInt32(double x) {
    double rounded = std::nearbyint(x);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw EvaluationFault{};
    }
    return static_cast<std::int32_t>(rounded);
}

// Whether two Numbers have the same Number text. Texts that agree in 15 significant digits
// lie within 1E-14 of each other relative to their size, so values further apart are told
// apart without writing either.
bool SameNumberText(double q, double x, const std::string& xText) {
    if (std::fabs(q - x) > 2e-14 * std::fabs(x)) {
        return false;
    }
    return NumberText(q) == xText;
}

}  // namespace

double RoundToPlaces(double x, std::int32_t places) {
    double p = Checked(std::pow(10.0, places));
    double v = Checked(p * x);
    double w = std::trunc(v);
    if (std::fabs(v - w) >= 0.5) {
        w = v < 0 ? w - 1 : w + 1;
    }
    return Checked(w / p);
}

std::string ToFraction(double x) {
    const std::string xText = NumberText(x);
    if (x == std::trunc(x)) {
        return xText;  // a whole number is its own best form, zero and negatives included
    }
    std::int32_t numerator = 1;
    std::int32_t denominator = 1;
    double q = 1;
    try {
        for (std::int32_t steps = 0;;) {
            if (SameNumberText(q, x, xText)) {
                if (denominator == 1) {
                    return xText;
                }
                return std::to_string(numerator) + "/" + std::to_string(denominator);
            }
            if (q < x) {
                if (numerator == std::numeric_limits<std::int32_t>::max()) {
                    throw EvaluationFault{};
                }
                ++numerator;
            } else {
                if (denominator == std::numeric_limits<std::int32_t>::max()) {
                    throw EvaluationFault{};
                }
                ++denominator;
                numerator = ToInt32(denominator * x);
            }
            q = static_cast<double>(numerator) / denominator;
            if (++steps == FractionSearchSteps) {
                return xText;
            }
        }
    } catch (const EvaluationFault&) {
        return xText;
    }
}

std::string ApplyResultDirectives(std::string_view t, std::string_view s) {
    if (!IsPlainNumber(t)) {
        return std::string(ErrorText);
    }
    ToNumber(t);  // a text the rounds left as written must still be a Number: --1e999 is none
    std::string result(t);
    constexpr std::string_view roundTo = ">roundto(";
    if (auto u = s.find(roundTo); u != std::string_view::npos) {
        // The count runs to the next ")", or to the end when the directive is left open.
        auto start = u + roundTo.size();
        auto close = s.find(')', u + 1);
        std::string_view places = s.substr(
            start, close == std::string_view::npos ? std::string_view::npos : close - start);
        if (!IsPlainNumber(places)) {
            return std::string(ErrorText);
        }
        result = NumberText(RoundToPlaces(ToNumber(result), ToInt32(ToNumber(places))));
    }
    if (s.find(">frac") != std::string_view::npos) {
        result = ToFraction(ToNumber(result));
    }
    return result;
}
