// The history's rich-text box: a read-only QTextEdit that keeps the plain text model itself.
#include "RichTextBox.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// CRLF, a lone CR and a lone LF each break the line once; the view keeps them as paragraph
// breaks, which QTextCursor::insertText makes of "\n".
QString ViewText(const QString& piece, bool afterCr) {
    QString view;
    view.reserve(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece[i];
        if (c == u'\n') {
            const bool completesCrLf = i == 0 ? afterCr : piece[i - 1] == u'\r';
            if (!completesCrLf) {
                view += u'\n';
            }
        } else if (c == u'\r') {
            view += u'\n';
        } else {
            view += c;
        }
    }
    return view;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextBox::SetText(const QString& text) {
    text_ = text;
    document()->clear();
    AppendToView(text_, false);
}

void RichTextBox::AppendText(const QString& piece) {
    const bool afterCr = text_.endsWith(u'\r');
    text_ += piece;
    AppendToView(piece, afterCr);
}

void RichTextBox::AppendToView(const QString& piece, bool afterCr) {
    const QString view = ViewText(piece, afterCr);
    if (!view.isEmpty()) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(view);
    }
    ScrollToEnd();
}

void RichTextBox::ScrollToEnd() {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}
