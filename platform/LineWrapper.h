// Wraps one paragraph of plain text into lines of a given width exactly where Qt's own
// QTextLayout with WrapAtWordBoundaryOrAnywhere breaks it (tabs at Qt's stops, the paragraph's
// direction from its first strong character, widths as drawn with kerning and joining), in time
// linear in the paragraph's length: each line is found by laying out only a window of the text
// a little longer than the line, whose size an estimate from cached cluster advances gives.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QTextOption>
#include <array>
#include <optional>
#include <vector>

class QPaintDevice;
class QTextLayout;
class QTextLine;

// A line of the text, [start, end) in the text's indices.
struct LineSpan {
    qsizetype start;
    qsizetype end;
};

// A wrapped line with what drawing it takes: its top below the first line and its height, in
// the layout's pixels, and the direction of its paragraph.
struct WrappedLine {
    LineSpan span;
    qint64 top;
    int height;
    bool rightToLeft;
    // The class of the last strong character of the paragraph before the line (QChar::DirL,
    // DirR or DirAL), or DirON when there is none: it decides how the line's digits and
    // neutrals read.
    QChar::Direction strongBefore;
};

// The text option of every line, in wrapping and in drawing.
QTextOption LineOption(bool rightToLeft);

// Whether a paragraph beginning with this text reads right to left, as its first strong
// character says; none when the text holds no strong character.
std::optional<bool> FirstStrongIsRightToLeft(QStringView text);

// The class of the last strong character of text, or before when it has none.
QChar::Direction LastStrong(QStringView text, QChar::Direction before);

// The height of a line of the font alone, as Qt's layout makes it; with the font's leading, as
// a text view's lines have it.
int FontLineHeight(const QFontMetricsF& metrics, bool withLeading);

// A blank that hangs past the end of a line (a non-breaking space is no such blank).
bool IsHangingBlank(QChar c);

// The part of a wrapped line worth drawing in width pixels: a long run of blanks hanging past
// its end is cut a little past width, so that it costs nothing to draw.
QStringView DrawnPart(QStringView line, qreal width);

// A wrapped line as it is drawn, and where in the text the line begins: between the lines before
// and after it in its paragraph, after a mark of the strong character before them and followed
// by a little more of the paragraph, which decide its reading order, its joining, its kerning
// and its end as in the whole paragraph.
struct DrawnLine {
    QString text;
    qsizetype start;
};
// Line index of lines, which wrap text; the lines of its paragraph lie around it in lines.
DrawnLine DrawnLineText(const QString& text, const std::vector<WrappedLine>& lines,
                        std::size_t index, qreal width);

// Lays out the text of a DrawnLine in layout as lines of width pixels in the wrapping's option;
// returns the line that begins at start, at the layout's origin, the others far from it.
QTextLine LayOutWrappedLine(QTextLayout& layout, qsizetype start, bool rightToLeft, qreal width,
                            bool withLeading);

class LineWrapper {
  public:
    // Lines of width pixels of device in font; a line's height counts the font's leading when
    // withLeading is set, as a text view's lines do.
    LineWrapper(const QFont& font, qreal width, QPaintDevice* device, bool withLeading);

    // Appends the lines of text[start, end), which holds no line break and is laid out in
    // direction rightToLeft after strongBefore, to lines, each below the one before; an empty
    // paragraph is one empty line.
    void Wrap(const QString& text, qsizetype start, qsizetype end, bool rightToLeft,
              QChar::Direction strongBefore, std::vector<WrappedLine>& lines);

  private:
    // The estimated advance of cluster at x from the line's start.
    qreal Advance(QStringView cluster, qreal x);

    QFont font_;
    QFontMetricsF metrics_;
    qreal width_;
    QPaintDevice* device_;
    bool withLeading_;
    int lineHeight_;                        // of a line of the font alone
    qreal tabStop_;                         // the distance between tab stops
    std::array<qreal, 128> asciiAdvances_;  // negative until measured
    QHash<QString, qreal> otherAdvances_;
};
