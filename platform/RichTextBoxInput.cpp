// The history box's keyboard and mouse: the caret, moving and extending the selection by keys,
// selecting by clicks and drags, dragging the selection out, the context menu and the zoom, as a
// read-only text edit that the keyboard can select in gives them.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <limits>

#include "RichTextBox.h"

namespace {

// Each half of a CR LF pair counts by itself, so a walk through the text stops at whichever half
// it meets.
bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// isSpace() is also true of line breaks. Leaving them out keeps the word moves from skipping
// blanks into the next paragraph.
bool IsBlank(QChar c) {
    return c.isSpace() && !IsLineBreak(c);
}

// The punctuation that ends a word and that, run together, makes a word of its own.
bool IsWordSeparator(QChar c) {
    // The underscore is not listed, so foo_bar is one word. The apostrophe is, so don't falls into
    // three runs: don, ' and t.
    static constexpr std::u16string_view Separators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return Separators.find(c.unicode()) != std::u16string_view::npos;
}

// Whatever is neither space nor listed punctuation counts, including both halves of a surrogate
// pair, so a word walk does not stop inside one.
bool IsWordCharacter(QChar c) {
    return !c.isSpace() && !IsWordSeparator(c);
}

// The steps of the autoscroll come faster the farther the pointer is past the edge.
int AutoScrollInterval(int distance) {
    // The floor of 7 caps the wait at 4900 / 49 = 100. At a distance of 14 it is 4900 / 196 = 25,
    // and beyond 70 the integer division gives 0.
    const int far = std::max(distance, 7);
    return 4900 / (far * far);
}

}  // namespace

// The zoom is added in points to the widget's own font, which stays unchanged. Without zoom the
// size is not touched, so a font sized in pixels, whose pointSizeF() is -1, passes through as it
// is.
QFont RichTextBox::ViewFont() const {
    QFont font = this->font();
    if (zoom_ != 0) {
        font.setPointSizeF(font.pointSizeF() + zoom_);
    }
    return font;
}

// Geometry

qsizetype RichTextBox::LineAt(qint64 y) const {
    // y is in viewport coordinates. The scroll value and Margin turn it into a height within the
    // text.
    return text_.LineAtY(y + verticalScrollBar()->value() - Margin);
}

qsizetype RichTextBox::PositionOnLine(qsizetype index, qreal x,
                                      QTextLine::CursorPosition hit) const {
    // The layout must outlive the line, which only refers to it. The cursor counts from the
    // layout's start, so textStart() is taken off: with a line of [120, 150), textStart() 20 and
    // cursor 35, the offset is 15 and the position 135. The clamp keeps an x outside the text on
    // this line.
    const LineSpan span = Line(index);
    QTextLayout layout(QString(), ViewFont(), viewport());
    const QTextLine line = LayOutLine(layout, index);
    const qsizetype offset = line.xToCursor(x - Margin, hit) - line.textStart();
    return span.start + std::clamp<qsizetype>(offset, 0, span.end - span.start);
}

qsizetype RichTextBox::PositionAt(QPoint point) const {
    const qsizetype index = LineAt(point.y());
    const LineSpan span = Line(index);
    const qsizetype position = PositionOnLine(index, point.x());
    // Past the end of a line that wraps, the caret stays on the line, before its last character.
    const bool wraps = index + 1 < LineCount() && Line(index + 1).start == span.end;
    // With lines [0, 20) and [20, 35), a click right of the first gives 20, which is also the
    // start of the second, so the caret goes one character back to 19. At the end of a paragraph
    // the next line starts later, and the position stays.
    return wraps && position == span.end && position > span.start ? PreviousPosition(position)
                                                                  : position;
}

// The character under the point, hit on the character rather than between two; -1 on an empty
// line.
qsizetype RichTextBox::CharacterAt(QPoint point) const {
    const qsizetype index = LineAt(point.y());
    const LineSpan span = Line(index);
    if (span.start == span.end) {
        return -1;
    }
    const qsizetype character = PositionOnLine(index, point.x(), QTextLine::CursorOnCharacter);
    // An x past the text gives span.end, which is no character of this line, so the line's last
    // one is taken.
    return character < span.end ? character : PreviousPosition(span.end);
}

