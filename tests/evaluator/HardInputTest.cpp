// Worst-case inputs: however deep, long or malformed, an expression ends in a result text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

#include "Evaluator.h"
#include "EvaluatorNumbers.h"
#include "RepeatedText.h"

namespace {

// Feeds oversized and random expressions to the evaluator through this helper, which fixes the
// previous result at 5 and the angle unit at degrees. Where the value is known, a test demands it,
// in some deep nestings with the error text as the other permitted outcome. For the megabyte and
// random inputs, IsResultText checks just the form of the answer, so a crash, a hang or a stray
// text is what these tests would reveal.
std::string Evaluate(std::string_view expression) {
    return EvaluateExpression(expression, FixedWindowValues("5", "DEG"));
}

// Splits at the first slash and wants a whole numerator and a denominator of digits alone. "1.5/2"
// fails on the point, "3/-4" on the sign, and "1/2/3" because "2/3" is left as denominator.
bool IsFractionText(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const auto numerator = text.substr(0, slash);
    const auto denominator = text.substr(slash + 1);
    return IsPlainNumber(numerator) && IsPlainNumber(denominator) &&
           numerator.find_first_of(".eE") == std::string_view::npos &&
           denominator.find_first_not_of("0123456789") == std::string_view::npos;
}

::testing::AssertionResult IsResultText(const std::string& result) {
    // Both error texts count as results, since malformed input is expected to end in one.
    if (result == ErrorText || result == SyntaxErrorText || IsPlainNumber(result) ||
        IsFractionText(result)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << result << "\" is no result text";
}

struct NestingCase {
    std::string_view opening;  // one level: a "(" or a function name
    std::string_view inside;
    bool closed;  // else the input rewriting supplies the ")"
    std::string_view result;
};

// Each group and each function argument is evaluated by a call one level deeper; 256 levels
// below the outermost call are allowed, one more is an error.
TEST(HardInput, TheDeepestNestingIsEvaluatedAndOneDeeperIsAnError) {
    constexpr std::size_t DeepestNesting = 256;
    const NestingCase cases[] = {
        {"(", "1+1", true, "2"},
        {"(", "1", false, "1"},
        {"abs(", "-1", true, "1"},
        {"sin(", "0", false, "0"},
    };
    for (const auto& c : cases) {
        for (std::size_t depth : {DeepestNesting, DeepestNesting + 1}) {
            const std::string expression = Repeated(c.opening, depth) + std::string(c.inside) +
                                           (c.closed ? Repeated(")", depth) : "");
            EXPECT_EQ(Evaluate(expression), depth > DeepestNesting ? ErrorText : c.result)
                << depth << " times \"" << c.opening << "\" around " << c.inside;
        }
    }
}

TEST(HardInput, HundredThousandNestedParentheses) {
    EXPECT_EQ(Evaluate(Repeated("(", 100000) + "1" + Repeated(")", 100000)), ErrorText);
}

TEST(HardInput, HundredThousandUnclosedParentheses) {
    EXPECT_EQ(Evaluate(Repeated("(", 100000) + "1"), ErrorText);
}

TEST(HardInput, HundredThousandClosingParentheses) {
    EXPECT_EQ(Evaluate(Repeated(")", 100000)), SyntaxErrorText);
    EXPECT_EQ(Evaluate(Repeated(")(", 50000)), SyntaxErrorText);
}

TEST(HardInput, TenThousandNestedFunctionCalls) {
    EXPECT_EQ(Evaluate(Repeated("abs(", 10000) + "-1" + Repeated(")", 10000)), ErrorText);
}

// The last "sqr(" is applied first, so the calls never nest deeper than one argument.
TEST(HardInput, TenThousandSquareRootsInsideOut) {
    EXPECT_EQ(Evaluate(Repeated("sqr(", 10000) + "1"), "1");
}

TEST(HardInput, LongSumIsExact) {
    // 9999 repeated terms and the last one make 10000 * 123456 = 1234560000.
    EXPECT_EQ(Evaluate(Repeated("123456+", 9999) + "123456"), "1234560000");
}

TEST(HardInput, OneMegabyteOfDigitsAndOperators) {
    // The piece has 14 characters, so 75000 of them and the final "1", which completes the last
    // "+", make 1050001.
    const auto expression = Repeated("123456*7-89/3+", 75000) + "1";
    ASSERT_GE(expression.size(), 1000000u);
    EXPECT_TRUE(IsResultText(Evaluate(expression)));
}

// Random pieces of the language in random order, from fixed seeds.
std::string RandomExpression(std::initializer_list<std::string_view> pieces, unsigned seed) {
    std::mt19937 random(seed);
    // The distribution includes its upper bound, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string expression;
    // The length is tested before a piece is added, so the text may run past 100000 by part of the
    // last piece.
    while (expression.size() < 100000) {
        expression += pieces.begin()[pick(random)];
    }
    return expression;
}

TEST(HardInput, HundredKilobytesOfRandomPieces) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const auto expression = RandomExpression(
            {"0",   "1",    "7",    "9",    ".",    "e",   "+",    "-",    "*",    "/",
             "^",   "%",    "!",    "(",    ")",    "mod", "sin(", "cos(", "asn(", "log(",
             "ln(", "exp(", "sqr(", "int(", "abs(", "pi",  "ans",  " ",    ",",    "x"},
            seed);
        // The seed in the message is enough to build the failing expression again with the same
        // standard library.
        EXPECT_TRUE(IsResultText(Evaluate(expression))) << "seed " << seed;
    }
}

// Without parentheses every piece stays in one long working text.
TEST(HardInput, HundredKilobytesOfRandomNumbersAndOperators) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const auto expression = RandomExpression({"0", "1", "7", "9", "23", "456", ".", "e", "e-",
                                                  "+", "-", "*", "/", "^", "%", "!", "mod", "pi"},
                                                 seed);
        EXPECT_TRUE(IsResultText(Evaluate(expression))) << "seed " << seed;
    }
}

}  // namespace
