// Input rewriting: the full and working texts that the rounds start from.
#include <gtest/gtest.h>

#include <string>

#include "EvaluationFault.h"
#include "InputRewriting.h"

namespace {

// A single long run of 100000 parentheses has to be counted in full, and text without the
// character gives 0, just as empty text does.
TEST(CountOccurrences, CountsOneCharacter) {
    EXPECT_EQ(CountOccurrences("", '('), 0);
    EXPECT_EQ(CountOccurrences("abc", ')'), 0);
    EXPECT_EQ(CountOccurrences("(()", '('), 2);
    EXPECT_EQ(CountOccurrences("(()", ')'), 1);
    EXPECT_EQ(CountOccurrences("))))", ')'), 4);
    EXPECT_EQ(CountOccurrences(std::string(100000, '('), '('), 100000);
}

struct RewritingCase {
    const char* expression;
    const char* previousResult;
    const char* full;
    const char* working;
};

// The full text has spaces removed, letters lowered, and pi and ans replaced by values; an empty
// previous result gives a bare 0, any other goes in parentheses. The working text also drops the
// ">" directive, closes open groups and writes out implied multiplication. After *, ^ or mod, a
// negated group gets parentheses of its own: with the usual precedence 5^-1*(2) would be 0.4,
// while 5^(-1*(2)) is 0.04.
TEST(RewriteInput, GivesTheFullAndWorkingTexts) {
    const RewritingCase cases[] = {
        {"2 + 3", "", "2+3", "2+3"},
        {"PI", "", "3.14159265358979", "3.14159265358979"},
        {"ans+1", "", "0+1", "0+1"},
        {"ans+1", "1E+20", "(1E+20)+1", "(1E+20)+1"},
        {"2ans", "5", "2(5)", "2*(5)"},
        {"5>RoundTo(2)", "", "5>roundto(2)", "5"},
        {"Ans>Frac", "0.75", "(0.75)>frac", "(0.75)"},
        {"(1+2", "", "(1+2", "(1+2)"},
        {"2(3)4", "", "2(3)4", "2*(3)*4"},
        {"(2)(3)", "", "(2)(3)", "(2)*(3)"},
        {"-(2)", "", "-(2)", "-1*(2)"},
        {"--(2)", "", "--(2)", "--1*(2)"},
        {"5+-(2)", "", "5+-(2)", "5+-1*(2)"},
        {"2*-(3+4)", "", "2*-(3+4)", "2*(-1*(3+4))"},
        {"2*-((1+2)+3)", "", "2*-((1+2)+3)", "2*(-1*((1+2)+3))"},
        {"5^-(2)", "", "5^-(2)", "5^(-1*(2))"},
        {"7mod-(2)", "", "7mod-(2)", "7mod(-1*(2))"},
        {"2)(3", "", "2)(3", "2)*(3"},
    };
    for (const auto& c : cases) {
        const auto rewritten = RewriteInput(c.expression, c.previousResult);
        ASSERT_TRUE(rewritten.has_value()) << c.expression;
        EXPECT_EQ(rewritten->full, c.full) << c.expression;
        EXPECT_EQ(rewritten->working, c.working) << c.expression;
    }
}

// An empty result is the answer when closing parentheses outnumber opening ones, as in "(1))" with
// two against one.
TEST(RewriteInput, RejectsMoreClosingThanOpeningParentheses) {
    for (const char* expression : {")", "1+2)", "(1))", "sqr(4))"}) {
        EXPECT_FALSE(RewriteInput(expression, "").has_value()) << expression;
    }
}

// With one parenthesis of each kind the count check passes, but nothing after the last "(" closes
// it, so the rewriting of "-(" throws instead of returning empty.
TEST(RewriteInput, FaultsWhenANegatedGroupHasNoPartner) {
    EXPECT_THROW(RewriteInput(")2*-(", ""), EvaluationFault);
}

}  // namespace
