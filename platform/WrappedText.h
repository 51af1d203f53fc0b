// The box's plain text as its view shows it: a paragraph at each line break (CRLF, a lone CR or
// a lone LF), each wrapped into lines of the view's width. Appending wraps only the paragraph it
// extends and the ones it adds, so a write costs what it adds, never the text before it.
#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "LineWrapper.h"

class WrappedText {
  public:
    WrappedText();

    // The whole text, exactly as the writes left it.
    const QString& Text() const { return text_; }

    void SetText(const QString& text);
    void Append(const QString& piece);

    // Wraps every paragraph anew in this font and width.
    void Rewrap(const QFont& font, qreal width);

    qsizetype LineCount() const { return static_cast<qsizetype>(lines_.size()); }
    LineSpan Line(qsizetype index) const { return lines_[static_cast<std::size_t>(index)]; }
    QStringView LineText(qsizetype index) const;

    // The line that shows the character at position, or the caret placed before it.
    qsizetype LineOf(qsizetype position) const;

  private:
    struct Paragraph {
        qsizetype start;
        qsizetype end;  // where its line break, or the text, begins
        std::size_t firstLine;
    };

    // Splits text_[from, end) into the last paragraph and the ones that follow it.
    void SplitFrom(qsizetype from);
    // Wraps the paragraphs from first on; the lines hold those of the paragraphs before it.
    void WrapFrom(std::size_t first);

    QString text_;
    std::vector<Paragraph> paragraphs_;
    std::vector<LineSpan> lines_;
    QFont font_;
    qreal width_ = 0;
    LineWrapper wrapper_;
};
