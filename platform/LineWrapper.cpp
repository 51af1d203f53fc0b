// Wrapping by Qt's own layout of short windows of the paragraph: an estimate from cached cluster
// advances says how far a few lines reach, a QTextLayout of a window a little past that gives
// the breaks, and only lines that the window's end cannot have changed are kept.
#include "LineWrapper.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Lines a window is first estimated to hold; more make the windows fewer, and the quadratic
// cost of Qt's layout within a window of one unbroken word larger.
constexpr qreal LinesPerWindow = 8;
// Clusters past the estimate searched for a break opportunity to end the window at.
constexpr qsizetype BreakLookahead = 32;
// Code units before a window's end that a kept line must end by, when the window ends inside a
// word: a break opportunity depends on a few characters after it.
constexpr qsizetype EndGuard = 8;
// The share of the width that a line of plain ASCII, measured by its characters' own advances,
// may fill and still surely fit as drawn: kerning moves a pair by far less than a character.
constexpr qreal SureFit = 0.9;

// The distance between Qt's tab stops in font on device: where the character after a tab at a
// line's start stands.
qreal TabStop(const QFont& font, QPaintDevice* device) {
    QTextLayout layout(QStringLiteral("\tx"), font, device);
    layout.setTextOption(LineOption(false));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return std::max<qreal>(1, line.cursorToX(1));
}

// Printable ASCII and tabs, which the font itself draws one character a cluster.
bool IsPlainAscii(QChar c) {
    return (c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == u'\t';
}

// A mark of no width with a strong character's class, or nothing.
QString Mark(QChar::Direction strong) {
    switch (strong) {
        case QChar::DirL:
            return QChar(0x200E);
        case QChar::DirR:
            return QChar(0x200F);
        case QChar::DirAL:
            return QChar(0x061C);
        default:
            return QString();
    }
}

}  // namespace

QTextOption LineOption(bool rightToLeft) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A line begins at its direction's side, as in a text view.
    option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    return option;
}

std::optional<bool> FirstStrongIsRightToLeft(QStringView text) {
    int isolates = 0;  // text inside an isolate does not decide
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
                ++isolates;
                break;
            case QChar::DirPDI:
                isolates = std::max(0, isolates - 1);
                break;
            case QChar::DirL:
                if (isolates == 0) {
                    return false;
                }
                break;
            case QChar::DirR:
            case QChar::DirAL:
                if (isolates == 0) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

int FontLineHeight(const QFontMetricsF& metrics, bool withLeading) {
    // As Qt's layout makes a line: ascent, descent and leading, rounded up.
    return static_cast<int>(std::ceil(metrics.ascent() + metrics.descent() +
                                      (withLeading ? std::max<qreal>(0, metrics.leading()) : 0)));
}

bool IsHangingBlank(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

QStringView DrawnPart(QStringView line, qreal width) {
    qsizetype blanks = 0;
    while (blanks < line.size() && IsHangingBlank(line[line.size() - 1 - blanks])) {
        ++blanks;
    }
    // Every blank is wider than half a pixel.
    const auto shownBlanks =
        std::min(blanks, static_cast<qsizetype>(2 * std::max<qreal>(width, 0)) + 16);
    return line.first(line.size() - blanks + shownBlanks);
}

QChar::Direction LastStrong(QStringView text, QChar::Direction before) {
    for (qsizetype i = text.size(); i-- > 0;) {
        char32_t c = text[i].unicode();
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) {
            c = QChar::surrogateToUcs4(text[i - 1], text[i]);
            --i;
        }
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL) {
            return direction;
        }
    }
    return before;
}

