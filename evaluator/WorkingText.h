// The working text of one evaluation call. Every reduction round looks for the next thing to
// rewrite and rewrites a short stretch of it; on a long text (a pasted column of 10,000 numbers)
// neither may cost the whole text each round. So the text lives in a gap buffer, and the
// searches every round makes are remembered and brought up to date by each rewrite.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "FunctionTable.h"

// The searches that a round makes, with their patterns.
enum class Search {
    Times,   // first "*"
    Divide,  // first "/"
    Mod,     // first "mod"
    Plus,    // first "+"
    Minus,   // first "-" from position 2 on: a "-" in first place is a sign
    Open,    // first "("
    Power,   // last "^"
    // Last, one for each name of the function table, in its order, for the call the stage
    // applies; nothing may follow.
    FirstFunction
};

inline constexpr std::size_t SearchCount =
    static_cast<std::size_t>(Search::FirstFunction) + FunctionTable.size();

// The search for the name in the given row of the function table.
constexpr Search FunctionSearch(std::size_t row) {
    return static_cast<Search>(static_cast<std::size_t>(Search::FirstFunction) + row);
}

class WorkingText {
  public:
    // The ASCII characters of a text: whether a text could hold part of a pattern is one test.
    using CharacterSet = std::bitset<128>;

    explicit WorkingText(std::string text);

    int Size() const { return static_cast<int>(buffer_.size()) - GapLength(); }
    // The character at a position counted from 1; '\0' outside the text.
    char At(int position) const;
    std::string Str() const { return Str(1, Size()); }
    std::string Str(int from, int count) const;
    bool IsPlainNumber() const { return IsPlainNumber(1, Size()); }
    bool IsPlainNumber(int from, int count) const;

    // Replaces the positions from..to (to = from - 1 only inserts) with the text.
    void Replace(int from, int to, std::string_view text);

    // The text before position p and the text from p on, each as one piece.
    std::string_view Before(int p);
    std::string_view From(int p);

    // The first position from `from` on (the last one at or before `atOrBefore`) where the
    // pattern starts, 0 for none; only starts up to `lastStart` (from `firstStart`) count.
    int Find(std::string_view pattern, int from, int lastStart) const;
    int Find(std::string_view pattern, int from) const { return Find(pattern, from, Size()); }
    int FindLast(std::string_view pattern, int atOrBefore, int firstStart) const;

    // The answer of one of the round's searches, 0 for none.
    int Where(Search search) {
        const Remembered& r = remembered_[static_cast<std::size_t>(search)];
        return !surveyDue_ && r.known ? r.position : SearchAgain(search);
    }

    // Folds every run of "+" and "-" that has not been folded since the text last changed.
    void FoldSigns();
    // False when a ")" has no unmatched "(" before it.
    bool ParenthesesPair();
    // The ")" that closes the "(" at `open`, 0 for none.
    int Partner(int open) const;

    // The groups the bare-group stage passed over as bases of a "^", left to right, each by its
    // "(" and its "^". Every "(" before the last such "^" opens one of them; a rewrite at or
    // before a group's "^" forgets it.
    void RememberKeptGroup(int open, int caret) { keptGroups_.push_back({open, caret}); }
    int LastKeptCaret() const { return keptGroups_.empty() ? 0 : keptGroups_.back().caret; }

  private:
    struct Remembered {
        bool known = false;  // false: the answer lies at or after (at or before) `position`
        int position = 1;    // the answer when known, 0 for none
    };

    // Where, when the remembered answer is out of date.
    int SearchAgain(Search search);
    int GapLength() const { return gapEnd_ - gapStart_; }
    void MoveGapTo(int p);
    // Calls visit(position, character) from `from` on until it returns true; returns that
    // position, or 0 when it never did.
    template <class Visit>
    int Scan(int from, Visit visit) const;
    // Drops every remembered answer: each search starts again from the whole text.
    void Forget();
    void Survey();
    bool Matches(std::string_view pattern, int position) const;
    // Find, or with `fromEnd` FindLast: the first (last) start from `first` to `last` where the
    // pattern stands, 0 for none.
    template <bool fromEnd>
    int FindBetween(std::string_view pattern, int first, int last) const;
    // The same where all the starts put the pattern on one side of the gap, or all across it.
    template <bool fromEnd>
    int FindInStretch(std::string_view pattern, int first, int last) const;
    void Update(Search search, int from, int to, int inserted, CharacterSet insertedCharacters);

    std::string buffer_;
    int gapStart_ = 0;  // index of the gap's first byte = number of characters before it
    int gapEnd_ = 0;    // index of the first character after the gap
    std::array<Remembered, SearchCount> remembered_{};
    // A short text is surveyed afresh after each rewrite; until then its answers mean nothing.
    bool surveyDue_ = false;
    bool foldAll_ = true;   // no run has been folded yet
    int unfoldedFrom_ = 0;  // the stretch changed since the last folding; empty when from > to
    int unfoldedTo_ = -1;
    bool wellNested_ = false;  // known to pair every "(" with a ")" in order
    struct KeptGroup {
        int open;
        int caret;
    };
    std::vector<KeptGroup> keptGroups_;
};