bool RichTextBox::OnSelection(QPoint point) const {
    // Without a selection both bounds are equal and the test below fails for every character. The
    // -1 of an empty line lies below any lower bound.
    const qsizetype character = CharacterAt(point);
    if (character < std::min(anchor_, position_) || character >= std::max(anchor_, position_)) {
        return false;
    }
    // CharacterAt also answers for a point beside the text, with the nearest character, so the
    // point must lie within that character's own width to count.
    const QRect place = CharacterRect(character);
    return point.x() >= place.left() && point.x() <= place.right();
}

// The range a click or drag selects at the point. A line runs to the start of the next, which
// takes its line break along: in "ab\r\ncd" the first line gives [0, 4). A character gives an
// empty range, a mere caret place, as does a word on an empty line.
LineSpan RichTextBox::UnitAt(QPoint point, Unit unit) const {
    if (unit == Unit::Line) {
        const qsizetype index = LineAt(point.y());
        return {Line(index).start,
                index + 1 < LineCount() ? Line(index + 1).start : Line(index).end};
    }
    if (unit == Unit::Character) {
        const qsizetype position = PositionAt(point);
        return {position, position};
    }
    const qsizetype character = CharacterAt(point);
    if (character < 0) {
        const qsizetype start = Line(LineAt(point.y())).start;
        return {start, start};
    }
    // A word of letters and digits, or a run of one symbol or of blanks, within its paragraph.
    const QString& text = Text();
    const QChar under = text[character];
    // In "foo--bar" a hit on a dash gives [3, 5), while "-+" is two units. A line break never
    // matches, since the character hit lies within a line's span and so is no break itself.
    const auto same = [&](QChar c) {
        return IsWordCharacter(under) ? IsWordCharacter(c) : c == under;
    };
    // Both walks go out from the character hit, so the range holds at least that one. They read
    // the whole text, so a word that wraps is taken entire.
    qsizetype start = character;
    while (start > 0 && same(text[start - 1])) {
        --start;
    }
    qsizetype end = character + 1;
    while (end < text.size() && same(text[end])) {
        ++end;
    }
    return {start, end};
}

// The result is in viewport coordinates, like CharacterRect, with which CaretRect compares it. It
// lays the line out anew and does not depend on the vertical scroll.
qreal RichTextBox::CaretX() const {
    const qsizetype index = LineOf(position_);
    QTextLayout layout(QString(), ViewFont(), viewport());
    const QTextLine line = LayOutLine(layout, index);
    return Margin +
           line.cursorToX(line.textStart() + static_cast<int>(position_ - Line(index).start));
}

QRect RichTextBox::CaretRect() const {
    const QRect character = CharacterRect(position_);
    // The caret stands at the character's leading edge, its right one in right-to-left text.
    const bool rightToLeft = CaretX() > character.center().x();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // QRect::right() is left + width - 1, so the far edge is computed from the width. A character
    // at left 10 and 8 wide has its center at 13: a caret at 10 is left-to-right, one at 18
    // right-to-left.
    return QRect(rightToLeft ? character.left() + character.width() : character.left(),
                 character.top(), std::max(1, width), character.height());
}

// Caret movement

qsizetype RichTextBox::NextPosition(qsizetype position) const {
    // From the end of a paragraph the step leads to the start of the next line and so crosses CR
    // LF at once: in "ab\r\ncd" from 2 to 4. At the end of the text the position comes back
    // unchanged.
    const qsizetype index = LineOf(position);
    const LineSpan span = Line(index);
    if (position >= span.end) {
        return index + 1 < LineCount() ? Line(index + 1).start : position;
    }
    // Stepping by grapheme keeps the caret out of surrogate pairs and from between a letter and
    // its combining marks. Only the line is searched, hence the offsets by span.start.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme,
                                 Text().sliced(span.start, span.end - span.start));
    clusters.setPosition(position - span.start);
    return span.start + clusters.toNextBoundary();
}