DrawnLine DrawnLineText(const QString& text, const std::vector<WrappedLine>& lines,
                        std::size_t index, qreal width) {
    const auto textOf = [&](std::size_t i) {
        return QStringView(text).sliced(lines[i].span.start,
                                        lines[i].span.end - lines[i].span.start);
    };
    const WrappedLine& line = lines[index];
    const bool previous = index > 0 && lines[index - 1].span.end == line.span.start;
    const bool next = index + 1 < lines.size() && lines[index + 1].span.start == line.span.end;
    // Characters after the lines searched for what decides the line's reading order.
    constexpr qsizetype Lookahead = 256;
    QStringView beyond;
    if (next) {
        const qsizetype from = lines[index + 1].span.end;
        beyond = QStringView(text).sliced(from, std::min(text.size() - from, Lookahead));
        beyond = beyond.first(std::find_if(beyond.begin(), beyond.end(),
                                           [](QChar c) { return c == u'\r' || c == u'\n'; }) -
                              beyond.begin());
    }
    DrawnLine drawn{QString(), 0};
    if (!previous && !next) {  // the line is its whole paragraph
        drawn.text = DrawnPart(textOf(index), width).toString();
        return drawn;
    }
    // The mark joins the first line's letters as the letters before them would; before a blank,
    // which Qt would break after, it stands on a line of its own.
    const QStringView first = textOf(previous ? index - 1 : index);
    drawn.text = Mark(lines[previous ? index - 1 : index].strongBefore);
    if (!drawn.text.isEmpty() && !first.isEmpty() && IsHangingBlank(first.front())) {
        drawn.text += QChar(QChar::LineSeparator);
    }
    // The lines before and after are wrapped as in the paragraph, from a line's start.
    if (previous) {
        drawn.text += DrawnPart(textOf(index - 1), width);
    }
    drawn.start = drawn.text.size();
    drawn.text += DrawnPart(textOf(index), width);
    if (next) {
        drawn.text += DrawnPart(textOf(index + 1), width);
    }
    drawn.text += beyond;
    return drawn;
}

QTextLine LayOutWrappedLine(QTextLayout& layout, qsizetype start, bool rightToLeft, qreal width,
                            bool withLeading) {
    layout.setTextOption(LineOption(rightToLeft));
    layout.beginLayout();
    QTextLine drawn;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(withLeading);
        line.setLineWidth(width);
        if (line.textStart() == start) {
            drawn = line;
        }
        // Far from the drawn line, so that a clip to it leaves them out.
        constexpr qreal Far = 1e6;
        line.setPosition(QPointF(0, line.textStart() < start ? -Far : Far));
    }
    layout.endLayout();
    if (!drawn.isValid()) {
        // The line before, laid out without the text before it, ended elsewhere: the line goes
        // without it.
        layout.setText(layout.text().sliced(start));
        return LayOutWrappedLine(layout, 0, rightToLeft, width, withLeading);
    }
    drawn.setPosition(QPointF(0, 0));
    return drawn;
}

LineWrapper::LineWrapper(const QFont& font, qreal width, QPaintDevice* device, bool withLeading)
    : font_(font),
      metrics_(font, device),
      width_(width),
      device_(device),
      withLeading_(withLeading),
      lineHeight_(FontLineHeight(metrics_, withLeading)),
      tabStop_(TabStop(font, device)) {
    asciiAdvances_.fill(-1);
}

qreal LineWrapper::Advance(QStringView cluster, qreal x) {
    if (cluster.size() == 1 && cluster[0].unicode() < asciiAdvances_.size()) {
        if (cluster[0] == u'\t') {
            return tabStop_ - std::fmod(x, tabStop_);
        }
        qreal& advance = asciiAdvances_[cluster[0].unicode()];
        if (advance < 0) {
            advance = metrics_.horizontalAdvance(cluster[0]);
        }
        return advance;
    }
    const QString key = cluster.toString();
    auto kept = otherAdvances_.constFind(key);
    if (kept == otherAdvances_.cend()) {
        kept = otherAdvances_.insert(key, metrics_.horizontalAdvance(key));
    }
    return *kept;
}

