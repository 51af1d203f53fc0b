// The history box's accessible interface: read-only multi-line text over the box's own text.
// Characters, words and sentences are delimited as a read-only QTextEdit delimits them in its
// paragraphs, so a screen reader says the same; the text keeps the box's line breaks (CRLF is
// one character of two code units), and lines are the box's wrapped lines.
#include "RichTextBoxAccessible.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <limits>

#include "RichTextBox.h"

namespace {

int Offset(qsizetype index) {
    return static_cast<int>(std::min<qsizetype>(index, std::numeric_limits<int>::max()));
}

bool IsBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The characters that make words of their own, as the text widgets' word moves take them.
bool IsWordSeparator(QChar c) {
    return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

struct Paragraph {
    qsizetype start;
    qsizetype end;  // where its line break, or the text, begins
};

// The paragraph that holds offset; the characters of a line break belong to the paragraph they
// end.
Paragraph ParagraphAt(QStringView text, qsizetype offset) {
    qsizetype end = offset;
    if (end > 0 && end < text.size() && text[end] == u'\n' && text[end - 1] == u'\r') {
        --end;
    }
    qsizetype start = end;
    while (start > 0 && !IsBreak(text[start - 1])) {
        --start;
    }
    while (end < text.size() && !IsBreak(text[end])) {
        ++end;
    }
    return {start, end};
}

// Where the paragraph after the one ending at end starts, or -1 after the last.
qsizetype NextParagraph(QStringView text, qsizetype end) {
    if (end >= text.size()) {
        return -1;
    }
    return end + (text.sliced(end).startsWith(u"\r\n") ? 2 : 1);
}

QStringView TextOf(QStringView text, Paragraph paragraph) {
    return text.sliced(paragraph.start, paragraph.end - paragraph.start);
}

}  // namespace

RichTextBoxAccessible::RichTextBoxAccessible(RichTextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void RichTextBoxAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& key, QObject* object) {
            auto* box = qobject_cast<RichTextBox*>(object);
            return key == QLatin1StringView(RichTextBox::staticMetaObject.className()) && box
                       ? static_cast<QAccessibleInterface*>(new RichTextBoxAccessible(box))
                       : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

void RichTextBoxAccessible::NotifyAppended(RichTextBox* box, qsizetype position,
                                           const QString& piece) {
    if (piece.isEmpty()) {
        return;
    }
    QAccessibleTextInsertEvent event(box, Offset(position), piece);
    event.setCursorPosition(Offset(box->CursorPosition()));  // an append leaves the caret
    QAccessible::updateAccessibility(&event);
}

void RichTextBoxAccessible::NotifyReplaced(RichTextBox* box, const QString& oldText) {
    QAccessibleTextUpdateEvent event(box, 0, oldText, box->Text());
    event.setCursorPosition(Offset(box->CursorPosition()));
    QAccessible::updateAccessibility(&event);
}

void RichTextBoxAccessible::NotifySelectionChanged(RichTextBox* box, qsizetype oldAnchor,
                                                   qsizetype oldPosition) {
    const qsizetype position = box->CursorPosition();
    const qsizetype start = std::min(box->Anchor(), position);
    const qsizetype end = std::max(box->Anchor(), position);
    const qsizetype oldStart = std::min(oldAnchor, oldPosition);
    const qsizetype oldEnd = std::max(oldAnchor, oldPosition);
    // Moving an empty selection along with the caret selects nothing new.
    if ((start != end || oldStart != oldEnd) && (start != oldStart || end != oldEnd)) {
        QAccessibleTextSelectionEvent event(box, Offset(start), Offset(end));
        event.setCursorPosition(Offset(position));
        QAccessible::updateAccessibility(&event);
    }
    if (position != oldPosition) {
        QAccessibleTextCursorEvent event(box, Offset(position));
        QAccessible::updateAccessibility(&event);
    }
}

RichTextBox* RichTextBoxAccessible::Box() const {
    return static_cast<RichTextBox*>(widget());
}

QAccessible::State RichTextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString RichTextBoxAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? Box()->Text() : QAccessibleWidget::text(t);
}

void* RichTextBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void RichTextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = Offset(std::min(Box()->Anchor(), Box()->CursorPosition()));
        *endOffset = Offset(std::max(Box()->Anchor(), Box()->CursorPosition()));
    }
}