// Mirrors NextPosition, but at the start of a line it must tell a paragraph break from a wrap.
// After a break it returns the end of the line before: in "ab\r\ncd" from 4 to 2.
qsizetype RichTextBox::PreviousPosition(qsizetype position) const {
    qsizetype index = LineOf(position);
    LineSpan span = Line(index);
    if (position <= span.start) {
        if (index == 0) {
            return 0;
        }
        span = Line(index - 1);
        if (span.end != position) {
            return span.end;  // the end of the paragraph before
        }
    }
    // After a wrap span is now the line before, which ends where this one starts. With lines [0,
    // 20) and [20, 35), Left from 20 must give 19, for returning the end, 20, would not move the
    // caret.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme,
                                 Text().sliced(span.start, span.end - span.start));
    clusters.setPosition(position - span.start);
    return span.start + clusters.toPreviousBoundary();
}

// Passes one run of punctuation or of word characters and then the blanks after it: "foo, bar" is
// walked 0, 3, 5, 8. From a blank neither run matches and only the blanks are skipped. A line
// break is a step of its own.
qsizetype RichTextBox::NextWordPosition(qsizetype position) const {
    const QString& text = Text();
    if (position < text.size() && IsLineBreak(text[position])) {
        return NextPosition(position);
    }
    // The bounds check comes first because text[p] must not be read at the end of the text.
    // Stopping at breaks keeps the move within the paragraph.
    const auto within = [&](qsizetype p) { return p < text.size() && !IsLineBreak(text[p]); };
    if (within(position) && IsWordSeparator(text[position])) {
        while (within(position) && IsWordSeparator(text[position])) {
            ++position;
        }
    } else {
        while (within(position) && IsWordCharacter(text[position])) {
            ++position;
        }
    }
    while (within(position) && IsBlank(text[position])) {
        ++position;
    }
    return position;
}

// The blanks go first here and the run after them, so that going back stops where NextWordPosition
// does: "foo, bar" is walked 8, 5, 3, 0. Right after a line break it goes just to the end of the
// paragraph before.
qsizetype RichTextBox::PreviousWordPosition(qsizetype position) const {
    const QString& text = Text();
    if (position > 0 && IsLineBreak(text[position - 1])) {
        return PreviousPosition(position);
    }
    const auto within = [&](qsizetype p) { return p > 0 && !IsLineBreak(text[p - 1]); };
    while (within(position) && IsBlank(text[position - 1])) {
        --position;
    }
    // Skipping blanks can reach the start of the text, so within() must be asked again before
    // reading text[position - 1].
    if (within(position) && IsWordSeparator(text[position - 1])) {
        while (within(position) && IsWordSeparator(text[position - 1])) {
            --position;
        }
    } else {
        while (within(position) && IsWordCharacter(text[position - 1])) {
            --position;
        }
    }
    return position;
}

qsizetype RichTextBox::EndOfLine(qsizetype position) const {
    const qsizetype index = LineOf(position);
    const LineSpan span = Line(index);
    // Where a line wraps at a blank, its end is before the blank, so that it shows on the line.
    const bool wraps = index + 1 < LineCount() && Line(index + 1).start == span.end;
    // "hello world " wrapped as [0, 12) gives 11, since 12 already belongs to the next line. The
    // last line of a paragraph keeps its trailing blanks, and an empty line has no character to
    // look at.
    return wraps && span.end > span.start && Text()[span.end - 1].isSpace() ? span.end - 1
                                                                            : span.end;
}

