// The history's rich-text box: a read-only scroll area that keeps the plain text itself and
// paints only the wrapped lines in sight, so a write or a paint costs what it adds or shows.
#include "RichTextBox.h"

#include "RichTextBoxAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <limits>

RichTextBox::RichTextBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    connect(&caretBlink_, &QTimer::timeout, this, [this] {
        caretShown_ = !caretShown_;
        viewport()->update(CaretRect());
    });
    connect(&autoScroll_, &QTimer::timeout, this, &RichTextBox::AutoScroll);
    UpdateView(true);
    // Installed here, by the box itself, so that no program can leave it out.
    RichTextBoxAccessible::Install();
}

void RichTextBox::SetText(const QString& text) {
    const QString old = Text();
    text_.SetText(text);
    anchor_ = position_ = 0;
    UpdateView(true);
    RichTextBoxAccessible::NotifyReplaced(this, old);
}

void RichTextBox::AppendText(const QString& piece) {
    const qsizetype position = Text().size();
    text_.Append(piece);
    UpdateView(true);
    RichTextBoxAccessible::NotifyAppended(this, position, piece);
}

QStringList RichTextBox::ShownLines() const {
    QStringList lines;
    for (qsizetype i = 0; i < text_.LineCount(); ++i) {
        lines << text_.LineText(i).toString();
    }
    return lines;
}

QString RichTextBox::SelectedText() const {
    const qsizetype start = std::min(anchor_, position_);
    QString selected = Text().sliced(start, std::max(anchor_, position_) - start);
    selected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    selected.replace(u'\r', u'\n');
    return selected;
}

QTextLine RichTextBox::LayOutLine(QTextLayout& layout) const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(WrapWidth());
    layout.endLayout();
    return line;
}

qint64 RichTextBox::LineTop(qsizetype index) const {
    return static_cast<qint64>(index) * LineHeight() + Margin - verticalScrollBar()->value();
}

qreal RichTextBox::WrapWidth() const {
    return std::max(0, viewport()->width() - 2 * Margin);
}

int RichTextBox::LineHeight() const {
    return std::max(1, QFontMetrics(ViewFont()).lineSpacing());
}

void RichTextBox::UpdateView(bool toEnd) {
    QScrollBar* bar = verticalScrollBar();
    // Showing or hiding the scroll bar changes the width once more; a narrower view never has
    // fewer lines, so this settles.
    for (;;) {
        if (WrapWidth() != wrappedWidth_ || ViewFont() != wrappedFont_) {
            wrappedWidth_ = WrapWidth();
            wrappedFont_ = ViewFont();
            text_.Rewrap(wrappedFont_, wrappedWidth_);
        }
        const qint64 height = 2 * Margin + static_cast<qint64>(text_.LineCount()) * LineHeight();
        bar->setRange(0, static_cast<int>(std::clamp<qint64>(height - viewport()->height(), 0,
                                                             std::numeric_limits<int>::max())));
        if (WrapWidth() == wrappedWidth_) {
            break;
        }
    }
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(LineHeight());
    if (toEnd) {
        bar->setValue(bar->maximum());
    }
    viewport()->update();
}

void RichTextBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int lineHeight = LineHeight();
    const qint64 top = verticalScrollBar()->value() - Margin;
    const qsizetype first = std::max<qint64>(0, (top + event->rect().top()) / lineHeight);
    const qsizetype last =
        std::min<qint64>(text_.LineCount() - 1, (top + event->rect().bottom()) / lineHeight);
    const qsizetype selectionStart = std::min(anchor_, position_);
    const qsizetype selectionEnd = std::max(anchor_, position_);
    for (qsizetype i = first; i <= last; ++i) {
        const LineSpan span = text_.Line(i);
        QTextLayout layout(text_.LineText(i).toString(), ViewFont(), viewport());
        LayOutLine(layout);
        QList<QTextLayout::FormatRange> selection;
        if (selectionStart < span.end && selectionEnd > span.start) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(std::max(selectionStart, span.start) - span.start);
            range.length =
                static_cast<int>(std::min(selectionEnd, span.end) - span.start) - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection << range;
        }
        layout.draw(&painter, QPointF(Margin, static_cast<qreal>(LineTop(i))), selection);
    }
    if (caretShown_) {
        // Inverted, so that it shows on the selection as on the text.
        if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        }
        painter.fillRect(CaretRect(), painter.pen().brush());
    }
}

void RichTextBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QScrollBar* bar = verticalScrollBar();
    UpdateView(bar->value() == bar->maximum());
}

void RichTextBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        const QScrollBar* bar = verticalScrollBar();
        UpdateView(bar->value() == bar->maximum());
    }
}

qsizetype RichTextBox::PositionAt(QPoint point) const {
    const qint64 y = point.y() + verticalScrollBar()->value() - Margin;
    if (y < 0) {
        return 0;
    }
    const qsizetype index = std::min<qint64>(y / LineHeight(), text_.LineCount() - 1);
    QTextLayout layout(text_.LineText(index).toString(), ViewFont(), viewport());
    const QTextLine line = LayOutLine(layout);
    return text_.Line(index).start + line.xToCursor(point.x() - Margin);
}

QRect RichTextBox::CharacterRect(qsizetype position) const {
    const qsizetype index = text_.LineOf(position);
    const LineSpan span = text_.Line(index);
    QTextLayout layout(text_.LineText(index).toString(), ViewFont(), viewport());
    const QTextLine line = LayOutLine(layout);
    const int offset =
        static_cast<int>(std::clamp(position - span.start, qsizetype{0}, span.end - span.start));
    const qreal left = line.cursorToX(offset);
    const qreal right = offset < span.end - span.start ? line.cursorToX(offset + 1) : left + 1;
    const qreal top = static_cast<qreal>(LineTop(index));
    return QRectF(QPointF(Margin + std::min(left, right), top),
                  QPointF(Margin + std::max(left, right), top + LineHeight()))
        .toAlignedRect();
}

void RichTextBox::EnsureVisible(qsizetype position) {
    QScrollBar* bar = verticalScrollBar();
    const qint64 top = LineTop(text_.LineOf(position));
    if (top < 0) {
        bar->setValue(static_cast<int>(bar->value() + top));
    } else if (top + LineHeight() > viewport()->height()) {
        bar->setValue(static_cast<int>(bar->value() + top + LineHeight() - viewport()->height()));
    }
}

void RichTextBox::SetSelection(qsizetype anchor, qsizetype position) {
    const qsizetype size = Text().size();
    const qsizetype oldAnchor = anchor_;
    const qsizetype oldPosition = position_;
    anchor_ = std::clamp<qsizetype>(anchor, 0, size);
    position_ = std::clamp<qsizetype>(position, 0, size);
    goalX_.reset();
    RestartCaret();
    viewport()->update();
    RichTextBoxAccessible::NotifySelectionChanged(this, oldAnchor, oldPosition);
}

void RichTextBox::Copy() const {
    if (anchor_ != position_) {
        QGuiApplication::clipboard()->setText(SelectedText());
    }
}
