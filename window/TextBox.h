// The window's text box: a single-line box that keeps its selection while another control has
// the keyboard focus, as the system's own text box does, and that takes an inserted text up to
// its first line break.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <optional>

class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Every way a text comes in other than typing: the text is cut at its first line break before
    // the line edit inserts it, so that it is undone like any other insertion. (A line edit
    // forgets its undo history when a validator rewrites its text.)
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // The line edit's paste: one step of the undo history of its own.
    void Paste(QClipboard::Mode mode);
    // Ends the step of the undo history in progress.
    void EndUndoStep();

    struct Selection {
        int anchor;  // the end that stays when the selection is extended
        int caret;
    };
    // The selection when the box last lost the focus, while its text has not changed since.
    std::optional<Selection> kept_;
};
