// The working text of one evaluation call: a gap buffer with the round's searches remembered.
#include "WorkingText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "PlainNumberScanner.h"
#include "SignFolding.h"

namespace {

// Holds an expression in one buffer with a movable gap, counts positions from 1, and remembers
// where operators, function names and parentheses stand so that a rewrite does not force a new
// search. Edits go through Replace, which moves the gap to the change, writes there, and then
// adjusts the remembered searches, the nesting flag and the range of signs still to fold. The
// searches read around the gap, and position 0 means no occurrence. A search that is not known
// holds a bound, from which SearchAgain resumes. Short texts skip the adjusting and are answered
// by one Survey.
struct SearchPattern {
    std::string_view pattern;
    bool last;       // the last occurrence is wanted, not the first
    int firstStart;  // occurrences before this position do not count
};

// Each search's pattern in the place of its Search, and whether no place was given twice.
constexpr auto PatternsInPlace = [] {
    std::array<SearchPattern, SearchCount> patterns{};
    bool eachOnce = true;
    auto set = [&](Search search, SearchPattern pattern) {
        SearchPattern& place = patterns[static_cast<std::size_t>(search)];
        eachOnce = eachOnce && place.pattern.empty();
        place = pattern;
    };
    set(Search::Times, {"*", false, 1});
    set(Search::Divide, {"/", false, 1});
    set(Search::Mod, {"mod", false, 1});
    set(Search::Plus, {"+", false, 1});
    set(Search::Minus, {"-", false, 2});
    set(Search::Open, {"(", false, 1});
    set(Search::Power, {"^", true, 1});
    for (std::size_t row = 0; row < FunctionTable.size(); ++row) {
        const NamedFunction& function = FunctionTable[row];
        set(FunctionSearch(row), {function.name, function.applied == Occurrence::Last, 1});
    }
    return std::pair{patterns, eachOnce};
}();
constexpr const auto& Patterns = PatternsInPlace.first;
// Every search has a pattern of its own, which holds while the function names' searches come
// last; Survey keeps a bit for each search in 32 bits.
static_assert(PatternsInPlace.second);
static_assert(std::ranges::none_of(Patterns,
                                   [](const SearchPattern& p) { return p.pattern.empty(); }));
static_assert(Patterns.size() <= 32);

WorkingText::CharacterSet CharactersOf(std::string_view text) {
    WorkingText::CharacterSet set;
    for (char c : text) {
        // The cast keeps a negative char from becoming a wrong index. Bytes from 128 on are
        // dropped, which loses nothing because the patterns are ASCII.
        if (static_cast<unsigned char>(c) < 128) {
            set.set(static_cast<unsigned char>(c));
        }
    }
    return set;
}

const std::array<WorkingText::CharacterSet, Patterns.size()>& PatternCharacters() {
    static const auto sets = [] {
        std::array<WorkingText::CharacterSet, Patterns.size()> result;
        for (std::size_t s = 0; s < Patterns.size(); ++s) {
            result[s] = CharactersOf(Patterns[s].pattern);
        }
        return result;
    }();
    return sets;
}

// Below this size searching again costs less than keeping the answers up to date.
constexpr int ShortText = 64;

bool IsSign(char c) {
    return c == '+' || c == '-';
}

// The parentheses read so far, one character at a time.
class ParenthesisDepth {
  public:
    // False once a ")" has closed more than was open.
    bool Take(char c) {
        unclosed_ += c == '(' ? 1 : c == ')' ? -1 : 0;
        return unclosed_ >= 0;
    }
    int Unclosed() const { return unclosed_; }

  private:
    int unclosed_ = 0;
};

// Whether a stretch pairs its parentheses among themselves, so that putting it in place of
// another such stretch keeps a well-nested text well-nested.
bool PairsItsParentheses(std::string_view text) {
    ParenthesisDepth depth;
    for (char c : text) {
        if (!depth.Take(c)) {
            return false;
        }
    }
    return depth.Unclosed() == 0;
}

// The position of the last occurrence of the pattern in the text, npos for none. rfind compares
// at every position; this looks for the first character instead.
std::size_t FindLastIn(std::string_view text, std::string_view pattern) {
    for (std::size_t end = text.size() - pattern.size() + 1; end > 0;) {
        auto* hit = static_cast<const char*>(memrchr(text.data(), pattern.front(), end));
        if (hit == nullptr) {
            return std::string_view::npos;
        }
        auto at = static_cast<std::size_t>(hit - text.data());
        if (text.compare(at, pattern.size(), pattern) == 0) {
            return at;
        }
        end = at;
    }
    return std::string_view::npos;
}

}  // namespace