// The position lines below (above, for a negative count) the caret's line at the x that Up and
// Down keep, or -1 past the first or the last line.
qsizetype RichTextBox::LineBelow(qsizetype position, qsizetype lines) {
    const qsizetype index = LineOf(position) + lines;
    if (index < 0 || index >= LineCount()) {
        return -1;
    }
    // The x is measured once, at the start of a run of vertical moves. A short line on the way
    // clamps the position but not the goal, so the next long line gets the old x back. CaretX()
    // measures position_, so position has to be the caret's when no goal is set.
    if (!goalX_) {
        goalX_ = CaretX();
    }
    return PositionOnLine(index, *goalX_);
}

// Returns the position the key leads to, -1 if it is a movement key with nowhere to go, and
// nullopt if it is no movement key. The selection is left to keyPressEvent, but a page move
// already scrolls the view and a vertical one may set goalX_.
std::optional<qsizetype> RichTextBox::KeyMove(QKeyEvent* event) {
    enum class Move {
        Left,
        Right,
        WordLeft,
        WordRight,
        Up,
        Down,
        PageUp,
        PageDown,
        StartOfLine,
        EndOfLine,
        Start,
        End,
    };
    struct Binding {
        QKeySequence::StandardKey key;
        Move move;
        bool extend;
    };
    static constexpr std::array Bindings{
        Binding{QKeySequence::MoveToPreviousChar, Move::Left, false},
        Binding{QKeySequence::MoveToNextChar, Move::Right, false},
        Binding{QKeySequence::SelectPreviousChar, Move::Left, true},
        Binding{QKeySequence::SelectNextChar, Move::Right, true},
        Binding{QKeySequence::MoveToPreviousWord, Move::WordLeft, false},
        Binding{QKeySequence::MoveToNextWord, Move::WordRight, false},
        Binding{QKeySequence::SelectPreviousWord, Move::WordLeft, true},
        Binding{QKeySequence::SelectNextWord, Move::WordRight, true},
        Binding{QKeySequence::MoveToPreviousLine, Move::Up, false},
        Binding{QKeySequence::MoveToNextLine, Move::Down, false},
        Binding{QKeySequence::SelectPreviousLine, Move::Up, true},
        Binding{QKeySequence::SelectNextLine, Move::Down, true},
        Binding{QKeySequence::MoveToPreviousPage, Move::PageUp, false},
        Binding{QKeySequence::MoveToNextPage, Move::PageDown, false},
        Binding{QKeySequence::SelectPreviousPage, Move::PageUp, true},
        Binding{QKeySequence::SelectNextPage, Move::PageDown, true},
        Binding{QKeySequence::MoveToStartOfLine, Move::StartOfLine, false},
        Binding{QKeySequence::MoveToEndOfLine, Move::EndOfLine, false},
        Binding{QKeySequence::SelectStartOfLine, Move::StartOfLine, true},
        Binding{QKeySequence::SelectEndOfLine, Move::EndOfLine, true},
        Binding{QKeySequence::MoveToStartOfDocument, Move::Start, false},
        Binding{QKeySequence::MoveToEndOfDocument, Move::End, false},
        Binding{QKeySequence::SelectStartOfDocument, Move::Start, true},
        Binding{QKeySequence::SelectEndOfDocument, Move::End, true},
    };
    // Comparing the event with a standard key uses the platform's own bindings, so no key codes
    // are needed here.
    const auto binding = std::find_if(Bindings.begin(), Bindings.end(),
                                      [event](const Binding& b) { return event == b.key; });
    if (binding == Bindings.end()) {
        return std::nullopt;
    }
    Move move = binding->move;
    const bool extend = binding->extend;
    // In a right-to-left paragraph the arrows go the other way through the text.
    if (text_.IsRightToLeft(LineOf(position_))) {
        constexpr std::array<std::pair<Move, Move>, 4> Mirrored{
            {{Move::Left, Move::Right},
             {Move::Right, Move::Left},
             {Move::WordLeft, Move::WordRight},
             {Move::WordRight, Move::WordLeft}}};
        for (const auto& [from, to] : Mirrored) {
            if (move == from) {
                move = to;
                // Without leaving the loop, a Left just turned into Right would match the next
                // entry and be turned back.
                break;
            }
        }
    }
    // Left and Right without extending collapse a selection to its edge instead of stepping: with
    // the anchor at 10 and the caret at 4, Left gives 4 and Right 10. The word moves start from
    // the caret in either case.
    const qsizetype start = std::min(anchor_, position_);
    const qsizetype end = std::max(anchor_, position_);
    switch (move) {
        case Move::Left:
            return !extend && start != end ? start : PreviousPosition(position_);
        case Move::Right:
            return !extend && start != end ? end : NextPosition(position_);
        case Move::WordLeft:
            return PreviousWordPosition(position_);
        case Move::WordRight:
            return NextWordPosition(position_);
        case Move::Up: {
            const qsizetype above = LineBelow(position_, -1);
            // Past the first line, only a selection grows: to the start.
            return above >= 0 || !extend ? above : 0;
        }
        case Move::Down: {
            const qsizetype below = LineBelow(position_, 1);
            return below >= 0 || !extend ? below : Text().size();
        }
        case Move::PageUp:
        case Move::PageDown: {
            // The caret goes the lines of a page and the view scrolls a page, so that the caret
            // keeps its place in sight; near the ends it stops at the first or the last line.
            const qsizetype step = move == Move::PageDown ? 1 : -1;
            const qsizetype index = LineOf(position_);
            const qint64 top = LineTop(index);
            // Counts lines until one's top is a full view height away, so lines of different
            // heights work too. With a view of 100 and lines of 20, the tops 20 to 80 are passed
            // and the move is 5 lines.
            qsizetype lines = step;
            while (index + lines >= 0 && index + lines < LineCount() &&
                   std::abs(LineTop(index + lines) - top) < viewport()->height()) {
                lines += step;
            }
            if (index + lines < 0 || index + lines >= LineCount()) {
                // The text ended before a page was full. The caret goes to the outermost line, or
                // nowhere if it is there already, and the bar is left alone, as keyPressEvent
                // brings the caret into view.
                const qsizetype last = step > 0 ? LineCount() - 1 : 0;
                return last == index ? -1 : LineBelow(position_, last - index);
            }
            verticalScrollBar()->triggerAction(step > 0 ? QAbstractSlider::SliderPageStepAdd
                                                        : QAbstractSlider::SliderPageStepSub);
            return LineBelow(position_, lines);
        }
        case Move::StartOfLine:
            return Line(LineOf(position_)).start;
        case Move::EndOfLine:
            return EndOfLine(position_);
        case Move::Start:
            return 0;
        case Move::End:
            return Text().size();
    }
    // Every move returns above. This return only gives the function an end.
    return std::nullopt;
}

