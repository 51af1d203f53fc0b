// The one fault of an evaluation: thrown where a step fails, turned into ErrorText at the
// boundary of the call of EvaluateExpression in which it arose.
#pragma once

#include <cmath>

struct EvaluationFault {};

// A floating-point step's fault test: inputs are finite, so a non-finite result is a division
// by zero, an invalid operation or an overflow.
inline double Checked(double value) {
    if (!std::isfinite(value)) {
        throw EvaluationFault{};
    }
    return value;
}