WorkingText::WorkingText(std::string text) : buffer_(std::move(text)) {
    // Room for the first rewrites, which mostly put in a result no longer than what it replaces.
    gapStart_ = static_cast<int>(buffer_.size());
    buffer_.resize(buffer_.size() + 32);
    gapEnd_ = static_cast<int>(buffer_.size());
    Forget();
}

// Makes each search unknown with its widest bound: the end of the text for a last occurrence, the
// first counted position for a first one. A bound may be wider than needed but must not exclude an
// occurrence.
void WorkingText::Forget() {
    for (std::size_t s = 0; s < remembered_.size(); ++s) {
        remembered_[s] = {false, Patterns[s].last ? Size() : Patterns[s].firstStart};
    }
    surveyDue_ = false;
}

// Positions outside the text give '\0', which equals no pattern character or sign, so Matches and
// FoldSigns can run past the end without a check of their own.
char WorkingText::At(int position) const {
    if (position < 1 || position > Size()) {
        return '\0';
    }
    int index = position - 1;
    return buffer_[index < gapStart_ ? index : index + GapLength()];
}

// Copies from both sides of the gap without moving it. With gapStart_ 4, Str(3, 4) takes positions
// 3 and 4 from the first piece, 5 and 6 from the second.
std::string WorkingText::Str(int from, int count) const {
    std::string text;
    text.reserve(count);
    int end = from + count;
    int beforeGapEnd = std::min(end, gapStart_ + 1);
    if (from < beforeGapEnd) {
        text.append(buffer_, from - 1, beforeGapEnd - from);
    }
    int afterFrom = std::max(from, gapStart_ + 1);
    if (afterFrom < end) {
        text.append(buffer_, afterFrom - 1 + GapLength(), end - afterFrom);
    }
    return text;
}

bool WorkingText::IsPlainNumber(int from, int count) const {
    PlainNumberScanner scanner;
    const int last = from + count - 1;
    // The position test comes first so that the character behind the stretch is not fed to the
    // scanner. Scan gives 0 when the text ends together with the stretch; a stop inside it means a
    // refused character.
    int stop = Scan(from, [&](int i, char c) { return i > last || !scanner.Take(c); });
    return (stop == 0 || stop > last) && scanner.Complete();
}

// Calls visit from left to right until it returns true and gives that position, or 0 when the text
// ends first. The visitor must not change the text, since both loops rely on the gap staying put.
template <class Visit>
int WorkingText::Scan(int from, Visit visit) const {
    for (int i = std::max(from, 1); i <= gapStart_; ++i) {
        if (visit(i, buffer_[i - 1])) {
            return i;
        }
    }
    for (int i = std::max(from, gapStart_ + 1); i <= Size(); ++i) {
        if (visit(i, buffer_[i - 1 + GapLength()])) {
            return i;
        }
    }
    return 0;
}

// Puts the gap directly before position p, which may be Size() + 1. Positions keep their meaning,
// so remembered searches stay valid, but views taken for another p do not.
void WorkingText::MoveGapTo(int p) {
    int target = p - 1;
    if (target < gapStart_) {
        int n = gapStart_ - target;
        std::memmove(&buffer_[gapEnd_ - n], &buffer_[target], n);
        gapStart_ -= n;
        gapEnd_ -= n;
    } else if (target > gapStart_) {
        int n = target - gapStart_;
        std::memmove(&buffer_[gapStart_], &buffer_[gapEnd_], n);
        gapStart_ += n;
        gapEnd_ += n;
    }
}

// Moving the gap to p makes the characters before it one unbroken view. From with the same p moves
// nothing, so a caller can hold both views until the next change.
std::string_view WorkingText::Before(int p) {
    MoveGapTo(p);
    return {buffer_.data(), static_cast<std::size_t>(gapStart_)};
}

