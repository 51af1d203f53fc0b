// Plain numbers, the text-to-number conversion and the Number text.
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "EvaluationFault.h"
#include "PlainNumberScanner.h"

bool IsPlainNumber(std::string_view text) {
    PlainNumberScanner scanner;
    for (char c : text) {
        if (!scanner.Take(c)) {
            return false;
        }
    }
    return scanner.Complete();
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// For a plain number (without its sign) that from_chars found out of range: true when its
// magnitude is above the largest Number, false when it is below the smallest one.
bool IsBeyondLargest(std::string_view number) {
    std::size_t e = number.find_first_of("eE");
    std::string_view mantissa = number.substr(0, e);
    std::size_t point = mantissa.find('.');
    std::string_view integer = mantissa.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    // The decimal order of the first significant digit, counted so that 1 to 9 have order 1.
    long long order =
        integer.empty()
            ? -static_cast<long long>(std::min(fraction.find_first_not_of('0'), fraction.size()))
            : static_cast<long long>(integer.size());
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exponentText = number.substr(e + 1);
        bool negative = exponentText.front() == '-';
        for (char c : exponentText) {
            if (IsDigit(c) && exponent < 1'000'000'000) {
                exponent = exponent * 10 + (c - '0');
            }
        }
        exponent = negative ? -exponent : exponent;
    }
    return order + exponent > 0;
}

}  // namespace

double ToNumber(std::string_view text) {
    if (!IsPlainNumber(text)) {
        throw EvaluationFault{};
    }
    bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') {
        text.remove_prefix(1);
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (IsBeyondLargest(text)) {
            throw EvaluationFault{};
        }
        value = 0;  // below the smallest subnormal
    } else if (error != std::errc{} || end != text.data() + text.size()) {
        throw EvaluationFault{};
    }
    return negative ? -value : value;
}

namespace {

// The significant digits of the value rounded to 15 of them, without trailing zeros, and the
// decimal exponent of the first one.
void RoundedDigits(double magnitude, std::string& digits, int& exponent) {
    char text[40];
    auto digitsOf = [&](char* end) {
        char* e = std::find(text, end, 'e');
        digits.clear();
        for (char* c = text; c < e; ++c) {
            if (*c != '.') {
                digits += *c;
            }
        }
        std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    };
    // The shortest text that reads back as the value lies within half its last bit of it, and
    // no shorter text does; so for a normal number no rounding boundary of the 15th digit lies
    // between the two unless the text ends exactly on one, and its digits round like the value.
    digitsOf(std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr);
    bool onBoundary = digits.size() == 16 && digits[15] == '5';
    if (magnitude < std::numeric_limits<double>::min() || onBoundary) {
        // Subnormals hold fewer bits than 15 digits need: round the exact value.
        digitsOf(
            std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14)
                .ptr);
    } else if (digits.size() > 15) {
        bool up = digits[15] >= '5';
        digits.resize(15);
        for (auto i = digits.size(); up && i-- > 0;) {
            up = digits[i] == '9';
            digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
        }
        if (up) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
}

}  // namespace

std::string NumberText(double value) {
    if (value == 0) {
        return "0";
    }
    std::string digits;
    int exponent = 0;
    RoundedDigits(std::fabs(value), digits, exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += '.';
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return text + exponentText;
}
