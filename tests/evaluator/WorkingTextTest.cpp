// The working text's remembered answers against fresh searches of the whole text: seeded random
// sequences of rewrites on random texts, each followed by every search made afresh on a plain
// copy of the text. A mismatch names its seed and step, so that it can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FunctionTable.h"
#include "NumberText.h"
#include "WorkingText.h"

namespace {

// Pieces of the language and pieces of its patterns, so that patterns also arise where a
// rewrite joins two pieces; the function names are added from their table.
constexpr std::string_view Pieces[] = {"*", "/",  "mod", "m",  "od",   "+",  "-",   "--",  "+-",
                                       "(", ")",  "^",   "1",  "23",   "0",  ".",   "4.5", "e",
                                       "E", "e-", "!",   "%",  "sq",   "r(", "lo",  "g(",  "ln",
                                       "s", "a",  "in(", "((", "((((", ")^", "(2)^"};

// What a search looks for, from its meaning: the pattern, whether the last occurrence is meant,
// and the first position that counts.
struct Meaning {
    std::string_view pattern;
    bool last;
    int firstStart;
};

constexpr std::pair<Search, Meaning> OperatorSearches[] = {
    {Search::Times, {"*", false, 1}}, {Search::Divide, {"/", false, 1}},
    {Search::Mod, {"mod", false, 1}}, {Search::Plus, {"+", false, 1}},
    {Search::Minus, {"-", false, 2}}, {Search::Open, {"(", false, 1}},
    {Search::Power, {"^", true, 1}},
};

Meaning MeaningOf(Search search) {
    for (const auto& [operatorSearch, meaning] : OperatorSearches) {
        if (operatorSearch == search) {
            return meaning;
        }
    }
    const auto& function = FunctionTable[static_cast<std::size_t>(search) -
                                         static_cast<std::size_t>(Search::FirstFunction)];
    return {function.name, function.applied == Occurrence::Last, 1};
}

int FreshFind(const std::string& text, std::string_view pattern, int from, int lastStart) {
    const auto at = text.find(pattern, static_cast<std::size_t>(std::max(from, 1) - 1));
    return at != std::string::npos && static_cast<int>(at) < lastStart ? static_cast<int>(at) + 1
                                                                       : 0;
}

int FreshFindLast(const std::string& text, std::string_view pattern, int atOrBefore,
                  int firstStart) {
    if (atOrBefore < 1) {
        return 0;
    }
    const auto at = text.rfind(pattern, static_cast<std::size_t>(atOrBefore - 1));
    return at != std::string::npos && static_cast<int>(at) >= firstStart - 1
               ? static_cast<int>(at) + 1
               : 0;
}

int FreshSearch(const std::string& text, Search search) {
    const Meaning m = MeaningOf(search);
    const int size = static_cast<int>(text.size());
    return m.last ? FreshFindLast(text, m.pattern, size, m.firstStart)
                  : FreshFind(text, m.pattern, m.firstStart, size);
}

// The ")" closing the "(" at `open` by nesting, 0 for none.
int FreshPartner(const std::string& text, int open) {
    int depth = 0;
    for (int p = open; p <= static_cast<int>(text.size()); ++p) {
        depth += text[p - 1] == '(' ? 1 : text[p - 1] == ')' ? -1 : 0;
        if (depth == 0) {
            return p;
        }
    }
    return 0;
}

// Every ")" has an unmatched "(" before it.
bool FreshParenthesesPair(const std::string& text) {
    int unmatched = 0;
    for (char c : text) {
        unmatched += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (unmatched < 0) {
            return false;
        }
    }
    return true;
}

// A working text and a plain string that take the same rewrites.
class RewriteSequence {
  public:
    explicit RewriteSequence(unsigned seed)
        : random_(seed), model_(RandomPieces(1 + Below(50))), text_(model_) {}

    // One random rewrite, fold, gap move, set of searches or kept group; says what it did.
    std::string Step() {
        switch (Below(10)) {
            case 0:
                return FoldSigns();
            case 1:
                return MoveGap();
            case 2:
                AskSomeSearches();
                return "some searches";
            case 3:
                RememberAKeptGroup();
                return "a kept group";
            case 4:
                return CloseParentheses();
            default:
                return Rewrite();
        }
    }