std::string_view WorkingText::From(int p) {
    MoveGapTo(p);
    return {buffer_.data() + gapEnd_, static_cast<std::size_t>(Size() - gapStart_)};
}

// Positions from and to are both included. The new text must not be a view into this buffer,
// because the gap moves before the text is copied.
void WorkingText::Replace(int from, int to, std::string_view text) {
    MoveGapTo(from);
    int removed = to - from + 1;
    std::string_view old(buffer_.data() + gapEnd_, static_cast<std::size_t>(removed));
    // Checked while the old characters are still outside the gap. Replacing "(2+3)" by "5" keeps
    // the flag; replacing "(2" alone clears it, and ParenthesesPair has to count again.
    wellNested_ = wellNested_ && PairsItsParentheses(old) && PairsItsParentheses(text);
    gapEnd_ += removed;
    int inserted = static_cast<int>(text.size());
    if (GapLength() < inserted) {
        // Grow with room to spare, so that a run of rewrites reallocates rarely.
        int after = static_cast<int>(buffer_.size()) - gapEnd_;
        int gap = inserted + static_cast<int>(buffer_.size()) / 2 + 64;
        std::string grown(gapStart_ + gap + after, '\0');
        std::memcpy(grown.data(), buffer_.data(), gapStart_);
        std::memcpy(grown.data() + gapStart_ + gap, buffer_.data() + gapEnd_, after);
        buffer_ = std::move(grown);
        gapEnd_ = gapStart_ + gap;
    }
    std::memcpy(&buffer_[gapStart_], text.data(), text.size());
    gapStart_ += inserted;

    // A short text lets its answers go stale and marks a survey as due. Once it has grown to
    // ShortText, Update cannot adjust those stale positions, so Forget starts over.
    if (Size() < ShortText) {
        surveyDue_ = true;
    } else if (surveyDue_) {
        Forget();
    } else {
        const CharacterSet insertedCharacters = CharactersOf(text);
        for (std::size_t s = 0; s < remembered_.size(); ++s) {
            Update(static_cast<Search>(s), from, to, inserted, insertedCharacters);
        }
    }
    // Positions at or behind the change may no longer hold. The loop stops at the first caret
    // before it, so it relies on carets rising towards the back.
    while (!keptGroups_.empty() && keptGroups_.back().caret >= from) {
        keptGroups_.pop_back();
    }
    int delta = inserted - removed;
    // One neighbour on each side is included because an inserted sign can join a run outside.
    // Replacing "(-3)" by "-3" in "5-(-3)" has from 3 and inserted 2, so the range is 2 to 5 and
    // covers both signs of "5--3".
    if (unfoldedFrom_ <= unfoldedTo_) {
        unfoldedTo_ = std::max(unfoldedTo_ + std::max(delta, 0), from + inserted);
        unfoldedFrom_ = std::min(unfoldedFrom_, from - 1);
    } else {
        unfoldedFrom_ = from - 1;
        unfoldedTo_ = from + inserted;
    }
}

