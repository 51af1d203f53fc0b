// The history's rich-text box: a read-only scroll area that keeps the plain text itself and
// paints only the wrapped lines in sight, so a write or a paint costs what it adds or shows.
#include "RichTextBox.h"

#include "RichTextBoxAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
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
    ExpectScrollBarFor(text.size());
    text_.SetText(text);
    anchor_ = position_ = 0;
    UpdateView(true);
    RichTextBoxAccessible::NotifyReplaced(this, old);
}

void RichTextBox::AppendText(const QString& piece) {
    const qsizetype position = Text().size();
    ExpectScrollBarFor(piece.size());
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

QTextLine RichTextBox::LayOutLine(QTextLayout& layout, qsizetype index) const {
    const DrawnLine drawn = text_.Drawn(index, viewport()->width());
    layout.setText(drawn.text);
    return LayOutWrappedLine(layout, drawn.start, text_.IsRightToLeft(index), WrapWidth(), true);
}

qint64 RichTextBox::LineTop(qsizetype index) const {
    return text_.LineTop(index) + Margin - verticalScrollBar()->value();
}

qreal RichTextBox::WrapWidth() const {
    return std::max(0, viewport()->width() - 2 * Margin);
}

int RichTextBox::LineHeight() const {
    return std::max(1, FontLineHeight(QFontMetricsF(ViewFont(), viewport()), true));
}

void RichTextBox::Rewrap(qreal width) {
    wrappedWidth_ = width;
    wrappedFont_ = ViewFont();
    text_.Rewrap(wrappedFont_, wrappedWidth_, viewport());
}

qreal RichTextBox::WrapWidthWith(bool scrollBar) const {
    // The scroll bar shows or hides when the event loop next lays the view out; it takes its
    // width from the viewport unless it is drawn over it.
    const QScrollBar* bar = verticalScrollBar();
    int width = viewport()->width();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
        !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar) &&
        scrollBar != bar->isVisibleTo(this)) {
        width += scrollBar ? -bar->sizeHint().width() : bar->sizeHint().width();
    }
    return std::max(0, width - 2 * Margin);
}

void RichTextBox::ExpectScrollBarFor(qsizetype written) {
    // Far more characters than the view can show unscrolled, at two pixels a character: the
    // write is wrapped once, at the width the scroll bar will leave, not once without it and
    // again with it. A wrong guess costs only that second wrapping.
    const qint64 shown = (viewport()->height() / LineHeight() + 1) * (WrapWidth() / 2 + 1);
    if (written > 4 * shown) {
        Rewrap(WrapWidthWith(true));
    }
}

void RichTextBox::UpdateView(bool toEnd) {
    QScrollBar* bar = verticalScrollBar();
    if (ViewFont() != wrappedFont_) {
        Rewrap(WrapWidth());
    }
    // Wrapped at the width the view has once the scroll bar shows or hides as the text needs;
    // a narrower view never has fewer lines, so this settles.
    for (;;) {
        const qint64 height = 2 * Margin + text_.Height();
        const qreal width = WrapWidthWith(height > viewport()->height());
        if (width == wrappedWidth_) {
            bar->setRange(0, static_cast<int>(std::clamp<qint64>(height - viewport()->height(), 0,
                                                                 std::numeric_limits<int>::max())));
            break;
        }
        Rewrap(width);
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
    const qint64 top = verticalScrollBar()->value() - Margin;
    const qsizetype first = text_.LineAtY(top + event->rect().top());
    const qsizetype last = text_.LineAtY(top + event->rect().bottom());
    const qsizetype selectionStart = std::min(anchor_, position_);
    const qsizetype selectionEnd = std::max(anchor_, position_);
    for (qsizetype i = first; i <= last; ++i) {
        const LineSpan span = text_.Line(i);
        QTextLayout layout(QString(), ViewFont(), viewport());
        const QTextLine line = LayOutLine(layout, i);
        QList<QTextLayout::FormatRange> selection;
        if (selectionStart < span.end && selectionEnd > span.start) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(std::max(selectionStart, span.start) - span.start) +
                          line.textStart();
            range.length = static_cast<int>(std::min(selectionEnd, span.end) - span.start) +
                           line.textStart() - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection << range;
        }
        const QPointF origin(Margin, static_cast<qreal>(LineTop(i)));
        layout.draw(&painter, origin, selection,
                    QRectF(QPointF(0, origin.y()), QSizeF(viewport()->width(), LineHeight(i))));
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

QRect RichTextBox::CharacterRect(qsizetype position) const {
    const qsizetype index = text_.LineOf(position);
    const LineSpan span = text_.Line(index);
    QTextLayout layout(QString(), ViewFont(), viewport());
    const QTextLine line = LayOutLine(layout, index);
    // Past the drawn part of a long run of blanks, a character stands at its end.
    const int offset =
        static_cast<int>(std::clamp<qsizetype>(position - span.start, 0, line.textLength()));
    const qreal left = line.cursorToX(line.textStart() + offset);
    const qreal right =
        offset < line.textLength() ? line.cursorToX(line.textStart() + offset + 1) : left + 1;
    const qreal top = static_cast<qreal>(LineTop(index));
    return QRectF(QPointF(Margin + std::min(left, right), top),
                  QPointF(Margin + std::max(left, right), top + LineHeight(index)))
        .toAlignedRect();
}

void RichTextBox::EnsureVisible(qsizetype position) {
    QScrollBar* bar = verticalScrollBar();
    const qsizetype index = text_.LineOf(position);
    const qint64 top = LineTop(index);
    const qint64 bottom = top + LineHeight(index);
    if (top < 0) {
        bar->setValue(static_cast<int>(bar->value() + top));
    } else if (bottom > viewport()->height()) {
        bar->setValue(static_cast<int>(bar->value() + bottom - viewport()->height()));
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
