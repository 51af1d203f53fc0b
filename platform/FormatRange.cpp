// Page rendering of the history box: paragraph by paragraph from the first character not yet
// printed, wrapped by the box's own linear wrapping and drawn line by line, so a page costs what
// is on it, never the text before it.
#include "FormatRange.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "LineWrapper.h"
#include "PrintUnits.h"
#include "RichTextBox.h"

namespace {

// The lines of one paragraph, or of its part from a page break on. They live as a child of the
// box, as the control's own layout information would, and go with the box.
class KeptLines : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // The box's text that they wrap, shared while they are kept: a write to the box copies it,
    // and the lines no longer match it.
    QString text;
    qsizetype end = -1;    // of the part
    qsizetype limit = -1;  // the end of the range they were wrapped for
    QFont font;
    qreal width = -1;
    std::vector<WrappedLine> lines;
    // The wrapping, with the advances it measured, for the next paragraphs in the same font,
    // width and target.
    QPaintDevice* target = nullptr;
    std::optional<LineWrapper> wrapper;
};

KeptLines& KeptLinesOf(RichTextBox& box) {
    auto* kept = box.findChild<KeptLines*>(QString(), Qt::FindDirectChildrenOnly);
    return kept != nullptr ? *kept : *new KeptLines(&box);
}

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The kept line that starts at position, if the kept lines still wrap this text in this font
// and width.
std::vector<WrappedLine>::const_iterator KeptLineAt(const KeptLines& kept, const QString& text,
                                                    qsizetype position, qsizetype end,
                                                    const QFont& font, qreal width) {
    if (kept.text.constData() != text.constData() || kept.text.size() != text.size() ||
        kept.font != font || kept.width != width || kept.lines.empty() ||
        position > kept.lines.back().span.start || kept.limit != end) {
        return kept.lines.cend();
    }
    const auto line =
        std::lower_bound(kept.lines.cbegin(), kept.lines.cend(), position,
                         [](const WrappedLine& l, qsizetype p) { return l.span.start < p; });
    return line != kept.lines.cend() && line->span.start == position ? line : kept.lines.cend();
}

// Wraps the paragraph part from position to its line break or end, in the direction its
// paragraph's first strong character gives.
void Keep(KeptLines& kept, const QString& text, qsizetype position, qsizetype end,
          const QFont& font, QPaintDevice* target, qreal width) {
    qsizetype paragraphStart = position;
    while (paragraphStart > 0 && !IsLineBreak(text[paragraphStart - 1])) {
        --paragraphStart;
    }
    kept.end = position;
    while (kept.end < end && !IsLineBreak(text[kept.end])) {
        ++kept.end;
    }
    if (!kept.wrapper || kept.font != font || kept.width != width || kept.target != target) {
        kept.wrapper.emplace(font, width, target, false);
    }
    kept.limit = end;
    kept.text = text;
    kept.font = font;
    kept.width = width;
    kept.target = target;
    kept.lines.clear();
    const QStringView paragraph =
        QStringView(text).sliced(paragraphStart, kept.end - paragraphStart);
    kept.wrapper->Wrap(
        text, position, kept.end, FirstStrongIsRightToLeft(paragraph).value_or(false),
        LastStrong(paragraph.first(position - paragraphStart), QChar::DirON), kept.lines);
}

}  // namespace

LRESULT FormatRange(RichTextBox& box, bool render, const FORMATRANGE* range) {
    if (range == nullptr) {
        delete box.findChild<KeptLines*>(QString(), Qt::FindDirectChildrenOnly);
        return 0;
    }
    const QString& text = box.Text();
    const qsizetype end =
        range->chrg.cpMax < 0 ? text.size() : std::min<qsizetype>(range->chrg.cpMax, text.size());
    qsizetype position = std::clamp<qsizetype>(range->chrg.cpMin, 0, end);
    if (range->hdc == nullptr || range->hdcTarget == nullptr) {
        return position;
    }

    QPaintDevice* target = range->hdcTarget->device();
    const double xScale = Dpi(*target, Qt::Horizontal) / TwipsPerInch;
    const double yScale = Dpi(*target, Qt::Vertical) / TwipsPerInch;
    const qreal left = range->rc.left * xScale;
    const qreal width = std::max(0.0, (range->rc.right - range->rc.left) * xScale);
    const qreal bottom = range->rc.bottom * yScale;
    qreal y = range->rc.top * yScale;
    const QFont font(box.font(), target);

    QPainter& painter = *range->hdc;
    painter.save();
    // Laid out in the target's pixels, drawn in the painter's.
    painter.scale(
        Dpi(*painter.device(), Qt::Horizontal) / static_cast<qreal>(Dpi(*target, Qt::Horizontal)),
        Dpi(*painter.device(), Qt::Vertical) / static_cast<qreal>(Dpi(*target, Qt::Vertical)));
    painter.setPen(Qt::black);  // the box's text has the automatic colour, black on paper
    KeptLines& kept = KeptLinesOf(box);
    while (position < end) {
        auto line = KeptLineAt(kept, text, position, end, font, width);
        if (line == kept.lines.cend()) {
            Keep(kept, text, position, end, font, target, width);
            line = kept.lines.cbegin();
        }
        for (; line != kept.lines.cend(); ++line) {
            if (y + line->height > bottom) {
                painter.restore();
                return line->span.start;
            }
            if (render) {
                const DrawnLine drawnLine = DrawnLineText(
                    text, kept.lines, static_cast<std::size_t>(line - kept.lines.cbegin()), width);
                QTextLayout layout(drawnLine.text, font, target);
                const QTextLine drawn =
                    LayOutWrappedLine(layout, drawnLine.start, line->rightToLeft, width, false);
                drawn.draw(&painter, QPointF(left, y));
            }
            y += line->height;
        }
        position = kept.end;
        if (position < end) {  // past the line break: CRLF, a lone CR or a lone LF
            position += text[position] == u'\r' && position + 1 < end && text[position + 1] == u'\n'
                            ? 2
                            : 1;
        }
    }
    painter.restore();
    return position;
}

#include "FormatRange.moc"
