// The result directives ">roundto(" and ">frac".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// x rounded half away from zero to the given decimal places; throws EvaluationFault on a fault.
double RoundToPlaces(double x, std::int32_t places);

// A fraction text whose quotient has the Number text of x, else the Number text of x.
std::string ToFraction(double x);

// The result stage: t reduced by the rounds, s the full text with its directives.
std::string ApplyResultDirectives(std::string_view t, std::string_view s);
