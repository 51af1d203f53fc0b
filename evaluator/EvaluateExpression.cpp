#include "Evaluator.h"

std::string EvaluateExpression(std::string_view, const WindowValues&) { return std::string(ErrorText); }
