// x! for the postfix "!": the product for whole x; for any other x, Euler's integral for the
// gamma function by the midpoint rule at a point between 170 and 171, then the recurrence
// stepped down (or up) to x + 1.
#include "Factorial.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "EvaluationFault.h"

namespace {

// The sum as the convergence test sees it: rounded to 15 significant digits. Two sums look the
// same exactly when these digits agree (the sum is far above 1E+36 once a term is in).
std::string_view SignificantDigits(double value, char (&buffer)[32]) {
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

double WholeFactorial(double x) {
    if (x < 0) {
        throw EvaluationFault{};  // invalid argument
    }
    if (x >= 2147483648.0) {
        throw EvaluationFault{};  // overflow of the count
    }
    auto n = static_cast<std::int32_t>(x);
    double r = 1;
    for (std::int32_t i = 1; i <= n; ++i) {
        r = Checked(i * r);
    }
    return r;
}

}  // namespace

double Factorial(double x) {
    if (x == std::trunc(x)) {
        return WholeFactorial(x);
    }
    double n = Checked((x - std::floor(x)) + 170);
    const double h = 10.0 / 3;
    double t = h / 2;
    double r = 0;
    char before[32];
    char after[32];
    std::string_view sumBefore;
    std::string_view sumAfter;
    do {
        sumBefore = SignificantDigits(r, before);
        double exponent = Checked(Checked((n - 1) * std::log(t)) - t);
        r = Checked(Checked(std::exp(exponent)) * h + r);
        t = Checked(h + t);  // carried by addition: the last digits depend on it
        sumAfter = SignificantDigits(r, after);
    } while (sumBefore != sumAfter);
    while (x + 1.5 < n) {
        n = n - 1;
        r = Checked(r / n);
        if (r == 0) {
            break;  // zero stays zero; far below zero this would take ~-x steps
        }
    }
    while (n < x + 0.5) {
        r = Checked(r * n);
        n = n + 1;
    }
    return r;
}
