// The rich-text box that holds the history: the box's whole text is read and replaced exactly as
// written (CRLF and lone CR kept), and only through SetText and AppendText; the view shows each
// line break as a new line, wraps long lines to its width and lets the user select and copy.
#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTimer>
#include <memory>
#include <optional>

#include "WrappedText.h"

class RichTextBox : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The box's whole plain text, exactly as the last writes left it.
    const QString& Text() const { return text_.Text(); }

    // Replaces the whole text.
    void SetText(const QString& text);

    // Equivalent to SetText(Text() + piece), at a cost that does not grow with the text.
    void AppendText(const QString& piece);

    // The lines of the view, top to bottom, wrapped at its present width.
    QStringList ShownLines() const;
    qsizetype LineCount() const { return text_.LineCount(); }
    LineSpan Line(qsizetype index) const { return text_.Line(index); }
    // The line that shows the character at position, or the caret placed before it.
    qsizetype LineOf(qsizetype position) const { return text_.LineOf(position); }

    // The selected part of the text, with each line break as one LF, as a copy gives it.
    QString SelectedText() const;

    // The caret and the end of the selection that stays when it is extended, as indices into
    // Text(); the selection lies between them.
    qsizetype CursorPosition() const { return position_; }
    qsizetype Anchor() const { return anchor_; }
    void SetSelection(qsizetype anchor, qsizetype position);

    // The caret position nearest to a point of the viewport.
    qsizetype PositionAt(QPoint point) const;
    // The place of the character at position in the viewport (a caret's width past the end of
    // its line).
    QRect CharacterRect(qsizetype position) const;
    // Scrolls the least that brings the line of position into sight.
    void EnsureVisible(qsizetype position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  private:
    static constexpr int Margin = 4;  // around the text, in pixels

    // Brings the lines and the scroll bar up to date with the view's font and width; toEnd
    // scrolls to the last line.
    void UpdateView(bool toEnd);
    // Wraps the text anew in the view's font at width.
    void Rewrap(qreal width);
    // Before a write of this many characters: wraps at the width the scroll bar leaves when the
    // write will surely need it.
    void ExpectScrollBarFor(qsizetype written);
    // The width to wrap at once the scroll bar is shown, or hidden.
    qreal WrapWidthWith(bool scrollBar) const;
    qreal WrapWidth() const;
    // The font the view lays its text out in: the box's font, zoomed by the user.
    QFont ViewFont() const;
    // The height of a line of the view's font alone, and of shown line index, which a
    // character of a taller fallback font makes taller.
    int LineHeight() const;
    int LineHeight(qsizetype index) const { return text_.LineHeight(index); }
    // Lays shown line index out in layout, which it gives the line's text with the lines around
    // it in its paragraph; returns its line, whose textStart() is where the line's own text
    // begins.
    QTextLine LayOutLine(QTextLayout& layout, qsizetype index) const;
    // The top of shown line index in the viewport.
    qint64 LineTop(qsizetype index) const;
    void Copy() const;

    // The keyboard and the mouse (RichTextBoxInput.cpp).
    enum class Unit { Character, Word, Line };  // what a mouse selection grows by
    // Where a key moves the caret, -1 where it stays with the selection, or nullopt for a key
    // that does not move it.
    std::optional<qsizetype> KeyMove(QKeyEvent* event);
    // The caret positions one character cluster after and before position, across line breaks.
    qsizetype NextPosition(qsizetype position) const;
    qsizetype PreviousPosition(qsizetype position) const;
    qsizetype NextWordPosition(qsizetype position) const;
    qsizetype PreviousWordPosition(qsizetype position) const;
    qsizetype EndOfLine(qsizetype position) const;
    qsizetype LineBelow(qsizetype position, qsizetype lines);
    // The geometry the keyboard and the mouse need beyond the view's own.
    // The shown line at a y of the viewport, the nearest one above or below the text.
    qsizetype LineAt(qint64 y) const;
    // The position on shown line index at an x of the viewport: the caret's nearest place, or
    // the character under it.
    qsizetype PositionOnLine(
        qsizetype index, qreal x,
        QTextLine::CursorPosition hit = QTextLine::CursorBetweenCharacters) const;
    qreal CaretX() const;
    qsizetype CharacterAt(QPoint point) const;
    bool OnSelection(QPoint point) const;
    LineSpan UnitAt(QPoint point, Unit unit) const;
    QRect CaretRect() const;
    // Shows the caret afresh and restarts its blinking while the box has the focus.
    void RestartCaret();
    void SelectAll();
    void SetPrimarySelection() const;
    // Selects the unit under the point, which a drag then grows by.
    void SelectUnitAt(QPoint point, Unit unit);
    void ExtendSelectionTo(QPoint point);
    void AutoScroll();
    void DragSelectionOut();

    WrappedText text_;
    qreal wrappedWidth_ = -1;
    QFont wrappedFont_;
    qsizetype anchor_ = 0;
    qsizetype position_ = 0;

    qreal zoom_ = 0;              // points added to the box's font by Ctrl+wheel
    std::optional<qreal> goalX_;  // the x that Up and Down keep, in the viewport
    QTimer caretBlink_;
    bool caretShown_ = false;
    Unit unit_ = Unit::Character;
    LineSpan unitSelected_{0, 0};  // the word or line that a double or triple click chose
    bool selecting_ = false;       // the left button is down and drags the selection
    bool mightDrag_ = false;       // pressed on the selection: a drag takes it out
    QPoint pressPoint_;
    QPoint dragPoint_;  // the pointer while the selection follows it
    QTimer autoScroll_;
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickPoint_;
};
