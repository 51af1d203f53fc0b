// Plain numbers, the text-to-number conversion and the Number text.
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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

std::string_view LeadingPlainNumber(std::string_view text) {
    PlainNumberScanner scanner;
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size() && scanner.Take(text[i]); ++i) {
        if (scanner.Complete()) {
            end = i + 1;
        }
    }
    return text.substr(0, end);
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

// Digits with at most one point and no exponent, whose digits fit in 53 bits, are their whole
// number divided by a power of ten; both are exact doubles, so the one rounding of the division
// gives the nearest Number. False for any other text.
bool ExactQuotient(std::string_view number, double& value) {
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (number.empty() || number.size() > 19) {
        return false;  // no digit, or more digits than 64 bits hold
    }
    std::uint64_t digits = 0;
    int fractionDigits = 0;
    bool point = false;
    for (char c : number) {
        if (IsDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            fractionDigits += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if ((point && number.size() == 1) || digits > (std::uint64_t{1} << 53)) {
        return false;
    }
    value = static_cast<double>(digits) / PowersOfTen[fractionDigits];
    return true;
}

// The Number nearest to a plain number in `value`; false for any other text or a value beyond
// the largest finite Number.
inline bool Convert(std::string_view text, double& value) {
    bool negative = !text.empty() && text.front() == '-';
    std::string_view magnitude = text;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        magnitude.remove_prefix(1);
    }
    if (ExactQuotient(magnitude, value)) {
        value = negative ? -value : value;
        return true;
    }
    if (!IsPlainNumber(text)) {
        return false;
    }
    text = magnitude;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (IsBeyondLargest(text)) {
            return false;
        }
        value = 0;  // below the smallest subnormal
    } else if (error != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    value = negative ? -value : value;
    return true;
}

}  // namespace

std::optional<double> NumberValue(std::string_view text) {
    double value = 0;
    return Convert(text, value) ? std::optional<double>(value) : std::nullopt;
}

double ToNumber(std::string_view text) {
    double value = 0;
    if (!Convert(text, value)) {
        throw EvaluationFault{};
    }
    return value;
}

namespace {

// Significant digits, without a point, and the decimal exponent of the first one.
struct Digits {
    char digit[20];
    int count = 0;
    int exponent = 0;
};

// Reads the scientific text of std::to_chars.
void ReadScientific(const char* text, const char* end, Digits& digits) {
    const char* e = std::find(text, end, 'e');
    digits.count = 0;
    for (const char* c = text; c < e; ++c) {
        if (*c != '.') {
            digits.digit[digits.count++] = *c;
        }
    }
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, digits.exponent);
}

// The significant digits of the value rounded to 15 of them, without trailing zeros.
Digits RoundedDigits(double magnitude) {
    char text[40];
    Digits digits;
    // The shortest text that reads back as the value lies within half its last bit of it, and
    // no shorter text does; so for a normal number no rounding boundary of the 15th digit lies
    // between the two unless the text ends exactly on one, and its digits round like the value.
    ReadScientific(
        text, std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr,
        digits);
    bool onBoundary = digits.count == 16 && digits.digit[15] == '5';
    if (magnitude < std::numeric_limits<double>::min() || onBoundary) {
        // Subnormals hold fewer bits than 15 digits need: round the exact value.
        ReadScientific(
            text,
            std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14)
                .ptr,
            digits);
    } else if (digits.count > 15) {
        bool up = digits.digit[15] >= '5';
        digits.count = 15;
        for (int i = digits.count; up && i-- > 0;) {
            up = digits.digit[i] == '9';
            digits.digit[i] = up ? '0' : static_cast<char>(digits.digit[i] + 1);
        }
        if (up) {  // 999...9 rounded up: one digit 1, one order higher
            digits.digit[0] = '1';
            digits.count = 1;
            ++digits.exponent;
        }
    }
    while (digits.count > 1 && digits.digit[digits.count - 1] == '0') {
        --digits.count;
    }
    return digits;
}

}  // namespace

std::string NumberText(double value) {
    if (value == 0) {
        return "0";
    }
    char text[32];
    char* out = text;
    double magnitude = std::fabs(value);
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        // A whole number of at most 15 digits is its own text; most results are such.
        return std::string(
            text, std::to_chars(text, text + sizeof text, static_cast<long long>(value)).ptr);
    }
    const Digits digits = RoundedDigits(magnitude);
    const char* digit = digits.digit;
    const int exponent = digits.exponent;
    if (value < 0) {
        *out++ = '-';
    }
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, -exponent - 1, '0');
            out = std::copy_n(digit, digits.count, out);
        } else {
            int integerDigits = exponent + 1;
            if (digits.count <= integerDigits) {
                out = std::copy_n(digit, digits.count, out);
                out = std::fill_n(out, integerDigits - digits.count, '0');
            } else {
                out = std::copy_n(digit, integerDigits, out);
                *out++ = '.';
                out = std::copy_n(digit + integerDigits, digits.count - integerDigits, out);
            }
        }
        return std::string(text, out);
    }
    *out++ = digit[0];
    if (digits.count > 1) {
        *out++ = '.';
        out = std::copy_n(digit + 1, digits.count - 1, out);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    int order = exponent < 0 ? -exponent : exponent;
    if (order < 10) {
        *out++ = '0';
    }
    out = std::to_chars(out, text + sizeof text, order).ptr;
    return std::string(text, out);
}
