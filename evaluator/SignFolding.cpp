// Sign folding. Runs of signs are separated by other characters and never merge, so each run
// folds on its own exactly as the whole text would. Each step is one left-to-right pass in
// which a search goes on right behind the characters it has just rewritten.
#include "SignFolding.h"

#include <string_view>

namespace {

// Every `pair` becomes `replacement`; the scan goes on after the pair.
std::string ReplacePairs(std::string_view run, std::string_view pair,
                         std::string_view replacement) {
    std::string result;
    result.reserve(run.size());
    for (std::size_t i = 0; i < run.size();) {
        if (run.substr(i, 2) == pair) {
            result += replacement;
            i += 2;
        } else {
            result += run[i++];
        }
    }
    return result;
}

}  // namespace

std::string FoldSignRun(std::string run, bool opensText) {
    for (;;) {
        std::string folded;
        std::string_view rest = run;
        if (opensText && rest.substr(0, 2) == "--") {
            // Gone instead of "+"; the search goes on behind the character now first.
            rest.remove_prefix(2);
            if (!rest.empty()) {
                folded += rest.front();
                rest.remove_prefix(1);
            }
        }
        folded += ReplacePairs(rest, "--", "+");
        folded = ReplacePairs(folded, "+-", "-");
        folded = ReplacePairs(folded, "-+", "-");
        folded = ReplacePairs(folded, "++", "+");
        if (folded == run) {
            return run;
        }
        run = std::move(folded);
    }
}
