// Wraps one paragraph of plain text into lines of a given width, as a multi-line text box does:
// at the last break opportunity that fits, anywhere in a word longer than the line, with blanks
// hanging past the end. It measures each character cluster once, so a paragraph of any length
// wraps in time linear in its length.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

// A line of the text, [start, end) in the text's indices.
struct LineSpan {
    qsizetype start;
    qsizetype end;
};

class LineWrapper {
  public:
    explicit LineWrapper(const QFont& font, qreal width);

    // Appends the lines of text[start, end), which holds no line break, to lines; an empty
    // paragraph is one empty line.
    void Wrap(const QString& text, qsizetype start, qsizetype end, std::vector<LineSpan>& lines);

  private:
    qreal Advance(QStringView cluster, qreal x);

    QFontMetricsF metrics_;
    qreal width_;
    qreal tabDistance_;
    std::array<qreal, 128> asciiAdvances_;  // negative until measured
    QHash<char32_t, qreal> otherAdvances_;
};
