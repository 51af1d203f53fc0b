// The window's text box: a single-line box, as the system's own text box is.
#pragma once

#include <QLineEdit>

class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent);
};