void LineWrapper::Wrap(const QString& text, qsizetype start, qsizetype end, bool rightToLeft,
                       QChar::Direction strongBefore, std::vector<WrappedLine>& lines) {
    const QStringView paragraph = QStringView(text).sliced(start, end - start);
    const qsizetype size = paragraph.size();
    // Most history lines are short plain ASCII, well inside the width: one line, as Qt would lay
    // it out, without laying it out.
    if (!rightToLeft && std::all_of(paragraph.begin(), paragraph.end(), IsPlainAscii)) {
        qreal x = 0;
        for (qsizetype i = 0; i < size && x <= width_ * SureFit; ++i) {
            x += Advance(paragraph.sliced(i, 1), x);
        }
        if (x <= width_ * SureFit) {
            const qint64 top = lines.empty() ? 0 : lines.back().top + lines.back().height;
            lines.push_back({{start, end}, top, lineHeight_, false, strongBefore});
            return;
        }
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    // In ASCII every character is a cluster of its own, which spares finding the clusters.
    const bool ascii =
        std::all_of(paragraph.begin(), paragraph.end(), [](QChar c) { return c.unicode() < 0x80; });
    std::optional<QTextBoundaryFinder> clusters;
    if (!ascii) {
        clusters.emplace(QTextBoundaryFinder::Grapheme, paragraph);
    }
    const auto nextCluster = [&](qsizetype i) {
        if (ascii) {
            return i + 1;
        }
        clusters->setPosition(i);
        const qsizetype next = clusters->toNextBoundary();
        return next > i ? next : size;
    };
    const auto isBreak = [&](qsizetype i) {
        breaks.setPosition(i);
        return breaks.isAtBoundary();
    };

    qsizetype lineStart = 0;
    qreal linesWanted = LinesPerWindow;
    bool shapeJoined = true;
    do {
        // The estimate: where the lines wanted end, and a break opportunity a little past it.
        qsizetype reach = lineStart;
        for (qreal x = 0; reach < size && x <= std::max<qreal>(width_, 1) * linesWanted;) {
            const qsizetype next = nextCluster(reach);
            x += Advance(paragraph.sliced(reach, next - reach), x);
            reach = next;
        }
        qsizetype windowEnd = reach;
        for (qsizetype i = reach, step = 0; i < size && step < BreakLookahead; ++step) {
            if (isBreak(i)) {
                windowEnd = i;
                break;
            }
            i = nextCluster(i);
        }
        const bool toTheEnd = windowEnd == size;
        const bool atBreak = toTheEnd || isBreak(windowEnd);

        // A line that begins inside a word of a joining script is shaped joined to the line
        // before it, so the window then begins with that line again.
        const bool joined = shapeJoined && lineStart > 0 && !lines.empty() &&
                            lines.back().span.end == start + lineStart &&
                            paragraph[lineStart - 1].joiningType() != QChar::Joining_None &&
                            paragraph[lineStart].joiningType() != QChar::Joining_None;
        const qsizetype windowStart = joined ? lines.back().span.start - start : lineStart;
        QTextLayout layout(paragraph.sliced(windowStart, windowEnd - windowStart).toString(), font_,
                           device_);
        layout.setTextOption(LineOption(rightToLeft));
        std::vector<WrappedLine> laidOut;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(withLeading_);
            line.setLineWidth(width_);
            const qsizetype lineBegin = windowStart + line.textStart();
            if (lineBegin >= lineStart) {
                laidOut.push_back({{start + lineBegin, start + lineBegin + line.textLength()},
                                   0,
                                   static_cast<int>(std::ceil(line.height())),
                                   rightToLeft,
                                   QChar::DirON});
            }
        }
        layout.endLayout();
        if (laidOut.empty() || laidOut.front().span.start != start + lineStart) {
            shapeJoined = false;  // the line before ended elsewhere: this line goes alone
            continue;
        }

        // The window's last line may go on past its end; a line ending just before an end inside
        // a word may break where the rest of the word would not let it.
        const qsizetype keepBefore = atBreak ? windowEnd : windowEnd - EndGuard;
        std::size_t kept = 0;
        while (kept < laidOut.size() &&
               (toTheEnd ||
                (kept + 1 < laidOut.size() && laidOut[kept].span.end - start <= keepBefore))) {
            ++kept;
        }
        if (kept == 0 && laidOut.size() == 1 && IsHangingBlank(paragraph[windowEnd - 1]) &&
            IsHangingBlank(paragraph[windowEnd])) {
            // Blanks past the end of a line hang, however many: the line takes the whole run, and
            // ends after it where the text may break, as the blanks already fill the line.
            qsizetype runEnd = windowEnd;
            while (runEnd < size && IsHangingBlank(paragraph[runEnd])) {
                ++runEnd;
            }
            if (runEnd == size || isBreak(runEnd)) {
                laidOut[0].span.end = start + runEnd;
                kept = 1;
            }
        }
        if (kept == 0) {
            linesWanted *= 2;  // the estimate fell short of a whole line
            continue;
        }
        for (std::size_t i = 0; i < kept; ++i) {
            laidOut[i].top = lines.empty() && i == 0 ? 0
                             : i == 0                ? lines.back().top + lines.back().height
                                                     : laidOut[i - 1].top + laidOut[i - 1].height;
            const QStringView lineText = QStringView(text).sliced(
                laidOut[i].span.start, laidOut[i].span.end - laidOut[i].span.start);
            laidOut[i].strongBefore = strongBefore;
            strongBefore = LastStrong(lineText, strongBefore);
        }
        lines.insert(lines.end(), laidOut.begin(), laidOut.begin() + static_cast<long>(kept));
        lineStart = lines.back().span.end - start;
        linesWanted = LinesPerWindow;
        shapeJoined = true;
    } while (lineStart < size);
}
