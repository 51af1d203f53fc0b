// The rich-text box that holds the history: the box's whole text is read and replaced exactly as
// written (CRLF and lone CR kept), and only through SetText and AppendText; the view shows each
// line break as a new line, wraps long lines to its width and lets the user select and copy.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>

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

    // The selected part of the text, with each line break as one LF, as a copy gives it.
    QString SelectedText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Brings the lines and the scroll bar up to date with the view's font and width; toEnd
    // scrolls to the last line.
    void UpdateView(bool toEnd);
    qreal WrapWidth() const;
    int LineHeight() const;
    qsizetype PositionAt(QPoint point) const;
    void Select(qsizetype anchor, qsizetype position);
    void Copy() const;

    WrappedText text_;
    qreal wrappedWidth_ = -1;
    QFont wrappedFont_;
    qsizetype anchor_ = 0;
    qsizetype position_ = 0;
};
