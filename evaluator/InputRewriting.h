// Input rewriting, the first stage of every evaluation call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How often the character occurs in the text.
std::int32_t CountOccurrences(std::string_view text, char character);

struct RewrittenInput {
    std::string full;     // s: lower case, no blanks, "pi" and "ans" replaced; directives kept
    std::string working;  // t: s before its first ">", parentheses repaired, products explicit
};

// Returns nothing when t has more ")" than "(" (the call's result is then SyntaxErrorText);
// throws EvaluationFault when a negated group has no partner.
std::optional<RewrittenInput> RewriteInput(std::string_view expression,
                                           std::string_view previousResult);