// Brings one remembered search up to date after positions from..to became `inserted`
// characters. An occurrence away from the change moves with the text; new ones can only start
// where a pattern would overlap the inserted characters.
void WorkingText::Update(Search search, int from, int to, int inserted,
                         CharacterSet insertedCharacters) {
    const SearchPattern& p = Patterns[static_cast<std::size_t>(search)];
    Remembered& r = remembered_[static_cast<std::size_t>(search)];
    const int length = static_cast<int>(p.pattern.size());
    const int delta = inserted - (to - from + 1);
    // The starts at which the pattern can touch new characters: with length 3, from 10 and 2
    // inserted, these are 8 to 11.
    int windowFirst = std::max(p.firstStart, from - length + 1);
    int windowLast = from + inserted - 1;
    // Inserting "3" before "-5" moves the minus from 1 to 2, where it counts. The plain window
    // would be 2 to 1, thus empty; here it becomes 2 to 3.
    if (from < p.firstStart) {
        // Characters that moved across the first counted position.
        windowLast = std::max(windowLast, p.firstStart + std::max(delta, 0));
    }

    if (!r.known) {
        // A bound, not an answer: widen it over everything the change could have touched.
        int x = r.position;
        // For "mod" with bound 12, replacing 10 to 14 by one character first pulls the bound to
        // 10, then to 8, where a new "mod" could start.
        if (p.last) {
            x = x > to ? x + delta : (x >= from ? from - 1 : x);
            r.position = std::max(x, windowLast);
        } else {
            x = x > to ? x + delta : (x >= from ? from : x);
            r.position = std::max(p.firstStart, std::min(x, windowFirst));
        }
        return;
    }
    bool untouched = r.position == 0 || r.position + length - 1 < from || r.position > to;
    // The old occurrence is damaged, but it had nothing before it, or nothing behind it for a last
    // search, so the edge of the window is a valid bound.
    if (!untouched) {
        r.known = false;
        r.position = p.last ? windowLast : windowFirst;
        return;
    }
    if (r.position != 0) {
        r.position = r.position > to ? r.position + delta : r.position;
        // This concerns "-" alone: at 2, with position 1 removed, it becomes a leading sign, and
        // the next one has to be looked for.
        if (r.position < p.firstStart) {
            r.known = false;
            r.position = p.firstStart;
            return;
        }
    }
    // An occurrence that overlaps inserted characters shares one of them with the pattern.
    bool mayCreate =
        inserted == 0 ||
        (insertedCharacters & PatternCharacters()[static_cast<std::size_t>(search)]).any() ||
        from < p.firstStart;
    if (!mayCreate) {
        return;
    }
    // With nothing inserted, the two sides now meet: removing the "x" of "moxd" has from 3, so
    // starts 1 to 2 are tried and "mod" is found at 1.
    int created = p.last ? FindLast(p.pattern, windowLast, windowFirst)
                         : Find(p.pattern, windowFirst, windowLast);
    if (created != 0 &&
        (r.position == 0 || (p.last ? created > r.position : created < r.position))) {
        r.position = created;
    }
}

// A long text settles this one search, resuming from its bound; a short one settles all of them in
// Survey.
int WorkingText::SearchAgain(Search search) {
    const SearchPattern& p = Patterns[static_cast<std::size_t>(search)];
    Remembered& r = remembered_[static_cast<std::size_t>(search)];
    if (Size() < ShortText) {
        Survey();
    } else {
        r.position = p.last ? FindLast(p.pattern, std::min(r.position, Size()), p.firstStart)
                            : Find(p.pattern, std::max(r.position, p.firstStart));
        r.known = true;
    }
    return r.position;
}

// Answers every search in one pass over the text.
void WorkingText::Survey() {
    // For each character, the searches whose pattern begins with it.
    static const auto startingWith = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::size_t s = 0; s < Patterns.size(); ++s) {
            table[static_cast<unsigned char>(Patterns[s].pattern.front())] |= 1u << s;
        }
        return table;
    }();
    remembered_.fill({true, 0});
    surveyDue_ = false;
    Scan(1, [&](int i, char c) {
        // One letter can open several patterns, as "s" does for "sin(" and "sqr(". Each round
        // takes the lowest set bit and then clears it.
        for (std::uint32_t searches = startingWith[static_cast<unsigned char>(c)]; searches != 0;
             searches &= searches - 1) {
            auto s = static_cast<std::size_t>(std::countr_zero(searches));
            const SearchPattern& p = Patterns[s];
            Remembered& r = remembered_[s];
            // A first search keeps its earliest hit, while a last search overwrites it with each
            // later one. One-character patterns have already matched through the table.
            if (i >= p.firstStart && (p.last || r.position == 0) &&
                (p.pattern.size() == 1 || Matches(p.pattern, i))) {
                r.position = i;
            }
        }
        return false;
    });
}

