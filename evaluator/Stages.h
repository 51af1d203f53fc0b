// The stages of a reduction round, each applying at most one rewrite to the working text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Evaluator.h"
#include "WorkingText.h"

// What the calls of one evaluation share: the window they read, and how many more characters
// they may work through between them. A previous result that holds "ans" is put in again by every
// nested call, so without the allowance the calls could multiply without end.
struct Evaluation {
    const WindowValues& window;
    std::int64_t charactersLeft;
};

// A nested evaluation call, one level deeper, for a function's argument or a group's inside.
// Its result is handed back only when it is a plain number; otherwise it throws EvaluationFault.
std::string EvaluateNested(std::string_view text, Evaluation& evaluation, int depth);

// True when a function call was applied.
bool ApplyFunction(WorkingText& t, Evaluation& evaluation, int depth);

// True when a group of parentheses was evaluated or unwrapped.
bool ApplyBareGroup(WorkingText& t, Evaluation& evaluation, int depth);

// True when an operator was applied; false when none is left.
bool ApplyOperator(WorkingText& t);

// The postfix "!" and "%" of the whole text, once no operator is left.
std::string ApplyTerminalStep(std::string t);
