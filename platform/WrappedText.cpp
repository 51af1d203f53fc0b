// Paragraphs and wrapped lines of the box's text, kept up to date write by write.
#include "WrappedText.h"

#include <algorithm>

WrappedText::WrappedText() : paragraphs_{{0, 0, 0}}, wrapper_(font_, width_) {
    WrapFrom(0);
}

void WrappedText::SetText(const QString& text) {
    text_ = text;
    paragraphs_ = {{0, 0, 0}};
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
    const bool lastChanged =
        paragraphs_[last].start != before.start || paragraphs_[last].end != before.end;
    if (lastChanged) {
        lines_.resize(before.firstLine);
    }
    WrapFrom(lastChanged ? last : last + 1);
}

void WrappedText::Rewrap(const QFont& font, qreal width) {
    font_ = font;
    width_ = width;
    wrapper_ = LineWrapper(font_, width_);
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
                         [](qsizetype p, const LineSpan& line) { return p < line.start; });
    return std::max<qsizetype>(0, after - lines_.begin() - 1);
}

void WrappedText::SplitFrom(qsizetype from) {
    for (qsizetype i = from; i < text_.size(); ++i) {
        const QChar c = text_[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        paragraphs_.back().end = i;
        if (c == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n') {
            ++i;
        }
        paragraphs_.push_back({i + 1, i + 1, 0});
    }
    paragraphs_.back().end = text_.size();
}

void WrappedText::WrapFrom(std::size_t first) {
    for (std::size_t p = first; p < paragraphs_.size(); ++p) {
        paragraphs_[p].firstLine = lines_.size();
        wrapper_.Wrap(text_, paragraphs_[p].start, paragraphs_[p].end, lines_);
    }
}
