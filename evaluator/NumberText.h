// Numbers inside the evaluator: the callers' number functions, and the conversion its stages use.
#pragma once

#include <string_view>

#include "EvaluatorNumbers.h"

// NumberValue for a step of an evaluation: throws EvaluationFault where there is no value.
double ToNumber(std::string_view text);
