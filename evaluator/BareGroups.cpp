// The bare-group stage: the leftmost group of parentheses that is not kept as the base of a
// following "^" is evaluated by a nested call, or unwrapped when its inside is a number.
#include "EvaluationFault.h"
#include "Stages.h"

bool ApplyBareGroup(WorkingText& t, const WindowValues& window, int depth) {
    int keptUntil = t.LastKeptCaret();
    for (int lp = keptUntil == 0 ? t.Where(Search::Open) : t.Find("(", keptUntil + 1); lp != 0;
         lp = t.Find("(", lp + 1)) {
        int rp = t.Partner(lp);
        if (rp < 1) {
            throw EvaluationFault{};
        }
        int insideLength = rp - lp - 1;
        if (!t.IsPlainNumber(lp + 1, insideLength)) {
            // Written back inside its parentheses, so that a negative result stays whole
            // for a "^" after it; a later round unwraps it.
            std::string value = EvaluateNested(t.Str(lp + 1, insideLength), window, depth);
            t.Replace(lp + 1, rp - 1, value);
            return true;
        }
        if (t.At(rp + 1) != '^') {
            std::string value = EvaluateNested(t.Str(lp + 1, insideLength), window, depth);
            t.Replace(lp, rp, value);
            return true;
        }
        t.RememberKeptGroup(lp, rp + 1);
    }
    return false;
}