int RichTextBoxAccessible::selectionCount() const {
    return Box()->Anchor() != Box()->CursorPosition() ? 1 : 0;
}

// The box has one selection: adding one replaces it.
void RichTextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void RichTextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Box()->SetSelection(Box()->CursorPosition(), Box()->CursorPosition());
    }
}

void RichTextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Box()->SetSelection(startOffset, endOffset);
    }
}

int RichTextBoxAccessible::cursorPosition() const {
    return Offset(Box()->CursorPosition());
}

void RichTextBoxAccessible::setCursorPosition(int position) {
    Box()->SetSelection(position, position);
}

QString RichTextBoxAccessible::text(int startOffset, int endOffset) const {
    const QString& text = Box()->Text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, text.size());
    const qsizetype end =
        endOffset < 0 ? text.size() : std::clamp<qsizetype>(endOffset, start, text.size());
    return text.sliced(start, end - start);
}

int RichTextBoxAccessible::characterCount() const {
    return Offset(Box()->Text().size());
}

RichTextBoxAccessible::Range RichTextBoxAccessible::UnitAt(QAccessible::TextBoundaryType type,
                                                           qsizetype offset) const {
    const QStringView text = Box()->Text();
    if (type == QAccessible::NoBoundary) {
        return {0, text.size()};
    }
    if (type == QAccessible::LineBoundary) {
        const LineSpan line = Box()->Line(Box()->LineOf(offset));
        return {line.start, line.end};
    }
    const Paragraph paragraph = ParagraphAt(text, offset);
    if (type == QAccessible::ParagraphBoundary) {
        return {paragraph.start, paragraph.end};
    }
    const QStringView words = TextOf(text, paragraph);
    const qsizetype at = std::min(offset - paragraph.start, words.size());
    const qsizetype length = words.size();
    if (type == QAccessible::CharBoundary) {
        if (offset >= text.size()) {
            return {offset, offset};
        }
        if (at == length) {
            return {paragraph.end, NextParagraph(text, paragraph.end)};  // CRLF is one character
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, words);
        graphemes.setPosition(at);
        const qsizetype start = graphemes.isAtBoundary() ? at : graphemes.toPreviousBoundary();
        graphemes.setPosition(at);
        return {paragraph.start + start, paragraph.start + graphemes.toNextBoundary()};
    }
    if (type == QAccessible::SentenceBoundary) {
        // As the text widgets do: from the sentence boundary before (or at) the offset to the
        // one after.
        QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, words);
        sentences.setPosition(at);
        qsizetype start = at;
        if (!(sentences.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
            start = std::max<qsizetype>(0, sentences.toPreviousBoundary());
        }
        const qsizetype end = sentences.toNextBoundary();
        return {paragraph.start + start, paragraph.start + (end < 0 ? length : end)};
    }
    // A word is a run of separators or a run of other characters up to a blank; an offset in
    // the blanks after a word stands for that word, and one just past a word at the paragraph's
    // end for none.
    const auto blank = [&](qsizetype i) { return words[i].isSpace(); };
    const auto separator = [&](qsizetype i) { return IsWordSeparator(words[i]); };
    qsizetype start = at;
    if (at > 0 && !(at == length && (blank(at - 1) || separator(at - 1)))) {
        start = std::min(at + 1, length);
        while (start > 0 && blank(start - 1)) {
            --start;
        }
        const bool separators = start > 0 && separator(start - 1);
        while (start > 0 && !blank(start - 1) && separator(start - 1) == separators) {
            --start;
        }
    }
    qsizetype end = start;
    if (end < length) {
        const bool separators = separator(end);
        while (end < length && !blank(end) && separator(end) == separators) {
            ++end;
        }
    }
    return {paragraph.start + start, paragraph.start + end};
}

