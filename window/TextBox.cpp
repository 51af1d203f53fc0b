// The window's text box: single-line, whatever the user pastes or drops into it.
#include "TextBox.h"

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
}
