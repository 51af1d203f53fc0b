// Paragraphs and wrapped lines of the box's text, kept up to date write by write.
#include "WrappedText.h"

#include <algorithm>

// Keeps three things in step: the text, the paragraphs cut from it and the wrapped lines. A write
// updates them in that order, since wrapping needs each paragraph's bounds and direction. The
// paragraph list starts with one empty entry and never runs empty, so there is a last paragraph to
// extend even when the text is empty or ends in a line break. The lookups by position and by
// height search the lines by halving and so rely on their text order.
WrappedText::WrappedText()
    : paragraphs_{{0, 0, 0, false, false}}, wrapper_(QFont(), 0, nullptr, true) {
    WrapFrom(0);
}

void WrappedText::SetText(const QString& text) {
    text_ = text;
    paragraphs_ = {{0, 0, 0, false, false}};
    SplitFrom(0);
    lines_.clear();
    WrapFrom(0);
}

void WrappedText::Append(const QString& piece) {
    if (piece.isEmpty()) {
        return;
    }
    const bool afterCr = text_.endsWith(u'\r');
    qsizetype from = text_.size();
    text_ += piece;
    const std::size_t last = paragraphs_.size() - 1;
    const Paragraph before = paragraphs_[last];
    if (afterCr && piece.front() == u'\n') {
        ++from;  // the LF completes a CRLF: the empty last paragraph starts after it
        paragraphs_[last].start = from;
    }
    SplitFrom(from);
    // Taken only after SplitFrom, whose push_back can move the vector's elements.
    Paragraph& extended = paragraphs_[last];
    // The piece began with a line break, so the old last paragraph and its lines stand: "\nb"
    // after "a" wraps only the new paragraph "b".
    if (extended.start == before.start && extended.end == before.end) {
        WrapFrom(last + 1);
        return;
    }
    FindDirection(extended, before.end);
    if (extended.start != before.start || extended.rightToLeft != before.rightToLeft) {
        lines_.resize(before.firstLine);
        WrapFrom(last);
        return;
    }
    // The lines before the paragraph's last stay as they are: text after a line's end that
    // did not fit on it does not fit either when more follows.
    const WrappedLine resumed = lines_.back();
    // Wrap appends, so the line being redone must go first; its copy supplies the start and the
    // strong direction to resume with.
    lines_.pop_back();
    wrapper_.Wrap(text_, resumed.span.start, extended.end, extended.rightToLeft,
                  resumed.strongBefore, lines_);
    WrapFrom(last + 1);
}

void WrappedText::Rewrap(const QFont& font, qreal width, QPaintDevice* device) {
    wrapper_ = LineWrapper(font, width, device, true);
    lines_.clear();
    WrapFrom(0);
}

QStringView WrappedText::LineText(qsizetype index) const {
    const LineSpan line = Line(index);
    return QStringView(text_).sliced(line.start, line.end - line.start);
}

qsizetype WrappedText::LineOf(qsizetype position) const {
    const auto after =
        std::upper_bound(lines_.begin(), lines_.end(), position,
                         [](qsizetype p, const WrappedLine& line) { return p < line.span.start; });
    return std::max<qsizetype>(0, after - lines_.begin() - 1);
}

qsizetype WrappedText::LineAtY(qint64 y) const {
    const auto after =
        std::upper_bound(lines_.begin(), lines_.end(), y,
                         [](qint64 top, const WrappedLine& line) { return top < line.top; });
    return std::max<qsizetype>(0, after - lines_.begin() - 1);
}

void WrappedText::SplitFrom(qsizetype from) {
    for (qsizetype i = from; i < text_.size(); ++i) {
        const QChar c = text_[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        paragraphs_.back().end = i;
        // A CR that ends the text counts as a whole break here; Append moves the paragraph's start
        // if an LF follows later.
        if (c == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n') {
            ++i;
        }
        paragraphs_.push_back({i + 1, i + 1, 0, false, false});
    }
    paragraphs_.back().end = text_.size();
}

void WrappedText::FindDirection(Paragraph& paragraph, qsizetype from) {
    if (paragraph.directionKnown) {
        return;
    }
    from = std::max(from, paragraph.start);
    if (const auto rightToLeft =
            FirstStrongIsRightToLeft(QStringView(text_).sliced(from, paragraph.end - from))) {
        paragraph.rightToLeft = *rightToLeft;
        paragraph.directionKnown = true;
    }
}

void WrappedText::WrapFrom(std::size_t first) {
    for (std::size_t p = first; p < paragraphs_.size(); ++p) {
        Paragraph& paragraph = paragraphs_[p];
        FindDirection(paragraph, paragraph.start);
        paragraph.firstLine = lines_.size();
        wrapper_.Wrap(text_, paragraph.start, paragraph.end, paragraph.rightToLeft, QChar::DirON,
                      lines_);
    }
}