template <bool fromEnd>
inline int WorkingText::FindInStretch(std::string_view pattern, int first, int last) const {
    if (first > last) {
        return 0;
    }
    const int length = static_cast<int>(pattern.size());
    if (first <= gapStart_ && last + length - 1 > gapStart_) {
        for (int k = 0; k <= last - first; ++k) {
            const int position = fromEnd ? last - k : first + k;
            if (Matches(pattern, position)) {
                return position;
            }
        }
        return 0;
    }
    std::string_view piece(buffer_.data() + first - 1 + (first > gapStart_ ? GapLength() : 0),
                           static_cast<std::size_t>(last - first + length));
    std::size_t at = fromEnd ? FindLastIn(piece, pattern) : piece.find(pattern);
    return at == std::string_view::npos ? 0 : first + static_cast<int>(at);
}

template <bool fromEnd>
int WorkingText::FindBetween(std::string_view pattern, int first, int last) const {
    const int length = static_cast<int>(pattern.size());
    first = std::max(first, 1);
    last = std::min(last, Size() - length + 1);
    if (first > last) {
        return 0;
    }
    // The starts up to `beforeGap` put the pattern wholly before the gap, those from `afterGap`
    // on wholly after it, those between across it; the stretch where the search begins is near.
    const int beforeGap = std::min(last, gapStart_ - length + 1);
    const int afterGap = std::max(first, gapStart_ + 1);
    const int nearFirst = fromEnd ? afterGap : first;
    const int nearLast = fromEnd ? last : beforeGap;
    const int farFirst = fromEnd ? first : afterGap;
    const int farLast = fromEnd ? beforeGap : last;
    int position = FindInStretch<fromEnd>(pattern, nearFirst, nearLast);
    if (position == 0) {
        position = FindInStretch<fromEnd>(pattern, std::max(first, gapStart_ - length + 2),
                                          std::min(last, gapStart_));
    }
    return position != 0 ? position : FindInStretch<fromEnd>(pattern, farFirst, farLast);
}

int WorkingText::Find(std::string_view pattern, int from, int lastStart) const {
    return FindBetween<false>(pattern, from, lastStart);
}

int WorkingText::FindLast(std::string_view pattern, int atOrBefore, int firstStart) const {
    return FindBetween<true>(pattern, firstStart, atOrBefore);
}

bool WorkingText::Matches(std::string_view pattern, int position) const {
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (At(position + static_cast<int>(k)) != pattern[k]) {
            return false;
        }
    }
    return true;
}

void WorkingText::FoldSigns() {
    int from = 1;
    int to = Size();
    if (!foldAll_) {
        if (unfoldedFrom_ > unfoldedTo_) {
            return;
        }
        from = std::max(unfoldedFrom_, 1);
        to = std::min(unfoldedTo_, Size());
    }
    // The range may begin inside a run, and folding only its tail would leave signs side by side.
    while (from > 1 && IsSign(At(from - 1))) {
        --from;
    }
    for (int i = from; i <= to;) {
        i = Scan(i, [&](int position, char c) { return position > to || IsSign(c); });
        if (i == 0 || i > to) {
            break;
        }
        int start = i;
        while (IsSign(At(i))) {
            ++i;
        }
        if (i - start < 2) {
            continue;
        }
        // Only a run at position 1 can vanish: "--5" becomes "5", while "2--5" becomes "2+5".
        std::string folded = FoldSignRun(Str(start, i - start), start == 1);
        int delta = static_cast<int>(folded.size()) - (i - start);
        Replace(start, i - 1, folded);
        i += delta;
        to += delta;
    }
    // Reset after the loop, because each Replace in it has marked its place as unfolded again; 0
    // and -1 form an empty range.
    foldAll_ = false;
    unfoldedFrom_ = 0;
    unfoldedTo_ = -1;
}

bool WorkingText::ParenthesesPair() {
    if (wellNested_) {
        return true;
    }
    if (Where(Search::Open) == 0 && Find(")", 1) == 0) {
        wellNested_ = true;
        return true;
    }
    ParenthesisDepth depth;
    if (Scan(1, [&](int, char c) { return !depth.Take(c); }) != 0) {
        return false;  // a ")" without its "("
    }
    wellNested_ = depth.Unclosed() == 0;
    return true;
}

int WorkingText::Partner(int open) const {
    ParenthesisDepth depth;
    return Scan(open, [&](int, char c) {
        depth.Take(c);
        return depth.Unclosed() == 0;
    });
}
