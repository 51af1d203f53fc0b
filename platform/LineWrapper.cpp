// Greedy line wrapping over the text's own break opportunities and character clusters; the
// advance of each character is measured once per font and kept.
#include "LineWrapper.h"

#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <optional>

LineWrapper::LineWrapper(const QFont& font, qreal width)
    : metrics_(font), width_(width), tabDistance_(QTextOption().tabStopDistance()) {
    asciiAdvances_.fill(-1);
}

qreal LineWrapper::Advance(QStringView cluster, qreal x) {
    if (cluster.size() == 1 && cluster[0].unicode() < asciiAdvances_.size()) {
        if (cluster[0] == u'\t') {
            return tabDistance_ - std::fmod(x, tabDistance_);  // to the next tab stop
        }
        qreal& advance = asciiAdvances_[cluster[0].unicode()];
        if (advance < 0) {
            advance = metrics_.horizontalAdvance(cluster[0]);
        }
        return advance;
    }
    const bool oneCodePoint =
        cluster.size() == 1 ||
        (cluster.size() == 2 && cluster[0].isHighSurrogate() && cluster[1].isLowSurrogate());
    if (!oneCodePoint) {  // a character with its marks: measured as drawn together
        return metrics_.horizontalAdvance(cluster.toString());
    }
    const char32_t codePoint =
        cluster.size() == 1 ? cluster[0].unicode() : QChar::surrogateToUcs4(cluster[0], cluster[1]);
    auto kept = otherAdvances_.constFind(codePoint);
    if (kept == otherAdvances_.cend()) {
        kept = otherAdvances_.insert(codePoint, metrics_.horizontalAdvance(cluster.toString()));
    }
    return *kept;
}

void LineWrapper::Wrap(const QString& text, qsizetype start, qsizetype end,
                       std::vector<LineSpan>& lines) {
    const QStringView paragraph = QStringView(text).sliced(start, end - start);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    // In ASCII every character is a cluster of its own, which spares finding the clusters.
    const bool ascii =
        std::all_of(paragraph.begin(), paragraph.end(), [](QChar c) { return c.unicode() < 0x80; });
    std::optional<QTextBoundaryFinder> clusters;
    if (!ascii) {
        clusters.emplace(QTextBoundaryFinder::Grapheme, paragraph);
    }
    qsizetype lineStart = 0;
    qreal lineWidth = 0;
    qsizetype lastBreak = -1;  // the line's last break opportunity so far
    qreal widthBeforeBreak = 0;
    qsizetype nextBreak = breaks.toNextBoundary();
    for (qsizetype i = 0; i < paragraph.size();) {
        qsizetype next = ascii ? i + 1 : clusters->toNextBoundary();
        if (next <= i) {
            next = paragraph.size();
        }
        while (nextBreak >= 0 && nextBreak < i) {
            nextBreak = breaks.toNextBoundary();
        }
        if (nextBreak == i && i > lineStart) {
            lastBreak = i;
            widthBeforeBreak = lineWidth;
        }
        const QStringView cluster = paragraph.sliced(i, next - i);
        qreal advance = Advance(cluster, lineWidth);
        // Blanks hang past the end of the line; anything else that does not fit starts a new
        // line at the last break opportunity, or here when the word fills the whole line.
        while (lineWidth + advance > width_ && i > lineStart && !cluster[0].isSpace()) {
            const bool atBreak = lastBreak > lineStart;
            const qsizetype lineEnd = atBreak ? lastBreak : i;
            lines.push_back({start + lineStart, start + lineEnd});
            lineWidth = atBreak ? lineWidth - widthBeforeBreak : 0;
            lineStart = lineEnd;
            lastBreak = -1;
            advance = Advance(cluster, lineWidth);
        }
        lineWidth += advance;
        i = next;
    }
    lines.push_back({start + lineStart, end});
}