    // Empty when every answer of the working text matches a fresh search, else the first that
    // does not.
    std::string Mismatch() {
        if (!stepFault_.empty()) {
            return stepFault_;
        }
        if (text_.Str() != model_) {
            return "text \"" + text_.Str() + "\", expected \"" + model_ + "\"";
        }
        if (std::string mismatch = SearchMismatch(WorkingText(text_)); !mismatch.empty()) {
            return mismatch;
        }
        WorkingText copy(text_);
        if (copy.ParenthesesPair() != FreshParenthesesPair(model_)) {
            return "ParenthesesPair of \"" + model_ + "\"";
        }
        for (int open = FreshFind(model_, "(", 1, Size()); open != 0;
             open = FreshFind(model_, "(", open + 1, Size())) {
            if (text_.Partner(open) != FreshPartner(model_, open)) {
                return "Partner(" + std::to_string(open) + ") in \"" + model_ + "\"";
            }
        }
        for (std::size_t k = 0; k < keptGroups_.size(); ++k) {
            auto [open, caret] = keptGroups_[k];
            if (FreshPartner(model_, open) + 1 != caret || model_[caret - 1] != '^') {
                return "kept group (" + std::to_string(open) + ", " + std::to_string(caret) +
                       ") is none in \"" + model_ + "\"";
            }
        }
        const int lastCaret = keptGroups_.empty() ? 0 : keptGroups_.back().second;
        if (text_.LastKeptCaret() != lastCaret) {
            return "LastKeptCaret " + std::to_string(text_.LastKeptCaret()) + ", expected " +
                   std::to_string(lastCaret) + " in \"" + model_ + "\"";
        }
        return PieceMismatch();
    }

  private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int Size() const { return static_cast<int>(model_.size()); }

    std::string RandomPieces(int count) {
        std::string text;
        const int kinds = static_cast<int>(std::size(Pieces) + FunctionTable.size());
        for (int i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(Below(kinds));
            text += k < std::size(Pieces) ? Pieces[k] : FunctionTable[k - std::size(Pieces)].name;
        }
        return text;
    }

    // A position from 1 to one past the end; often one where the answers change: the ends, the
    // place of an answer or a kept group's "^", or next to it.
    int RandomPlace() {
        int place = 1 + Below(Size() + 1);
        switch (Below(8)) {
            case 0:
                return 1;
            case 1:
                return Size() + 1;
            case 2:
            case 3: {
                int answer = FreshSearch(model_, static_cast<Search>(Below(SearchCount)));
                place = answer == 0 ? place : answer + Below(5) - 2;
                break;
            }
            case 4:
                place = keptGroups_.empty() ? place : keptGroups_.back().second + Below(3) - 1;
                break;
        }
        return std::clamp(place, 1, Size() + 1);
    }

    // Mostly short stretches, now and then long ones, so that texts cross the size below which
    // the searches are made afresh; a long text shrinks.
    std::string Rewrite() {
        const bool long_ = Below(8) == 0 || Size() > 150;
        const int from = RandomPlace();
        const int removed = std::min(Below(long_ ? 40 : 5), Size() - from + 1);
        // A "-" in first place is a sign, and the text's first places take rewrites often.
        std::string inserted = from == 1 && Below(3) == 0 ? "-" : "";
        inserted += RandomPieces(Below(long_ ? 12 : 3));
        const int to = from + removed - 1;
        text_.Replace(from, to, inserted);
        model_.replace(from - 1, removed, inserted);
        ForgetKeptGroupsFrom(from);
        return "Replace(" + std::to_string(from) + ", " + std::to_string(to) + ", \"" + inserted +
               "\")";
    }

    std::string FoldSigns() {
        WorkingText fresh(model_);
        fresh.FoldSigns();
        const std::string folded = fresh.Str();
        text_.FoldSigns();
        // The folding rewrote from the first place that changed on; a "^" is no sign, so no
        // kept group's "^" stands where a run of signs began.
        const auto changed =
            std::mismatch(model_.begin(), model_.end(), folded.begin(), folded.end());
        ForgetKeptGroupsFrom(static_cast<int>(changed.first - model_.begin()) + 1);
        model_ = folded;
        return "FoldSigns";
    }

    // The ")" the text lacks at its end, as the input rewriting supplies them, so that texts
    // whose parentheses pair (and the answer that says so) are common.
    std::string CloseParentheses() {
        const auto lacking = std::count(model_.begin(), model_.end(), '(') -
                             std::count(model_.begin(), model_.end(), ')');
        const std::string closing(static_cast<std::size_t>(std::max<long>(lacking, 0)), ')');
        text_.Replace(Size() + 1, Size(), closing);
        model_ += closing;
        text_.ParenthesesPair();
        return "the lacking \")\"";
    }

