// The twelve function names with their "(", in the order the function stage searches them.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 12> FunctionNames = {
    "log(", "ln(", "exp(", "sin(", "asn(", "cos(", "acs(", "tan(", "atn(", "sqr(", "int(", "abs("};
