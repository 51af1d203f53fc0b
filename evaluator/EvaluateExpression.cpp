// The evaluation pipeline: input rewriting once, then reduction rounds until the working text
// is a plain number or no operator is left, then the result directives. Function arguments and
// groups are evaluated by nested calls; every fault becomes "Error" at the call it arose in.
#include <exception>

#include "EvaluationFault.h"
#include "Evaluator.h"
#include "InputRewriting.h"
#include "NumberText.h"
#include "ResultDirectives.h"
#include "Stages.h"

namespace {

// Deep enough for any expression a person writes; shallow enough that no input can exhaust
// the stack.
constexpr int MaxDepth = 256;

std::string Evaluate(std::string_view expression, const WindowValues& window, int depth) {
    try {
        if (depth > MaxDepth) {
            return std::string(ErrorText);
        }
        std::string previousResult = window.PreviousResult();
        if (IsPlainNumber(expression)) {
            // What the rewriting and the first round would make of it, without their work: a
            // plain number holds nothing they change.
            return NumberText(ToNumber(expression));
        }
        auto rewritten = RewriteInput(expression, previousResult);
        if (!rewritten) {
            return std::string(SyntaxErrorText);
        }
        WorkingText t(std::move(rewritten->working));
        std::string reduced;
        for (;;) {
            if (t.IsPlainNumber()) {
                reduced = NumberText(ToNumber(t.Str()));
                break;
            }
            t.FoldSigns();
            if (!t.ParenthesesPair()) {
                return std::string(SyntaxErrorText);
            }
            if (ApplyFunction(t, window, depth) || ApplyBareGroup(t, window, depth) ||
                ApplyOperator(t)) {
                continue;
            }
            reduced = ApplyTerminalStep(t.Str());
            break;
        }
        return ApplyResultDirectives(reduced, rewritten->full);
    } catch (const EvaluationFault&) {
        return std::string(ErrorText);
    } catch (const std::exception&) {
        return std::string(ErrorText);  // out of memory on a monstrous input
    }
}

}  // namespace

std::string EvaluateNested(std::string_view text, const WindowValues& window, int depth) {
    std::string result = Evaluate(text, window, depth + 1);
    if (!IsPlainNumber(result)) {
        throw EvaluationFault{};
    }
    return result;
}

std::string EvaluateExpression(std::string_view expression, const WindowValues& window) {
    return Evaluate(expression, window, 0);
}