// Only paragraphs and lines may be empty: an empty paragraph holds no character, word or
// sentence, so the neighbours of a unit pass over it.

RichTextBoxAccessible::Range RichTextBoxAccessible::UnitBefore(QAccessible::TextBoundaryType type,
                                                               qsizetype offset) const {
    const QStringView text = Box()->Text();
    const bool emptyUnits =
        type == QAccessible::ParagraphBoundary || type == QAccessible::LineBoundary;
    qsizetype p = UnitAt(type, offset).start - 1;
    for (;;) {
        if (type == QAccessible::WordBoundary) {
            while (p >= 0 && text[p].isSpace()) {
                --p;
            }
        }
        if (p < 0) {
            return {0, 0};
        }
        const Range unit = UnitAt(type, p);
        if (unit.start < unit.end || emptyUnits) {
            return unit;
        }
        p = unit.start - 1;
    }
}

RichTextBoxAccessible::Range RichTextBoxAccessible::UnitAfter(QAccessible::TextBoundaryType type,
                                                              qsizetype offset) const {
    const QStringView text = Box()->Text();
    const bool emptyUnits =
        type == QAccessible::ParagraphBoundary || type == QAccessible::LineBoundary;
    const Range at = UnitAt(type, offset);
    qsizetype p = at.end;
    for (;;) {
        if (type == QAccessible::WordBoundary) {
            while (p < text.size() && text[p].isSpace()) {
                ++p;
            }
        }
        const Range unit = UnitAt(type, p);
        if (unit.start >= at.end && unit != at && (unit.start < unit.end || emptyUnits)) {
            return unit;
        }
        // At a paragraph's end the unit there is the paragraph's last: go on in the next one.
        p = NextParagraph(text, ParagraphAt(text, p).end);
        if (p < 0) {
            return {text.size(), text.size()};
        }
    }
}

QString RichTextBoxAccessible::Unit(Side side, int offset, QAccessible::TextBoundaryType type,
                                    int* startOffset, int* endOffset) const {
    const QString& text = Box()->Text();
    if (offset < 0 || offset > text.size()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    const Range unit = side == Side::Before ? UnitBefore(type, offset)
                       : side == Side::At   ? UnitAt(type, offset)
                                            : UnitAfter(type, offset);
    *startOffset = Offset(unit.start);
    *endOffset = Offset(unit.end);
    return text.sliced(unit.start, unit.end - unit.start);
}

QString RichTextBoxAccessible::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
    return Unit(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString RichTextBoxAccessible::textAfterOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    return Unit(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString RichTextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return Unit(Side::At, offset, boundaryType, startOffset, endOffset);
}

QRect RichTextBoxAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= Box()->Text().size()) {
        return QRect();
    }
    const QRect rect = Box()->CharacterRect(offset);
    return QRect(Box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// The character under the point, or -1 where there is none.
int RichTextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QWidget* viewport = Box()->viewport();
    const QPoint local = viewport->mapFromGlobal(point);
    if (!viewport->rect().contains(local)) {
        return -1;
    }
    // The nearest caret position stands before or after the character under the point.
    const qsizetype caret = Box()->PositionAt(local);
    for (const qsizetype character : {caret, caret - 1}) {
        if (character >= 0 && character < Box()->Text().size() &&
            Box()->CharacterRect(character).contains(local)) {
            return Offset(character);
        }
    }
    return -1;
}

void RichTextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    const qsizetype size = Box()->Text().size();
    Box()->EnsureVisible(std::clamp<qsizetype>(endIndex, 0, size));
    // The start wins where the whole range does not fit.
    Box()->EnsureVisible(std::clamp<qsizetype>(startIndex, 0, size));
}

// The box's text is all in one font and style: there are no runs to tell apart.
QString RichTextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const bool inText = offset >= 0 && offset <= Box()->Text().size();
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? characterCount() : -1;
    return QString();
}
