// Input rewriting, once per evaluation call: letter case and blanks stop mattering, "pi" and
// "ans" are replaced, the directives are split off, missing ")" are supplied, and the products
// next to parentheses, "pi" and function names are made explicit.
#include "InputRewriting.h"

#include <algorithm>
#include <array>
#include <vector>

#include "EvaluationFault.h"
#include "FunctionNames.h"
#include "MoreMath.h"
#include "NumberText.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EndsAValue(const std::string& text) {
    return !text.empty() && (IsDigit(text.back()) || text.back() == ')');
}

std::string LowerCaseWithoutBlanks(std::string_view expression) {
    std::string text;
    text.reserve(expression.size());
    for (char c : expression) {
        if (c == ' ') {
            continue;
        }
        text += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

// "pi" becomes the Pi text, with a "*" against a value on either side: 2pi is 2 times pi.
std::string ReplacePi(const std::string& text) {
    static const std::string piText = [] {
        std::string text = NumberText(MoreMath::Pi());
        std::replace(text.begin(), text.end(), ',', '.');
        return text;
    }();
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "pi") != 0) {
            result += text[i++];
            continue;
        }
        if (EndsAValue(result)) {
            result += '*';
        }
        result += piText;
        i += 2;
        if (i < text.size() && IsDigit(text[i])) {
            result += '*';
        }
    }
    return result;
}

std::string ReplaceAns(const std::string& text, std::string_view previousResult) {
    std::string answerText = "0";
    if (!previousResult.empty()) {
        answerText = '(';
        answerText += previousResult;
        answerText += ')';
    }
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "ans") == 0) {
            result += answerText;
            i += 3;
        } else {
            result += text[i++];
        }
    }
    return result;
}

// A "*" before a function name that follows a value: 2sqr(4) is 2 times sqr(4).
std::string InsertProductsBeforeFunctions(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto name = FunctionNames.end();
        if (text[i] >= 'a' && text[i] <= 'z') {
            name =
                std::find_if(FunctionNames.begin(), FunctionNames.end(),
                             [&](std::string_view n) { return text.compare(i, n.size(), n) == 0; });
        }
        if (name == FunctionNames.end()) {
            result += text[i++];
            continue;
        }
        if (EndsAValue(result)) {
            result += '*';
        }
        result += *name;
        i += name->size();
    }
    return result;
}

// The walk over the parentheses, in the order they stand: "*" between a value and "(" or
// between ")" and a value, "1*" between a sign and "(", and a negated group "(-1*" ... ")"
// after "*", "/", "^" and "mod". A "(" in first place, and every "(" before the first ")"
// then, is left to the nested call that evaluates that group.
std::string WalkParentheses(const std::string& t) {
    // Each "(" paired with its ")" the way nesting pairs them; -1 for none.
    std::vector<int> partner(t.size(), -1);
    std::vector<int> open;
    for (std::size_t j = 0; j < t.size(); ++j) {
        if (t[j] == '(') {
            open.push_back(static_cast<int>(j));
        } else if (t[j] == ')' && !open.empty()) {
            partner[open.back()] = static_cast<int>(j);
            open.pop_back();
        }
    }
    std::vector<int> closesAfter(t.size(), 0);  // ")" that a negated group adds after j
    bool skipping = !t.empty() && t[0] == '(';
    std::string result;
    result.reserve(t.size() + t.size() / 2);
    auto closeParenthesis = [&](char next) {
        result += ')';
        if (IsDigit(next) || next == '(') {
            result += '*';
        }
    };
    for (std::size_t j = 0; j < t.size(); ++j) {
        char c = t[j];
        if (c == '(' && !skipping) {
            std::size_t n = result.size();
            if (EndsAValue(result)) {
                result += '*';
            } else if (result.back() == '-') {
                bool afterOperator = n >= 2 && (result[n - 2] == '*' || result[n - 2] == '/' ||
                                                result[n - 2] == '^' ||
                                                (n >= 4 && result.compare(n - 4, 3, "mod") == 0));
                if (afterOperator) {
                    if (partner[j] < 0) {
                        throw EvaluationFault{};
                    }
                    result.back() = '(';
                    result += "-1*";
                    ++closesAfter[partner[j]];
                } else {
                    result += "1*";
                }
            }
            result += '(';
        } else if (c == ')') {
            skipping = false;
            char after = j + 1 < t.size() ? t[j + 1] : '\0';
            for (int k = closesAfter[j]; k >= 0; --k) {
                closeParenthesis(k > 0 ? ')' : after);
            }
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

std::int32_t CountOccurrences(std::string_view text, char character) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), character));
}

std::optional<RewrittenInput> RewriteInput(std::string_view expression,
                                           std::string_view previousResult) {
    std::string s = ReplaceAns(ReplacePi(LowerCaseWithoutBlanks(expression)), previousResult);
    std::string t = InsertProductsBeforeFunctions(s.substr(0, s.find('>')));
    if (t.size() > (1u << 28)) {
        throw EvaluationFault{};  // positions must stay within 32 bits
    }
    std::int32_t opening = CountOccurrences(t, '(');
    std::int32_t closing = CountOccurrences(t, ')');
    if (closing > opening) {
        return std::nullopt;
    }
    t.append(static_cast<std::size_t>(opening - closing), ')');
    return RewrittenInput{std::move(s), WalkParentheses(t)};
}
