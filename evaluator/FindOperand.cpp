// Operand scanning: from an operator outwards, one character at a time, how far the number
// beside it reaches, and whether it ends in "%", in "!" or is wrapped in parentheses.
#include "FindOperand.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The characters an operand is made of, besides its exponent letter and signs.
constexpr auto OperandCharacters = [] {
    std::array<bool, 256> table{};
    for (char c : std::string_view("0123456789.%!(),")) {
        // The unsigned index keeps bytes above 127 inside the table, since a plain char may be
        // negative.
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

// Passes over trailing ignored characters and judges the first other one from the end: "5!%"
// counts as both percent and factorial, while an empty operand, or one made of ignored characters
// alone, gives false.
bool LastCharacterWithout(std::string_view operand, char ignored, char wanted) {
    for (auto i = operand.size(); i-- > 0;) {
        if (operand[i] != ignored) {
            return operand[i] == wanted;
        }
    }
    return false;
}

}  // namespace

int FindOperand(std::string_view t, int p, bool& percent, bool& factorial, bool leftward,
                bool& parenthesised) {
    const int length = static_cast<int>(t.size());
    auto ch = [&](int k) -> char {
        if (k < 1 || k > length) {
            return '\0';
        }
        char c = t[k - 1];
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    const int step = leftward ? -1 : 1;
    percent = factorial = parenthesised = false;
    bool passOver = false;
    int i = p;
    int bound = 0;
    for (;;) {
        i += step;
        if (i < 1 || i > length) {
            break;
        }
        // This character was already judged together with its neighbour, as in "E+" or "E-";
        // judged alone, the sign would end the operand.
        if (passOver) {
            passOver = false;
            continue;
        }
        char c = t[i - 1];
        if (OperandCharacters[static_cast<unsigned char>(c)]) {
            continue;
        }
        if (c == 'E' || c == 'e') {
            if (leftward) {
                continue;
            }
            // Rightward an exponent letter belongs to the number when a sign or a digit follows.
            char next = ch(i + 1);
            if (next == '+' || next == '-') {
                passOver = true;
                continue;
            }
            if (next >= '0' && next <= '9') {
                continue;
            }
            break;
        }
        if (c == '-') {
            if (!leftward) {
                // A minus directly after the operator is a sign, so "2*-3" yields "-3"; further on
                // it ends the operand, so "2*3-4" yields "3".
                if (i == p + 1) {
                    continue;
                }
                break;
            }
            // The character before the minus decides. After an operator or at the start of the
            // text it is a sign and belongs to the operand; after "(" that parenthesis is taken in
            // too, so "(-3)^2" yields "(-3)"; after E it belongs to the exponent and the scan goes
            // on; after a digit it subtracts, so "7-3*2" yields "3".
            char before = ch(i - 1);
            if (before == '+' || before == '-' || before == '*' || before == '/' ||
                before == '\0') {
                bound = i;
            } else if (before == '(') {
                bound = i - 1;
            } else if (before == 'E') {
                passOver = true;
                continue;
            }
            break;
        }
        if (c == '+' && leftward && ch(i - 1) == 'E') {
            passOver = true;
            continue;
        }
        break;
    }
    // No sign has fixed the bound, so i stands one step beyond the operand; with nothing beside
    // the operator this gives p and an empty operand.
    if (bound == 0) {
        bound = i - step;
    }
    std::string_view operand =
        leftward ? t.substr(bound - 1, p - bound) : t.substr(p, std::max(bound - p, 0));
    percent = HasPercent(operand);
    factorial = HasFactorial(operand);
    parenthesised = !operand.empty() && operand.front() == '(' && operand.back() == ')';
    return bound;
}

bool HasPercent(std::string_view operand) {
    return LastCharacterWithout(operand, '!', '%');
}

bool HasFactorial(std::string_view operand) {
    return LastCharacterWithout(operand, '%', '!');
}

bool IsNegative(double x) {
    return x < 0;
}

double Negate(double x) {
    return -x;
}
