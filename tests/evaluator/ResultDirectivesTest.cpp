// The result directives' functions: rounding to places and the fraction search.
#include <gtest/gtest.h>

#include <cstdint>

#include "EvaluationFault.h"
#include "NumberText.h"
#include "ResultDirectives.h"

namespace {

struct RoundingCase {
    double x;
    std::int32_t places;
    double expected;
};

TEST(RoundToPlaces, RoundsHalvesAwayFromZero) {
    const RoundingCase cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.125, 2, 0.13},
        {0.666666666666667, 2, 0.67},
        {3.14159265358979, 4, 3.1416},
        {1234.5, -2, 1200},
        {1250, -2, 1300},
        {1e20, 2, 1e20},
        {1, 308, 1},
        {5, -300, 0},
        // 1.005 * 100 is held as 100.49999999999999
        {1.005, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToPlaces(c.x, c.places), c.expected) << c.x << " to " << c.places;
    }
    EXPECT_EQ(NumberText(RoundToPlaces(-0.3, 0)), "0");
}

TEST(RoundToPlaces, FaultsWhenAStepFails) {
    EXPECT_THROW(RoundToPlaces(5, 309), EvaluationFault);
    EXPECT_THROW(RoundToPlaces(5, 308), EvaluationFault);
    EXPECT_THROW(RoundToPlaces(5, -400), EvaluationFault);
    EXPECT_THROW(RoundToPlaces(5, INT32_MAX), EvaluationFault);
    EXPECT_THROW(RoundToPlaces(5, INT32_MIN), EvaluationFault);
}

struct FractionCase {
    double x;
    const char* text;
};

TEST(ToFraction, FindsTheFirstMatchingDenominator) {
    const FractionCase cases[] = {
        {0.75, "3/4"},
        {2.5, "5/2"},
        {-2.5, "-5/2"},
        {0.3, "3/10"},
        {0.333333333333333, "1/3"},
        {0.666666666666667, "2/3"},
        {3.14285714285714, "22/7"},
        {0.125, "1/8"},
        {0.67, "67/100"},
        {-0.5, "-1/2"},
        {-0.75, "-3/4"},
        // whole numbers keep their number text
        {3, "3"},
        {0, "0"},
        {-3, "-3"},
        {-1, "-1"},
        // not whole, but written as a whole number: the first quotient matches
        {1.0000000000000002, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToFraction(c.x), c.text) << "for " << c.x;
    }
}

TEST(ToFraction, GivesTheNumberTextWhenTheSearchEnds) {
    const FractionCase cases[] = {
        // no match within the step limit
        {3.141592653589793, "3.14159265358979"},
        {1e-10, "1E-10"},
        {2000000, "2000000"},
        // next to a whole number every denominator misses by one either side
        {2.0000000000001, "2.0000000000001"},
        {0.99999999999999, "0.99999999999999"},
        // the numerator leaves the 32-bit range
        {-5000000000.5, "-5000000000.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToFraction(c.x), c.text) << "for " << c.x;
    }
}

}  // namespace
