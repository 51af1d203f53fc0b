// The picture window: a borderless window showing the notice, closed by its "X" button.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The main program's Form1; the setup program has a window of that name as well.
namespace quorvane {

class Form1 : public QWidget {
    Q_OBJECT

  public:
    Form1();

    // Shows the window modally, centred on the screen; returns once it has been closed.
    void ShowModal();

  signals:
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void on_Command1_clicked();

    QPushButton* Command2;
    QPushButton* Command1;
    QLabel* Image1;
};

}  // namespace quorvane
