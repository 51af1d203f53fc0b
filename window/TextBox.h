// The window's text box: a single-line box that keeps its selection while another control has
// the keyboard focus, as the system's own text box does.
#pragma once

#include <QLineEdit>
#include <optional>

class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Selection {
        int anchor;  // the end that stays when the selection is extended
        int caret;
    };
    // The selection when the box last lost the focus, while its text has not changed since.
    std::optional<Selection> kept_;
};
