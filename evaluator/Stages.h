// The stages of a reduction round, each applying at most one rewrite to the working text.
#pragma once

#include <string>
#include <string_view>

#include "Evaluator.h"
#include "WorkingText.h"

// A nested evaluation call, one level deeper, for a function's argument or a group's inside.
// Its result is handed back only when it is a plain number; otherwise it throws EvaluationFault.
std::string EvaluateNested(std::string_view text, const WindowValues& window, int depth);

// True when a function call was applied.
bool ApplyFunction(WorkingText& t, const WindowValues& window, int depth);

// True when a group of parentheses was evaluated or unwrapped.
bool ApplyBareGroup(WorkingText& t, const WindowValues& window, int depth);

// True when an operator was applied; false when none is left.
bool ApplyOperator(WorkingText& t);

// The postfix "!" and "%" of the whole text, once no operator is left.
std::string ApplyTerminalStep(std::string t);
