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

// Every call charges the characters of its working text. A nested call's text is a part of its
// caller's, and its rewriting adds little, so the calls at one depth hold about the top call's
// characters between them; the allowance covers twice that at every depth.
constexpr std::int64_t AllowancePerCharacter = 2 * (MaxDepth + 1);
constexpr std::int64_t BaseAllowance = 100'000;

std::string Evaluate(std::string_view expression, Evaluation& evaluation, int depth) {
    try {
        if (depth > MaxDepth) {
            return std::string(ErrorText);
        }
        std::string previousResult = evaluation.window.PreviousResult();
        if (IsPlainNumber(expression)) {
            // What the rewriting and the first round would make of it, without their work: a
            // plain number holds nothing they change.
            return NumberText(ToNumber(expression));
        }
        auto rewritten = RewriteInput(expression, previousResult);
        if (!rewritten) {
            return std::string(SyntaxErrorText);
        }
        auto length = static_cast<std::int64_t>(rewritten->working.size());
        if (depth == 0) {
            evaluation.charactersLeft = BaseAllowance + AllowancePerCharacter * length;
        }
        evaluation.charactersLeft -= length + 1;
        if (evaluation.charactersLeft < 0) {
            return std::string(ErrorText);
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
            if (ApplyFunction(t, evaluation, depth) || ApplyBareGroup(t, evaluation, depth) ||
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

std::string EvaluateNested(std::string_view text, Evaluation& evaluation, int depth) {
    std::string result = Evaluate(text, evaluation, depth + 1);
    if (!IsPlainNumber(result)) {
        throw EvaluationFault{};
    }
    return result;
}

std::string EvaluateExpression(std::string_view expression, const WindowValues& window) {
    Evaluation evaluation{window, 0};
    return Evaluate(expression, evaluation, 0);
}
