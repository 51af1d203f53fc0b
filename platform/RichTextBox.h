// The rich-text box that holds the history: the box's whole text is read and replaced exactly as
// written (CRLF and lone CR kept), while the view shows each line break as a new paragraph.
#pragma once

#include <QString>
#include <QTextEdit>

class QTextDocument;

class RichTextBox : public QTextEdit {
    Q_OBJECT

  public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The box's whole plain text, exactly as the last writes left it.
    const QString& Text() const { return text_; }

    // Replaces the whole text.
    void SetText(const QString& text);

    // Equivalent to SetText(Text() + piece), at a cost that does not grow with the text.
    void AppendText(const QString& piece);

    // The document the view shows: one paragraph per line of Text(), in the box's font.
    const QTextDocument& Document() const { return *document(); }

  private:
    // Appends piece to the view; afterCr says whether the text so far ends with a CR, so that
    // an LF starting piece completes that CRLF instead of breaking the line once more.
    void AppendToView(const QString& piece, bool afterCr);
    void ScrollToEnd();

    QString text_;
};
