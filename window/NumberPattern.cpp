// Pattern formatting and leading-number values for the result and the running total.
#include "NumberPattern.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "Evaluator.h"
#include "EvaluatorNumbers.h"

namespace {

QString TwoDecimals(double value) {
    // With sign, point and two decimals that makes 313 characters at most, so the conversion
    // cannot run out of room and its error code is not read.
    char buffer[400];  // the largest double has 309 integer digits
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    // The length is passed because to_chars writes no terminating zero.
    return QString::fromLatin1(buffer, end - buffer);
}

}  // namespace

QString FormatResultText(const QString& resultText, const QString& pattern) {
    const std::string text = resultText.toStdString();
    if (pattern.isEmpty() || !IsPlainNumber(text)) {
        return resultText;
    }
    const std::optional<double> value = NumberValue(text);
    return value ? FormatNumber(*value, pattern) : resultText;
}

QString FormatNumber(double value, const QString& pattern) {
    // The pattern is tested only for being empty; its characters are never read.
    return pattern.isEmpty() ? QString::fromStdString(NumberText(value)) : TwoDecimals(value);
}

std::optional<double> LeadingNumberValue(const QString& text) {
    const std::string utf8 = text.toStdString();
    const std::string_view number = LeadingPlainNumber(utf8);
    return number.empty() ? 0.0 : NumberValue(number);
}

std::optional<double> ShownResultValue(const QString& text) {
    const qsizetype slash = text.indexOf(u'/');
    if (slash > 0) {
        const std::string numerator = text.left(slash).toStdString();
        const std::string denominator = text.mid(slash + 1).toStdString();
        if (IsPlainNumber(numerator) && IsPlainNumber(denominator)) {
            const auto n = NumberValue(numerator);
            const auto d = NumberValue(denominator);
            if (!n || !d || !std::isfinite(*n / *d)) {
                return std::nullopt;
            }
            return *n / *d;
        }
    }
    return LeadingNumberValue(text);
}

QString RunningTotalText(const QString& oldTotal, const QString& shownResult,
                         const QString& pattern) {
    const std::optional<double> old = LeadingNumberValue(oldTotal);
    const std::optional<double> shown = ShownResultValue(shownResult);
    // Two finite values can still overflow when added, so the sum is checked too. With "5.00",
    // "3/4" and pattern "0.00" the new total is "5.75".
    if (!old || !shown || !std::isfinite(*shown + *old)) {
        return QString::fromLatin1(ErrorText.data(), ErrorText.size());
    }
    return FormatNumber(*shown + *old, pattern);
}
