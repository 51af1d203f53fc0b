// The operator stage: power ("^", the last one), product ("*", "/", "mod", the leftmost) and sum
// ("+", "-", the leftmost that is no sign), one application per round; and the terminal step,
// which applies the postfix "!" and "%" of the whole text once no operator is left.
#include <algorithm>
#include <cmath>

#include "EvaluationFault.h"
#include "Factorial.h"
#include "FindOperand.h"
#include "MoreMath.h"
#include "NumberText.h"
#include "Stages.h"

namespace {

enum class Operator { Power, Times, Divide, Mod, Plus, Minus };

bool IsPostfix(char c) {
    return c == '%' || c == '!';
}

// A "%" or "!" ends a number; one with a digit or point after it makes the text no number.
void RequirePostfixAtEnd(std::string_view text) {
    auto postfix = std::find_if(text.begin(), text.end(), IsPostfix);
    if (std::any_of(postfix, text.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == '.'; })) {
        throw EvaluationFault{};
    }
}

std::string Without(std::string_view text, std::string_view removed) {
    std::string rest;
    rest.reserve(text.size());
    for (char c : text) {
        if (removed.find(c) == std::string_view::npos) {
            rest += c;
        }
    }
    return rest;
}

// The power applies an operand's percent before its factorial; every other rule after it.
double OperandValue(std::string_view operand, bool percent, bool factorial, Operator op) {
    RequirePostfixAtEnd(operand);
    bool power = op == Operator::Power;
    bool plain = std::none_of(operand.begin(), operand.end(), [&](char c) {
        return IsPostfix(c) || (power && (c == '(' || c == ')'));
    });
    double value = plain ? ToNumber(operand) : ToNumber(Without(operand, power ? "%!()" : "%!"));
    if (power && percent) {
        value /= 100;
    }
    if (factorial) {
        value = Factorial(value);
    }
    if (!power && percent) {
        value /= 100;
    }
    return value;
}

double Power(double a, double b, bool parenthesisedBase) {
    if (parenthesisedBase) {
        if ((a < 0 && b != std::trunc(b)) || (a == 0 && b < 0)) {
            throw EvaluationFault{};
        }
        return Checked(std::pow(a, b));
    }
    // The sign of a bare base applies after the power: -2^2 is -4.
    double r = Checked(std::pow(std::fabs(a), b));
    return IsNegative(a) ? Negate(r) : r;
}

double Compute(Operator op, double a, double b, bool parenthesisedBase) {
    switch (op) {
        case Operator::Power:
            return Power(a, b, parenthesisedBase);
        case Operator::Times:
            return Checked(a * b);
        case Operator::Divide:
            return Checked(a / b);
        case Operator::Mod:
            return MoreMath::FloatMod(a, b);
        case Operator::Plus:
            return Checked(a + b);
        case Operator::Minus:
            return Checked(a - b);
    }
    throw EvaluationFault{};
}

// Cuts the operands beside the operator at p (k characters long) and writes the result's
// Number text in place of the three.
void Apply(WorkingText& t, int p, int k, Operator op) {
    // Both views hold while the text is unchanged: each puts the buffer's gap at p.
    bool rightPercent, rightFactorial, unused;
    std::string_view after = t.From(p);
    int right = FindOperand(after, k, rightPercent, rightFactorial, false, unused) + p - 1;
    std::string_view rightText = after.substr(k, right - (p + k - 1));

    bool leftPercent, leftFactorial, parenthesised;
    std::string_view before = t.Before(p);
    int left = FindOperand(before, p, leftPercent, leftFactorial, true, parenthesised);
    std::string_view leftText = before.substr(left - 1, p - left);

    double a = OperandValue(leftText, leftPercent, leftFactorial, op);
    double b = OperandValue(rightText, rightPercent, rightFactorial, op);
    t.Replace(left, right, NumberText(Compute(op, a, b, parenthesised)));
}

bool ApplyProduct(WorkingText& t) {
    int p = 0;
    Operator op = Operator::Times;
    for (auto [search, candidate] :
         {std::pair{Search::Times, Operator::Times}, std::pair{Search::Divide, Operator::Divide},
          std::pair{Search::Mod, Operator::Mod}}) {
        int at = t.Where(search);
        if (at != 0 && (p == 0 || at < p)) {
            p = at;
            op = candidate;
        }
    }
    if (p == 0) {
        return false;
    }
    Apply(t, p, op == Operator::Mod ? 3 : 1, op);
    return true;
}

bool ApplySum(WorkingText& t) {
    int plus = t.Where(Search::Plus);
    int minus = t.Where(Search::Minus);
    while (plus != 0 || minus != 0) {
        bool takePlus = plus != 0 && (minus == 0 || plus < minus);
        int p = takePlus ? plus : minus;
        char before = t.At(p - 1);
        if (before == 'e' || before == 'E') {
            // The sign of an exponent, as in 1E+20: the next one may be an operator.
            if (takePlus) {
                plus = t.Find("+", plus + 1);
            } else {
                minus = t.Find("-", minus + 1);
            }
            continue;
        }
        Apply(t, p, 1, takePlus ? Operator::Plus : Operator::Minus);
        return true;
    }
    return false;
}

}  // namespace

bool ApplyOperator(WorkingText& t) {
    if (int p = t.Where(Search::Power); p != 0) {
        Apply(t, p, 1, Operator::Power);
        return true;
    }
    return ApplyProduct(t) || ApplySum(t);
}

std::string ApplyTerminalStep(std::string t) {
    RequirePostfixAtEnd(t);
    bool percent = HasPercent(t);
    bool factorial = HasFactorial(t);
    if (factorial) {
        t = NumberText(Factorial(ToNumber(Without(t, "%!"))));
    }
    if (percent) {
        t = NumberText(ToNumber(Without(t, "%!")) / 100);
    }
    return t;
}
