// Plain numbers, the text-to-number conversions and the number text.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "EvaluationFault.h"
#include "NumberText.h"

namespace {

// Checks both directions between numbers and their text: how a value is written, which texts count
// as a number, and what converting them yields. The conversions that throw and that return an
// empty optional run over the same list of bad texts, so the two cannot drift apart unnoticed.
// Cases sit close to the edges where rounding, notation or acceptance changes.
struct NumberTextCase {
    double value;
    const char* text;
};

// The notation follows from the rounded value: 999999999999999.4 rounds to fifteen nines and stays
// plain, while 999999999999999.9 rounds up to 1E+15. At the small end 0.0001 is still plain and
// 0.00001 becomes 1E-05, with at least two exponent digits. Trailing zeros are dropped, so the
// root of two shows fourteen digits, and negative zero loses its sign.
TEST(NumberText, WritesFifteenSignificantDigitsInTheRightForm) {
    const NumberTextCase cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {std::sqrt(2.0), "1.4142135623731"},
        {0.1 + 0.2, "0.3"},
        {100000, "100000"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.00001, "-1E-05"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {999999999999999.4, "999999999999999"},
        {99999999999999.99, "100000000000000"},
        {12345678901234.5, "12345678901234.5"},
        {0.000123456789012345678, "0.000123456789012346"},
        {0.00009999999999999999, "0.0001"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {-2.5e-7, "-2.5E-07"},
        {1e100, "1E+100"},
        {4 * std::atan(1.0), "3.14159265358979"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {0.0, "0"},
        {-0.0, "0"},
        {-7, "-7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << "for " << c.value;
    }
}

TEST(IsPlainNumber, AcceptsTheNumberSyntax) {
    for (const char* text : {"7", "-7", "+0.5", ".5", "5.", "1e5", "1E+20", "-2.5e-3", "007", "0",
                             "1e-5", "5.e3", ".5E-0"}) {
        EXPECT_TRUE(IsPlainNumber(text)) << text;
    }
}

// An exponent needs digits of its own, at most one sign is allowed in each place, and surrounding
// spaces are not skipped.
TEST(IsPlainNumber, RejectsEverythingElse) {
    for (const char* text :
         {"",    "-",   "+",     ".",     "e5",    "1e",           "1e+", "1.2.3",
          "5%",  "3!",  "(5)",   "2+3",   "Error", "Syntax error", " 5",  "5 ",
          "--5", "+-5", "1e5.5", "1e2e3", "5e+-3", ".e5",          "x"}) {
        EXPECT_FALSE(IsPlainNumber(text)) << text;
    }
}

// Runs through all byte values, so codes from 128 up, negative where char is signed, are covered
// too.
TEST(IsPlainNumber, OnOneCharacterOnlyDigitsPass) {
    for (int code = 0; code < 256; ++code) {
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(IsPlainNumber(text), code >= '0' && code <= '9') << "character " << code;
    }
}

TEST(ToNumber, ConvertsToTheNearestNumber) {
    EXPECT_EQ(ToNumber("0.1"), 0.1);
    EXPECT_EQ(ToNumber("-2.5e-3"), -0.0025);
    EXPECT_EQ(ToNumber("1E+20"), 1e20);
    EXPECT_EQ(ToNumber(".5"), 0.5);
    EXPECT_EQ(ToNumber("+5."), 5.0);
    EXPECT_EQ(ToNumber("1.7976931348623157e308"), 1.7976931348623157e308);
    // Too small a number becomes zero without a fault, unlike one that is too large.
    EXPECT_EQ(ToNumber("1e-400"), 0.0);
    EXPECT_EQ(ToNumber("123456.789"), 123456.789);
    EXPECT_EQ(ToNumber("0.000000000000000000001"), 1e-21);
    // This is 2^53 + 1, halfway between two doubles; the tie goes to the even one, 2^53.
    EXPECT_EQ(ToNumber("9007199254740993"), 9007199254740992.0);  // beyond 53 bits: the nearest
    EXPECT_EQ(ToNumber("0.1000000000000000055511151231257827"), 0.1);
    // Negative zero compares equal to zero, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(ToNumber("-0")));
}

// Holds two kinds of failure: malformed texts, and well-formed ones beyond the largest double,
// such as 1.8e308 just above about 1.797e308.
constexpr const char* NoNumbers[] = {"",        "abc", "5%", "(5)",   "1e309", "-1e309",
                                     "1.8e308", ".",   "-.", "1.2.3", "5..",   "+"};

TEST(ToNumber, FaultsOnTextThatIsNoNumberOrTooLarge) {
    for (const char* text : NoNumbers) {
        EXPECT_THROW(ToNumber(text), EvaluationFault) << text;
    }
}

// The callers' conversion: the same Number, and nothing where the evaluation's step faults.
TEST(NumberValue, IsToNumberWithoutTheFault) {
    for (const char* text : {"0.1", "-2.5e-3", "1E+20", "+5.", "1e-400", "9007199254740993"}) {
        // An empty optional equals no number, so a missing result fails here as well.
        EXPECT_EQ(NumberValue(text), ToNumber(text)) << text;
    }
    EXPECT_TRUE(std::signbit(NumberValue("-0").value()));
    for (const char* text : NoNumbers) {
        EXPECT_EQ(NumberValue(text), std::nullopt) << text;
    }
}

// An unfinished exponent is left off whole, so "2.5e-" gives "2.5", and a second point ends the
// number, so "1.2.3" gives "1.2". Without a digit at the start, as in "+.", the result is empty.
TEST(LeadingPlainNumber, IsTheLongestStartThatIsAPlainNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.5"}, {"12.5/4", "12.5"},   {"-3 apples", "-3"}, {"1E+20x", "1E+20"},
        {"1e+", "1"},     {"2.5e-", "2.5"},     {"1.2.3", "1.2"},    {".5.", ".5"},
        {"Error", ""},    {"Syntax error", ""}, {"-", ""},           {"", ""},
        {"007", "007"},   {"+.", ""},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(LeadingPlainNumber(text), number) << text;
    }
}

}  // namespace
