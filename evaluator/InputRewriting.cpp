// Input rewriting, once per evaluation call: letter case and blanks stop mattering, "pi" and
// "ans" are replaced, the directives are split off, missing ")" are supplied, and the products
// next to parentheses, "pi" and function names are made explicit.
#include "InputRewriting.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <vector>

#include "EvaluationFault.h"
#include "FunctionTable.h"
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
    std::string text(expression.size(), '\0');
    char* out = text.data();
    for (char c : expression) {
        if (c != ' ') {
            *out++ = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

// "pi" becomes the Pi text, with a "*" against a value on either side: 2pi is 2 times pi.
std::string ReplacePi(std::string text) {
    static const std::string piText = [] {
        std::string text = NumberText(MoreMath::Pi());
        std::replace(text.begin(), text.end(), ',', '.');
        return text;
    }();
    std::size_t at = text.find("pi");
    if (at == std::string::npos) {
        return text;
    }
    std::string result;
    result.reserve(text.size() + 16);
    std::size_t from = 0;
    for (; at != std::string::npos; at = text.find("pi", from)) {
        result.append(text, from, at - from);
        if (EndsAValue(result)) {
            result += '*';
        }
        result += piText;
        from = at + 2;
        if (from < text.size() && IsDigit(text[from])) {
            result += '*';
        }
    }
    result.append(text, from);
    return result;
}

std::string ReplaceAns(std::string text, std::string_view previousResult) {
    std::size_t at = text.find("ans");
    if (at == std::string::npos) {
        return text;
    }
    // Every nested call reads the previous result again, so one that itself says "ans" would be
    // put in again at every level without end: it stands for no value.
    if (LowerCaseWithoutBlanks(previousResult).find("ans") != std::string::npos) {
        throw EvaluationFault{};
    }
    std::string answerText = "0";
    if (!previousResult.empty()) {
        answerText = '(';
        answerText += previousResult;
        answerText += ')';
    }
    std::string result;
    std::size_t from = 0;
    for (; at != std::string::npos; at = text.find("ans", from)) {
        result.append(text, from, at - from);
        result += answerText;
        from = at + 3;
    }
    result.append(text, from);
    return result;
}

// A "*" before a function name that follows a value: 2sqr(4) is 2 times sqr(4).
std::string InsertProductsBeforeFunctions(std::string text) {
    static constexpr auto beginsAName = [] {
        std::array<bool, 256> begins{};
        for (const NamedFunction& function : FunctionTable) {
            begins[static_cast<unsigned char>(function.name.front())] = true;
        }
        return begins;
    }();
    auto isFirstLetter = [](char c) { return beginsAName[static_cast<unsigned char>(c)]; };
    auto nextName = [&](std::size_t from) {
        return static_cast<std::size_t>(
            std::find_if(text.begin() + from, text.end(), isFirstLetter) - text.begin());
    };
    std::size_t at = nextName(0);
    if (at == text.size()) {
        return text;
    }
    std::string result;
    result.reserve(text.size() + 8);
    std::size_t from = 0;
    for (; at < text.size(); at = nextName(from)) {
        result.append(text, from, at - from);
        auto function =
            std::find_if(FunctionTable.begin(), FunctionTable.end(), [&](const NamedFunction& f) {
                return f.name.front() == text[at] && text.compare(at, f.name.size(), f.name) == 0;
            });
        if (function == FunctionTable.end()) {
            result += text[at];
            from = at + 1;
            continue;
        }
        if (EndsAValue(result)) {
            result += '*';
        }
        result += function->name;
        from = at + function->name.size();
    }
    result.append(text, from);
    return result;
}

// The walk over the parentheses, in the order they stand: "*" between a value and "(" or
// between ")" and a value, "1*" between a sign and "(", and a negated group "(-1*" ... ")"
// after "*", "/", "^" and "mod". A "(" in first place, and every "(" before the first ")"
// then, is left to the nested call that evaluates that group.
std::string WalkParentheses(const std::string& t) {
    // Each "(" paired with its ")" the way nesting pairs them, -1 for none; made when a
    // negated group first needs it.
    std::vector<int> partner;
    auto partnerOf = [&](std::size_t j) {
        if (partner.empty()) {
            partner.assign(t.size(), -1);
            std::vector<int> open;
            for (std::size_t k = 0; k < t.size(); ++k) {
                if (t[k] == '(') {
                    open.push_back(static_cast<int>(k));
                } else if (t[k] == ')' && !open.empty()) {
                    partner[open.back()] = static_cast<int>(k);
                    open.pop_back();
                }
            }
        }
        return partner[j];
    };
    // The ")" after which a negated group adds its own ")", nearest first.
    std::priority_queue<int, std::vector<int>, std::greater<>> closesAfter;
    bool skipping = !t.empty() && t[0] == '(';
    std::string result;
    result.reserve(t.size() + t.size() / 2);
    auto closeParenthesis = [&](char next) {
        result += ')';
        if (IsDigit(next) || next == '(') {
            result += '*';
        }
    };
    auto isParenthesis = [](char c) { return c == '(' || c == ')'; };
    for (std::size_t j = 0; j < t.size(); ++j) {
        auto next = static_cast<std::size_t>(std::find_if(t.begin() + j, t.end(), isParenthesis) -
                                             t.begin());
        if (next != j) {
            result.append(t, j, next - j);
            j = next;
        }
        if (j == t.size()) {
            break;
        }
        if (t[j] == '(') {
            std::size_t n = result.size();
            if (skipping) {
                // left as it stands
            } else if (EndsAValue(result)) {
                result += '*';
            } else if (result.back() == '-') {
                bool afterOperator = n >= 2 && (result[n - 2] == '*' || result[n - 2] == '/' ||
                                                result[n - 2] == '^' ||
                                                (n >= 4 && result.compare(n - 4, 3, "mod") == 0));
                if (afterOperator) {
                    if (partnerOf(j) < 0) {
                        throw EvaluationFault{};
                    }
                    result.back() = '(';
                    result += "-1*";
                    closesAfter.push(partnerOf(j));
                } else {
                    result += "1*";
                }
            }
            result += '(';
            continue;
        }
        skipping = false;
        int added = 0;
        while (!closesAfter.empty() && closesAfter.top() == static_cast<int>(j)) {
            closesAfter.pop();
            ++added;
        }
        char after = j + 1 < t.size() ? t[j + 1] : '\0';
        for (int k = added; k >= 0; --k) {
            closeParenthesis(k > 0 ? ')' : after);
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
    if (opening == 0) {
        return RewrittenInput{std::move(s), std::move(t)};
    }
    t.append(static_cast<std::size_t>(opening - closing), ')');
    return RewrittenInput{std::move(s), WalkParentheses(t)};
}
