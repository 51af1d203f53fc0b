// Form1: the setup program's one window, with the "Setup" button and the setup picture.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The setup program's Form1; the main program's picture window has that name as well.
namespace setup {

class Form1 : public QWidget {
    Q_OBJECT

  public:
    explicit Form1(QWidget* parent = nullptr);

  private:
    void on_Form1_Load();
    void on_Command1_clicked();

    QPushButton* Command1;
    QLabel* Image1;
};

}  // namespace setup
