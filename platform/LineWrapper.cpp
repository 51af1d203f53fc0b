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
constexpr qreal LinesPerWindow = 4;
// Clusters past the estimate searched for a break opportunity to end the window at.
constexpr qsizetype BreakLookahead = 32;
// Code units before a window's end that a kept line must end by, when the window ends inside a
// word: a break opportunity depends on a few characters after it.
constexpr qsizetype EndGuard = 8;

}  // namespace

QTextOption LineOption(bool rightToLeft) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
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

QTextLine LayOutWrappedLine(QTextLayout& layout, bool rightToLeft, qreal width, bool withLeading) {
    QTextOption option = LineOption(rightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(withLeading);
    line.setLineWidth(width);
    layout.endLayout();
    return line;
}

LineWrapper::LineWrapper(const QFont& font, qreal width, QPaintDevice* device, bool withLeading)
    : font_(font),
      metrics_(font, device),
      width_(width),
      device_(device),
      withLeading_(withLeading) {
    asciiAdvances_.fill(-1);
}

qreal LineWrapper::Advance(QStringView cluster, qreal x) {
    if (cluster.size() == 1 && cluster[0].unicode() < asciiAdvances_.size()) {
        if (cluster[0] == u'\t') {
            const qreal stop = LineOption(false).tabStopDistance();
            return stop - std::fmod(x, stop);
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
                       std::vector<WrappedLine>& lines) {
    const QStringView paragraph = QStringView(text).sliced(start, end - start);
    const qsizetype size = paragraph.size();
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
    do {
        // The estimate: where the lines wanted end, and a break opportunity a little past it.
        qsizetype reach = lineStart;
        for (qreal x = 0; reach < size && x <= width_ * linesWanted;) {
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

        QTextLayout layout(paragraph.sliced(lineStart, windowEnd - lineStart).toString(), font_,
                           device_);
        layout.setTextOption(LineOption(rightToLeft));
        std::vector<WrappedLine> laidOut;
        qint64 top = lines.empty() ? 0 : lines.back().top + lines.back().height;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(withLeading_);
            line.setLineWidth(width_);
            const qsizetype lineEnd = lineStart + line.textStart() + line.textLength();
            const int height = static_cast<int>(std::ceil(line.height()));
            laidOut.push_back({{start + lineStart + line.textStart(), start + lineEnd},
                               top,
                               height,
                               rightToLeft});
            top += height;
        }
        layout.endLayout();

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
        lines.insert(lines.end(), laidOut.begin(), laidOut.begin() + static_cast<long>(kept));
        lineStart = lines.back().span.end - start;
        linesWanted = LinesPerWindow;
    } while (lineStart < size);
}
