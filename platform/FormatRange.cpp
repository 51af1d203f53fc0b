// Page rendering of the history box: paragraph by paragraph from the first character not yet
// printed, so a page costs what is on it, never the text before it.
#include "FormatRange.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "PrintUnits.h"
#include "RichTextBox.h"

namespace {

// The layout of one paragraph, or of its part from a page break on. It lives as a child of the
// box, as the control's own layout information would, and goes with the box.
class KeptLayout : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    qsizetype start = -1;  // index in the box's text of the layout's first character
    std::unique_ptr<QTextLayout> layout;
};

KeptLayout& KeptLayoutOf(RichTextBox& box) {
    auto* kept = box.findChild<KeptLayout*>(QString(), Qt::FindDirectChildrenOnly);
    return kept != nullptr ? *kept : *new KeptLayout(&box);
}

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The line of the kept layout that starts at position, if the kept layout still shows
// text[start, end) in this font and width.
int KeptLineAt(const KeptLayout& kept, const QString& text, qsizetype position, qsizetype end,
               const QFont& font, qreal width) {
    if (!kept.layout || kept.start < 0 || position < kept.start || end > text.size() ||
        kept.start + kept.layout->text().size() != end || kept.layout->font() != font ||
        kept.layout->lineCount() == 0 || kept.layout->lineAt(0).width() != width ||
        QStringView(text).sliced(kept.start, end - kept.start) != kept.layout->text()) {
        return -1;
    }
    for (int i = 0; i < kept.layout->lineCount(); ++i) {
        const QTextLine line = kept.layout->lineAt(i);
        if (kept.start + line.textStart() == position) {
            return i;
        }
    }
    return -1;
}

std::unique_ptr<QTextLayout> LayOut(const QString& text, const QFont& font, QPaintDevice* target,
                                    qreal width) {
    auto layout = std::make_unique<QTextLayout>(text, font, target);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

}  // namespace

LRESULT FormatRange(RichTextBox& box, bool render, const FORMATRANGE* range) {
    if (range == nullptr) {
        delete box.findChild<KeptLayout*>(QString(), Qt::FindDirectChildrenOnly);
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
    KeptLayout& kept = KeptLayoutOf(box);
    while (position < end) {
        qsizetype paragraphEnd = position;
        while (paragraphEnd < end && !IsLineBreak(text[paragraphEnd])) {
            ++paragraphEnd;
        }
        int first = KeptLineAt(kept, text, position, paragraphEnd, font, width);
        if (first < 0) {
            kept.start = position;
            kept.layout =
                LayOut(text.sliced(position, paragraphEnd - position), font, target, width);
            first = 0;
        }
        const QTextLayout& layout = *kept.layout;
        for (int i = first; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (y + line.height() > bottom) {
                painter.restore();
                return kept.start + line.textStart();
            }
            if (render) {
                line.draw(&painter, QPointF(left, y - line.y()));
            }
            y += line.height();
        }
        position = paragraphEnd;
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
