// The window's text box: single-line, and keeping its selection across the program's own moves
// of the keyboard focus.
#include "TextBox.h"

#include <QFocusEvent>
#include <QValidator>
#include <algorithm>

namespace {

// Every change of the box's text passes here: typing, pasting (keys, menu, middle button),
// dropping and input methods alike. The box never holds a line break, so a break can only come
// with the text just inserted, which ends at the caret: that text is kept up to its first break
// and the rest of it is dropped.
class SingleLine : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
        auto lineBreak = std::find_if(text.cbegin(), text.cend(), isBreak);
        while (lineBreak != text.cend()) {
            const int at = int(lineBreak - text.cbegin());
            // The caret stands after the insertion; were it ever before the break, the break
            // alone goes, so that no text the user did not insert is lost.
            text.remove(at, std::max(caret - at, 1));
            caret = at;
            lineBreak = std::find_if(text.cbegin() + at, text.cend(), isBreak);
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
