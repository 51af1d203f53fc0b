// Numbers as the evaluator reads and writes them, for its callers: the plain-number test, the
// conversion of a plain number to a Number and the Number text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// An optional sign, digits with at most one ".", an optional exponent; nothing else.
bool IsPlainNumber(std::string_view text);

// The longest start of the text that is a plain number; empty when no start is one.
std::string_view LeadingPlainNumber(std::string_view text);

// The Number nearest to a plain number; nothing for any other text or a value beyond the largest
// finite Number.
std::optional<double> NumberValue(std::string_view text);

// At most 15 significant digits; exponent form below 1E-4 and from 1E+15 on.
std::string NumberText(double value);
