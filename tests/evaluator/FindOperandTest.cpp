// Operand scanning: the bound and flags of the number beside an operator, and the sign helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "FindOperand.h"

namespace {

struct OperandCase {
    const char* t;
    int p;
    bool leftward;
    int bound;
    bool percent;
    bool factorial;
    bool parenthesised;
};

constexpr bool Left = true;
constexpr bool Right = false;

TEST(FindOperand, FindsTheBoundAndFlags) {
    const OperandCase cases[] = {
        // a sign right after the operator belongs to the right operand, a "+" does not
        {"2*-3", 2, Right, 4, false, false, false},
        {"2*+3", 2, Right, 2, false, false, false},
        {"2^-1", 2, Right, 4, false, false, false},
        {"2*3-4", 2, Right, 3, false, false, false},
        {"7mod-3", 4, Right, 6, false, false, false},
        // leftward, a "-" is the operand's sign only after an operator or at the start
        {"-2^2", 3, Left, 1, false, false, false},
        {"6-8*2", 4, Left, 3, false, false, false},
        {"1-2*-3", 4, Left, 3, false, false, false},
        {"2^-3^2", 5, Left, 4, false, false, false},
        {"+5*2", 3, Left, 2, false, false, false},
        // a "(" before the "-" keeps a negative base whole
        {"(-2)^2", 5, Left, 1, false, false, true},
        {"2*(3)", 2, Right, 5, false, false, true},
        // exponents: leftward always, rightward with a sign or a digit after the letter
        {"1E+20*2", 6, Left, 1, false, false, false},
        {"1e5+1", 4, Left, 1, false, false, false},
        {"1e-5-2", 5, Left, 1, false, false, false},
        {"2*1E-5", 2, Right, 6, false, false, false},
        {"2*1e5", 2, Right, 5, false, false, false},
        {"95-2e2", 3, Right, 6, false, false, false},
        {"2*1e", 2, Right, 3, false, false, false},
        {"2*1ex", 2, Right, 3, false, false, false},
        // postfix flags look at the operand's end only
        {"5%*2", 3, Left, 1, true, false, false},
        {"3!!+1", 4, Left, 1, false, true, false},
        {"5!%*2", 4, Left, 1, true, true, false},
        {"5%!*2", 4, Left, 1, true, true, false},
        {"5%3*2", 4, Left, 1, false, false, false},
        // empty operands, at either end of the text
        {"5+", 2, Right, 2, false, false, false},
        {"*2", 1, Left, 1, false, false, false},
    };
    for (const auto& c : cases) {
        // Start the flags opposite to what is expected: every call must set all three.
        bool percent = !c.percent;
        bool factorial = !c.factorial;
        bool parenthesised = !c.parenthesised;
        const int bound = FindOperand(c.t, c.p, percent, factorial, c.leftward, parenthesised);
        const auto where = testing::Message() << c.t << " from " << c.p;
        EXPECT_EQ(bound, c.bound) << where;
        EXPECT_EQ(percent, c.percent) << where;
        EXPECT_EQ(factorial, c.factorial) << where;
        EXPECT_EQ(parenthesised, c.parenthesised) << where;
    }
}

TEST(IsNegative, IsTrueBelowZeroOnly) {
    EXPECT_TRUE(IsNegative(-0.5));
    EXPECT_TRUE(IsNegative(-1e-300));
    EXPECT_FALSE(IsNegative(0.0));
    EXPECT_FALSE(IsNegative(-0.0));
    EXPECT_FALSE(IsNegative(2.0));
}

TEST(Negate, ChangesTheSign) {
    EXPECT_EQ(Negate(2.5), -2.5);
    EXPECT_EQ(Negate(-1e-300), 1e-300);
    EXPECT_TRUE(std::signbit(Negate(0.0)));
}

}  // namespace
