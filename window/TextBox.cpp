// The window's text box: single-line, and keeping its selection across the program's own moves
// of the keyboard focus.
#include "TextBox.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>
#include <algorithm>

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// What a single-line box takes of an inserted text: the text up to its first line break.
QString FirstLine(const QString& text) {
    return text.first(std::find_if(text.cbegin(), text.cend(), IsLineBreak) - text.cbegin());
}

// The last guard: every change of the box's text passes here. The box never holds a line break,
// so a break can only come with the text just inserted, which ends at the caret: that text is
// kept up to its first break and the rest of it is dropped. The ways in cut the text before it
// is inserted, as a rewrite here clears the box's undo history.
class SingleLine : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        auto lineBreak = std::find_if(text.cbegin(), text.cend(), IsLineBreak);
        while (lineBreak != text.cend()) {
            const int at = int(lineBreak - text.cbegin());
            // The caret stands after the insertion; were it ever before the break, the break
            // alone goes, so that no text the user did not insert is lost.
            text.remove(at, std::max(caret - at, 1));
            caret = at;
            lineBreak = std::find_if(text.cbegin() + at, text.cend(), IsLineBreak);
        }
        return Acceptable;
    }
};

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new SingleLine(this));
    connect(this, &QLineEdit::textChanged, this, [this] { kept_.reset(); });
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    // The line edit drops its selection when it loses the focus; the caret it keeps.
    const int caret = cursorPosition();
    int anchor = caret;
    if (hasSelectedText()) {
        anchor = selectionStart() == caret ? selectionEnd() : selectionStart();
    }
    kept_ = Selection{anchor, caret};
    QLineEdit::focusOutEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    // The program's own focus moves give the selection back; a click places the caret and Tab
    // selects as they always do.
    if (event->reason() == Qt::OtherFocusReason && kept_) {
        setSelection(kept_->anchor, kept_->caret - kept_->anchor);
    }
    QLineEdit::focusInEvent(event);
}

void TextBox::EndUndoStep() {
    // The line edit begins a step when its caret moves; a selection's removal begins one anyway.
    if (hasSelectedText() || text().isEmpty()) {
        return;
    }
    const int caret = cursorPosition();
    setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    setCursorPosition(caret);
}

void TextBox::Paste(QClipboard::Mode mode) {
    const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
    if (line.isEmpty() && !hasSelectedText()) {
        return;
    }
    EndUndoStep();
    insert(line);
    EndUndoStep();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event != QKeySequence::Paste || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Ctrl+Shift+Insert, a paste key in the X11 key scheme alone, pastes the selection.
    const bool selection = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           event->key() == Qt::Key_Insert;
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The line edit's Paste item, known by its text (its shortcut follows a tab), pastes through
    // the box instead.
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
    });
    if (paste != actions.end()) {
        disconnect(*paste, &QAction::triggered, this, nullptr);
        connect(*paste, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || isReadOnly() ||
        !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    Paste(QClipboard::Selection);
    // The rest of what the line edit does on a release, without its own insertion.
    QMouseEvent rest(event->type(), event->position(), event->scenePosition(),
                     event->globalPosition(), Qt::NoButton, event->buttons(), event->modifiers(),
                     event->pointingDevice());
    QLineEdit::mouseReleaseEvent(&rest);
    event->setAccepted(rest.isAccepted());
}

void TextBox::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    const QString line = FirstLine(text);
    if (line.size() == text.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData data;
    data.setText(line);
    QDropEvent cut(event->position(), event->possibleActions(), &data, event->buttons(),
                   event->modifiers(), event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString line = FirstLine(event->commitString());
    if (line.size() == event->commitString().size()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(line, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}