// The keyboard

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    if (event == QKeySequence::Copy) {
        Copy();
    } else if (event == QKeySequence::SelectAll) {
        SelectAll();
    } else if (const std::optional<qsizetype> position = KeyMove(event)) {
        // Up and Down, by lines or pages, keep the x where they began.
        const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                              event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
        // Read after KeyMove, which may just have set the goal, and put back after SetSelection,
        // so that the goal outlives the change of selection. Other keys store nullopt, and the
        // next Up or Down measures afresh.
        const std::optional<qreal> goalX = vertical ? goalX_ : std::nullopt;
        if (*position >= 0) {
            // While extending, the anchor stays and only the caret moves. Otherwise both meet at
            // the new position.
            SetSelection(extend ? anchor_ : *position, *position);
            goalX_ = goalX;
            // A later Shift+click then extends from the anchor by characters, not from a word or
            // line that was clicked before.
            unit_ = Unit::Character;
        }
        // Runs for -1 as well: a movement key that cannot move the caret still scrolls back to it.
        EnsureVisible(position_);
    } else if (event->key() == Qt::Key_Space) {
        verticalScrollBar()->triggerAction(extend ? QAbstractSlider::SliderPageStepSub
                                                  : QAbstractSlider::SliderPageStepAdd);
    } else if (event->key() == Qt::Key_Menu ||
               (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        // The query answers in the widget's coordinates, which mapToGlobal expects, and keeps the
        // point in view even when the caret is scrolled away.
        const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at),
                                    event->modifiers());
        contextMenuEvent(&menuEvent);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

