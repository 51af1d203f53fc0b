// The box's plain text as its view shows it: a paragraph at each line break (CRLF, a lone CR or
// a lone LF), each wrapped into lines of the view's width, each line with its top and height.
// Appending wraps only from the last line of the paragraph it extends, and the paragraphs it
// adds, so a write costs what it adds, never the text before it.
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

    // Wraps every paragraph anew in this font and width, measured on device.
    void Rewrap(const QFont& font, qreal width, QPaintDevice* device);

    qsizetype LineCount() const { return static_cast<qsizetype>(lines_.size()); }
    LineSpan Line(qsizetype index) const { return At(index).span; }
    QStringView LineText(qsizetype index) const;
    // The line's top below the first line's, its height, and its paragraph's direction.
    qint64 LineTop(qsizetype index) const { return At(index).top; }
    int LineHeight(qsizetype index) const { return At(index).height; }
    bool IsRightToLeft(qsizetype index) const { return At(index).rightToLeft; }
    // What line index is drawn from, in a layout of width pixels.
    DrawnLine Drawn(qsizetype index, qreal width) const {
        return DrawnLineText(text_, lines_, static_cast<std::size_t>(index), width);
    }
    // The height of all the lines.
    qint64 Height() const { return lines_.back().top + lines_.back().height; }

    // The line that shows the character at position, or the caret placed before it.
    qsizetype LineOf(qsizetype position) const;
    // The line at y below the first line's top; the first or the last line beyond them.
    qsizetype LineAtY(qint64 y) const;

  private:
    struct Paragraph {
        qsizetype start;
        qsizetype end;  // where its line break, or the text, begins
        std::size_t firstLine;
        bool rightToLeft;
        bool directionKnown;  // a strong character has decided it
    };

    const WrappedLine& At(qsizetype index) const { return lines_[static_cast<std::size_t>(index)]; }
    // Splits text_[from, end) into the last paragraph and the ones that follow it.
    void SplitFrom(qsizetype from);
    // Takes the direction of paragraph from its text in [from, end), when none decided it yet.
    void FindDirection(Paragraph& paragraph, qsizetype from);
    // Wraps the paragraphs from first on; the lines hold those of the paragraphs before it.
    void WrapFrom(std::size_t first);

    QString text_;
    std::vector<Paragraph> paragraphs_;
    std::vector<WrappedLine> lines_;
    LineWrapper wrapper_;
};
