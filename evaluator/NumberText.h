// Plain numbers, the text-to-number conversion and the Number text.
#pragma once

#include <string>
#include <string_view>

// An optional sign, digits with at most one ".", an optional exponent; nothing else.
bool IsPlainNumber(std::string_view text);

// The Number nearest to a plain number; throws EvaluationFault for any other text or a value
// beyond the largest finite Number.
double ToNumber(std::string_view text);

// At most 15 significant digits; exponent form below 1E-4 and from 1E+15 on.
std::string NumberText(double value);