QVariant RichTextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle) {
        return QAbstractScrollArea::inputMethodQuery(query);
    }
    // The caret, kept inside the view: a menu opened from the keyboard stands on it.
    const QRect view = viewport()->rect();
    QRect caret = CaretRect();
    // With a view of 0 to 99 and a caret 16 high at 300, the top becomes 83. The inner max keeps
    // the upper bound from falling below the lower when the caret is taller than the view, which
    // std::clamp does not allow.
    caret.moveTo(
        std::clamp(caret.left(), view.left(), view.right()),
        std::clamp(caret.top(), view.top(), std::max(view.top(), view.bottom() - caret.height())));
    // From viewport coordinates to those of the widget.
    return caret.translated(viewport()->pos());
}

void RichTextBox::SelectAll() {
    SetSelection(0, Text().size());
    SetPrimarySelection();
}

// Fills the clipboard that a middle click pastes from, on platforms that have one. An empty
// selection leaves what is there, so merely placing the caret does not clear it.
void RichTextBox::SetPrimarySelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (anchor_ != position_ && clipboard->supportsSelection()) {
        clipboard->setText(SelectedText(), QClipboard::Selection);
    }
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns at once, so the menu must outlive this call: it lives on the heap and
    // deletes itself when closed. The actions are enabled by the state at opening.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy =
        menu->addAction(QIcon::fromTheme("edit-copy"), tr("&Copy"), this, &RichTextBox::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(anchor_ != position_);
    menu->addSeparator();
    // Unlike SelectAll(), this leaves the primary selection as it was.
    QAction* all = menu->addAction(QIcon::fromTheme("edit-select-all"), tr("Select All"), this,
                                   [this] { SetSelection(0, Text().size()); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!Text().isEmpty());
    menu->popup(event->globalPos());
}

// The caret

void RichTextBox::RestartCaret() {
    // Shows the caret at once and begins a new blink period, or hides it without focus. The flash
    // time covers a whole cycle, so 1000 gives an interval of 500. Below 2 the half would be 0, so
    // the timer stays off and the caret steady.
    caretShown_ = hasFocus();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown_ && flashTime >= 2) {
        caretBlink_.start(flashTime / 2);
    } else {
        caretBlink_.stop();
    }
    viewport()->update();
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartCaret();
}

void RichTextBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Focus has already moved when this event arrives, so hasFocus() is false and the caret goes
    // out.
    RestartCaret();
}

// The mouse

void RichTextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    dragPoint_ = point;
    selecting_ = true;
    // Qt reports the third click as a plain press, so it is told by its time and distance from the
    // last double click.
    const bool tripleClick =
        sinceDoubleClick_.isValid() &&
        sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
        (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
    // Any left press uses up the double click, so one double click leads to at most one triple
    // click.
    sinceDoubleClick_.invalidate();
    if (tripleClick) {
        SelectUnitAt(point, Unit::Line);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        if (unit_ == Unit::Character) {
            // Keys may have moved the anchor since the last click, so the fixed part is taken from
            // it anew. After a double or triple click it stays the word or line chosen then.
            unitSelected_ = {anchor_, anchor_};
        }
        ExtendSelectionTo(point);
    } else if (OnSelection(point)) {
        // The press may begin a drag or be a plain click, so the selection is kept until a move or
        // the release decides.
        selecting_ = false;
        mightDrag_ = true;
        pressPoint_ = point;
    } else {
        SelectUnitAt(point, Unit::Character);
    }
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    mightDrag_ = false;
    selecting_ = true;
    dragPoint_ = point;
    SelectUnitAt(point, Unit::Word);
    SetPrimarySelection();
    // Opens the time in which a press nearby counts as a triple click.
    sinceDoubleClick_.start();
    doubleClickPoint_ = point;
}

void RichTextBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint point = event->position().toPoint();
    if (mightDrag_) {
        if ((point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared first, because the drag runs until it is dropped, and a release afterwards
            // must not be taken for a click.
            mightDrag_ = false;
            DragSelectionOut();
        }
        return;
    }
    if (!selecting_) {
        return;
    }
    dragPoint_ = point;
    const bool past = point.y() < 0 || point.y() >= viewport()->height();
    if (!past) {
        // Back inside the view the moves alone extend the selection. Outside, a wait already
        // running is left alone, or each small move would scroll another step.
        autoScroll_.stop();
    } else if (!autoScroll_.isActive()) {
        AutoScroll();
    }
    ExtendSelectionTo(point);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    autoScroll_.stop();
    selecting_ = false;
    if (mightDrag_) {
        // A click on the selection that dragged nothing places the caret.
        mightDrag_ = false;
        const qsizetype position = PositionAt(event->position().toPoint());
        // The selection is now empty, so SetPrimarySelection below does nothing.
        SetSelection(position, position);
    }
    SetPrimarySelection();
}

// Remembers the unit and its range as the fixed part that ExtendSelectionTo grows from. For a
// character the range is empty, which places the caret.
void RichTextBox::SelectUnitAt(QPoint point, Unit unit) {
    unit_ = unit;
    unitSelected_ = UnitAt(point, unit);
    SetSelection(unitSelected_.start, unitSelected_.end);
}

void RichTextBox::ExtendSelectionTo(QPoint point) {
    // Past the top or the bottom the selection reaches the edge line, which the autoscroll moves.
    point.setY(std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
    const LineSpan under = UnitAt(point, unit_);
    // The first unit stays selected whichever way the drag goes, because the anchor changes sides.
    // With the word [10, 15) chosen, dragging back to [4, 7) sets anchor 15 and caret 4, and on to
    // [20, 25) sets anchor 10 and caret 25.
    if (under.start < unitSelected_.start) {
        SetSelection(unitSelected_.end, under.start);
    } else {
        SetSelection(unitSelected_.start, std::max(under.end, unitSelected_.end));
    }
}

void RichTextBox::AutoScroll() {
    // Distances past the edges: in a view 100 high, y = -5 is 5 above and y = 100 is 1 below. At
    // most one of them is positive while the view has a height.
    const int above = -dragPoint_.y();
    const int below = dragPoint_.y() - (viewport()->height() - 1);
    if (above <= 0 && below <= 0) {
        autoScroll_.stop();
        return;
    }
    verticalScrollBar()->triggerAction(above > 0 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
    // Has to follow the scroll step, since the line at the edge is found from the bar's new value.
    ExtendSelectionTo(dragPoint_);
    autoScroll_.start(AutoScrollInterval(std::max(above, below)));
}

// The drag takes ownership of the data, and Qt disposes of the drag itself. Copy is the only
// action offered, as the text is read-only, and exec() returns when the drag is over.
void RichTextBox::DragSelectionOut() {
    auto* data = new QMimeData;
    data->setText(SelectedText());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void RichTextBox::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A point a step, as a text edit zooms; the box's own font, which the report prints in,
    // stays.
    const qreal zoom = zoom_ + event->angleDelta().y() / 120.0;
    // A wheel notch is 120, so a finer delta of 30 adds a quarter of a point. A step that would
    // bring the size to 0 or below is dropped: at 9 points and a zoom of -8, one more notch down
    // changes nothing.
    if (font().pointSizeF() + zoom > 0) {
        zoom_ = zoom;
        const QScrollBar* bar = verticalScrollBar();
        // Whether the view stands at the end is read before the update, while the bar still has
        // its old range.
        UpdateView(bar->value() == bar->maximum());
    }
    // Accepted even when the step was dropped, so that Ctrl+wheel does not go on to a parent
    // widget.
    event->accept();
}
