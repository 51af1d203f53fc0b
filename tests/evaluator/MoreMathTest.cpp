// MoreMath: exact results of the numeric functions, in their order of operations, and faults.
#include <gtest/gtest.h>

#include "EvaluationFault.h"
#include "MoreMath.h"

namespace {

using namespace MoreMath;

struct ExactCase {
    const char* name;
    double actual;
    double expected;
};

// Dividing last rounds late: 13 * 9 = 117 is exact, and 117 / 10 gives the double nearest 11.7.
// The finite result for 1e307 degrees also limits the first factor of DegToGrad to about 17.9, so
// multiplying by 10 before dividing by 9 fits, but multiplying by 100 would overflow.
TEST(MoreMath, AngleConversionsMultiplyFirstAndDivideSecond) {
    const double pi = Pi();
    const ExactCase cases[] = {
        {"Pi", pi, 3.141592653589793},
        {"DegToRad(180)", DegToRad(180), pi},
        {"DegToRad(3)", DegToRad(3), 0.05235987755982988},
        {"RadToDeg(Pi)", RadToDeg(pi), 180},
        {"DegToGrad(90)", DegToGrad(90), 100},
        {"DegToGrad(1e307)", DegToGrad(1e307), 1.1111111111111111e307},
        {"GradToDeg(100)", GradToDeg(100), 90},
        {"GradToDeg(13)", GradToDeg(13), 11.7},
        {"GradToRad(200)", GradToRad(200), pi},
        {"RadToGrad(Pi)", RadToGrad(pi), 200},
    };
    for (const auto& c : cases) {
        // The comparison is exact on purpose: EXPECT_DOUBLE_EQ accepts a difference of a few
        // last-place units and could let a changed order of operations pass.
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

// The angle is rounded to a double in radians before the function is applied, and that error stays
// in the result. Half of pi is not exact, so CosDeg(90) is about 6.1e-17 instead of 0, and
// TanDeg(90) is a large finite number instead of a fault.
TEST(MoreMath, TrigonometryInDegreesAndGrads) {
    const ExactCase cases[] = {
        {"SinDeg(30)", SinDeg(30), 0.49999999999999994},
        {"SinDeg(-30)", SinDeg(-30), -0.49999999999999994},
        {"CosDeg(60)", CosDeg(60), 0.5000000000000001},
        {"TanDeg(45)", TanDeg(45), 0.9999999999999999},
        {"CosDeg(90)", CosDeg(90), 6.123233995736766e-17},
        {"SinDeg(180)", SinDeg(180), 1.2246467991473532e-16},
        {"TanDeg(90)", TanDeg(90), 1.633123935319537e16},
        {"SinGrad(100)", SinGrad(100), 1},
        {"CosGrad(100)", CosGrad(100), 6.123233995736766e-17},
        {"TanGrad(50)", TanGrad(50), 0.9999999999999999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

// Both ends of the domain, 1 and -1, must give full results. Just below 1 the arcsine is steep:
// one double lower, the angle is already about 1.49e-8 short of half pi, so the near-end case
// shows whether precision is lost there.
TEST(MoreMath, InverseTrigonometry) {
    const ExactCase cases[] = {
        {"ArcSin(1)", ArcSin(1), 1.5707963267948966},
        {"ArcSin(-1)", ArcSin(-1), -1.5707963267948966},
        {"ArcSin(0.9999999999999999)", ArcSin(0.9999999999999999), 1.5707963118937354},
        {"ArcCos(1)", ArcCos(1), 0},
        {"ArcCos(-1)", ArcCos(-1), Pi()},
        {"ArcCos(0)", ArcCos(0), 1.5707963267948966},
        {"ArcSinDeg(1)", ArcSinDeg(1), 90},
        {"ArcSinDeg(0.5)", ArcSinDeg(0.5), 30.000000000000004},
        {"ArcCosDeg(0.5)", ArcCosDeg(0.5), 59.99999999999999},
        {"ArcCosDeg(-1)", ArcCosDeg(-1), 180},
        {"ArcTanDeg(1)", ArcTanDeg(1), 45},
        {"ArcSinGrad(1)", ArcSinGrad(1), 100},
        {"ArcSinGrad(-1)", ArcSinGrad(-1), -100},
        {"ArcCosGrad(0)", ArcCosGrad(0), 100},
        {"ArcCosGrad(-1)", ArcCosGrad(-1), 200},
        {"ArcTanGrad(1)", ArcTanGrad(1), 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

// The limit has no tolerance: 1.0000000000000002 is the next double above 1 and already faults.
// The degree and grad forms must fault too, where the standard library functions would return NaN.
TEST(MoreMath, InverseTrigonometryFaultsOutsideItsDomain) {
    EXPECT_THROW(ArcSin(1.0000000000000002), EvaluationFault);
    EXPECT_THROW(ArcSin(-1.5), EvaluationFault);
    EXPECT_THROW(ArcCos(-1.5), EvaluationFault);
    EXPECT_THROW(ArcCos(2), EvaluationFault);
    EXPECT_THROW(ArcSinDeg(1.5), EvaluationFault);
    EXPECT_THROW(ArcCosDeg(-2), EvaluationFault);
    EXPECT_THROW(ArcSinGrad(-1.5), EvaluationFault);
    EXPECT_THROW(ArcCosGrad(1.5), EvaluationFault);
}

// No intermediate has a wider exponent range: the first step that overflows is the fault.
TEST(MoreMath, ConversionsFaultWhereAStepOverflows) {
    // 1e308 times pi is about 3.14e308, above the largest double of about 1.8e308, so the
    // multiplication faults although the final 1.7e306 would fit.
    EXPECT_THROW(DegToRad(1e308), EvaluationFault);
    EXPECT_THROW(RadToDeg(2e306), EvaluationFault);
    // Here the result itself, about 1.89e308, is too large as well.
    EXPECT_THROW(DegToGrad(1.7e308), EvaluationFault);
    EXPECT_THROW(GradToDeg(1e308), EvaluationFault);
    EXPECT_THROW(RadToGrad(2e306), EvaluationFault);
    EXPECT_THROW(GradToRad(1e308), EvaluationFault);
    // The sine and cosine are bounded, so the fault comes from converting the angle to radians
    // first.
    EXPECT_THROW(SinDeg(1e308), EvaluationFault);
    EXPECT_THROW(CosGrad(1e308), EvaluationFault);
}

// The result is the dividend minus the truncated quotient times the divisor: -7 / 3 truncates to
// -2, and -7 + 6 leaves -1. Rounding of the quotient matters: 0.3 / 0.1 is held just below 3 and
// truncates to 2, while 1 / 0.1 rounds to exactly 10 and leaves 0, where std::fmod would leave
// nearly 0.1.
TEST(FloatMod, TakesTheSignOfTheDividend) {
    const ExactCase cases[] = {
        {"FloatMod(7, 3)", FloatMod(7, 3), 1},
        {"FloatMod(-7, 3)", FloatMod(-7, 3), -1},
        {"FloatMod(7, -3)", FloatMod(7, -3), 1},
        {"FloatMod(5.5, 2)", FloatMod(5.5, 2), 1.5},
        {"FloatMod(10, 2.5)", FloatMod(10, 2.5), 0},
        {"FloatMod(-2, 5)", FloatMod(-2, 5), -2},
        // the quotient is rounded before it is truncated
        {"FloatMod(0.3, 0.1)", FloatMod(0.3, 0.1), 0.09999999999999998},
        {"FloatMod(1, 0.1)", FloatMod(1, 0.1), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

// 1e300 / 1e-10 would be 1e310, so the quotient overflows even though a remainder exists
// mathematically.
TEST(FloatMod, FaultsOnAZeroDivisorAndAnOverflowingQuotient) {
    EXPECT_THROW(FloatMod(5, 0), EvaluationFault);
    EXPECT_THROW(FloatMod(0, 0), EvaluationFault);
    EXPECT_THROW(FloatMod(1e300, 1e-10), EvaluationFault);
}

// The quotient of two rounded natural logarithms may miss a whole number, as for 1000; std::log10
// would not reproduce these expected values.
TEST(Log10, DividesByTheLogarithmOfTen) {
    EXPECT_EQ(Log10(10), 1);
    EXPECT_EQ(Log10(100), 2);
    EXPECT_EQ(Log10(1000), 2.9999999999999996);
    EXPECT_EQ(Log10(0.001), -2.9999999999999996);
    EXPECT_THROW(Log10(0), EvaluationFault);
    EXPECT_THROW(Log10(-1), EvaluationFault);
}

}  // namespace
