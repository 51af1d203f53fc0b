// Factorial: the product for whole numbers, Euler's integral for the others, and its faults.
#include <gtest/gtest.h>

#include "EvaluationFault.h"
#include "Factorial.h"
#include "NumberText.h"

namespace {

TEST(Factorial, WholeNumbersAreTheProduct) {
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(1), 1);
    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(170), 7.257415615307994e306);
}

struct GammaCase {
    double x;
    const char* text;
};

// The last digits come from carrying the midpoint by repeated addition, so they are part of
// the result.
TEST(Factorial, OtherNumbersFollowTheMidpointSum) {
    const GammaCase cases[] = {
        {0.5, "0.886226925452736"},       {-0.5, "1.77245385090547"},
        {-1.5, "-3.54490770181095"},      {2.5, "3.32335097044776"},
        {10.5, "11899423.083962"},        {169.5, "5.56209241455987E+305"},
        {170.5, "9.48336756682457E+307"}, {-170.5, "5.64822088422319E-306"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(Factorial(c.x)), c.text) << "for " << c.x;
    }
}

TEST(Factorial, FarBelowZeroTheResultIsZero) {
    EXPECT_EQ(Factorial(-200.5), 0);
    EXPECT_EQ(Factorial(-1000000000000000.5), 0);
}

TEST(Factorial, Faults) {
    for (double x : {-1.0, -2.0, 171.0, 1e20, 2147483648.0, 170.7, 200.5}) {
        EXPECT_THROW(Factorial(x), EvaluationFault) << "for " << x;
    }
}

TEST(Factorial, FaultsWhenTheRecurrenceReachesZero) {
    EXPECT_THROW(Factorial(-1.999999999999999), EvaluationFault);
}

}  // namespace