    std::string MoveGap() {
        const int p = 1 + Below(Size() + 1);
        const bool before = Below(2) == 0;
        const std::string_view piece = before ? text_.Before(p) : text_.From(p);
        const std::string expected = before ? model_.substr(0, p - 1) : model_.substr(p - 1);
        if (piece != expected) {
            stepFault_ = "piece \"" + std::string(piece) + "\", expected \"" + expected + "\"";
        }
        return std::string(before ? "Before(" : "From(") + std::to_string(p) + ")";
    }

    // A rewrite at or before a kept group's "^" forgets it.
    void ForgetKeptGroupsFrom(int from) {
        while (!keptGroups_.empty() && keptGroups_.back().second >= from) {
            keptGroups_.pop_back();
        }
    }

    // As the stages do, only some searches, so that others stay unasked over many rewrites.
    void AskSomeSearches() {
        for (std::size_t s = 0; s < SearchCount; ++s) {
            if (Below(3) == 0) {
                text_.Where(static_cast<Search>(s));
            }
        }
        if (Below(2) == 0) {
            text_.ParenthesesPair();
        }
    }

    // A group that is the base of a "^" after the last kept one, as the bare-group stage keeps.
    void RememberAKeptGroup() {
        const int after = keptGroups_.empty() ? 0 : keptGroups_.back().second;
        for (int open = FreshFind(model_, "(", after + 1, Size()); open != 0;
             open = FreshFind(model_, "(", open + 1, Size())) {
            const int close = FreshPartner(model_, open);
            if (close != 0 && close < Size() && model_[close] == '^') {
                text_.RememberKeptGroup(open, close + 1);
                keptGroups_.push_back({open, close + 1});
                return;
            }
        }
    }

    std::string SearchMismatch(WorkingText copy) {
        for (std::size_t s = 0; s < SearchCount; ++s) {
            const auto search = static_cast<Search>(s);
            const int remembered = copy.Where(search);
            const int fresh = FreshSearch(model_, search);
            if (remembered != fresh) {
                return "search for \"" + std::string(MeaningOf(search).pattern) + "\" gave " +
                       std::to_string(remembered) + ", a fresh one " + std::to_string(fresh) +
                       " in \"" + model_ + "\"";
            }
        }
        return "";
    }

    // The searches of pieces of the text, which read across the gap.
    std::string PieceMismatch() {
        for (int k = 0; k < 4; ++k) {
            // Now and then one that overlaps itself: two of its starts can reach across the gap.
            const std::string_view pattern =
                k == 0 ? "(((" : Pieces[Below(static_cast<int>(std::size(Pieces)))];
            const int a = Below(Size() + 2);
            const int b = Below(Size() + 2);
            if (text_.Find(pattern, a, b) != FreshFind(model_, pattern, a, b) ||
                text_.FindLast(pattern, b, a) != FreshFindLast(model_, pattern, b, a)) {
                return "Find or FindLast of \"" + std::string(pattern) + "\" between " +
                       std::to_string(a) + " and " + std::to_string(b) + " in \"" + model_ + "\"";
            }
            const int from = 1 + Below(Size() + 1);
            const int count = Below(Size() - from + 2);
            if (text_.IsPlainNumber(from, count) !=
                IsPlainNumber(std::string_view(model_).substr(from - 1, count))) {
                return "IsPlainNumber(" + std::to_string(from) + ", " + std::to_string(count) +
                       ") in \"" + model_ + "\"";
            }
        }
        return "";
    }

    std::mt19937 random_;
    std::string model_;
    WorkingText text_;
    std::string stepFault_;                        // what a step found wrong on its own
    std::vector<std::pair<int, int>> keptGroups_;  // each by its "(" and its "^"
};

TEST(WorkingText, RememberedAnswersMatchFreshSearchesAfterEveryRewrite) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RewriteSequence sequence(seed);
        for (int step = 1; step <= 200; ++step) {
            const std::string operation = sequence.Step();
            if (const std::string mismatch = sequence.Mismatch(); !mismatch.empty()) {
                FAIL() << "seed " << seed << ", step " << step << ", after " << operation << ": "
                       << mismatch;
            }
        }
    }
}

}  // namespace
