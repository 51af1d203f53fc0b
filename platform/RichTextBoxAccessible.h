// What assistive technology reads of the history box: a read-only multi-line text whose text is
// the box's own (line breaks as written), with its caret, its selection, its characters, words,
// sentences, paragraphs and shown lines, their places on the screen, and the events that tell
// what each write changed.
#pragma once

#include <QAccessibleWidget>
#include <QString>

class RichTextBox;

class RichTextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit RichTextBoxAccessible(RichTextBox* box);

    // Makes QAccessible give every box this interface; safe to call any number of times.
    static void Install();

    // Tell assistive technology what a write of the box changed.
    static void NotifyAppended(RichTextBox* box, qsizetype position, const QString& piece);
    static void NotifyReplaced(RichTextBox* box, const QString& oldText);
    static void NotifySelectionChanged(RichTextBox* box, qsizetype oldAnchor,
                                       qsizetype oldPosition);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    // A piece of the text, [start, end).
    struct Range {
        qsizetype start;
        qsizetype end;
        bool operator==(const Range&) const = default;
    };
    enum class Side { Before, At, After };

    RichTextBox* Box() const;
    Range UnitAt(QAccessible::TextBoundaryType type, qsizetype offset) const;
    Range UnitBefore(QAccessible::TextBoundaryType type, qsizetype offset) const;
    Range UnitAfter(QAccessible::TextBoundaryType type, qsizetype offset) const;
    QString Unit(Side side, int offset, QAccessible::TextBoundaryType type, int* startOffset,
                 int* endOffset) const;
};
