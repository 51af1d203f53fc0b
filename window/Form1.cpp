// The picture window shown at start on some days of the month.
#include "Form1.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "Assets.h"
#include "Twips.h"

namespace {

QWidget* Place(QWidget* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(name);
    control->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
    return control;
}

}  // namespace

namespace quorvane {

Form1::Form1() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    InitAssets();
    setObjectName("Form1");
    setWindowTitle("Form1");
    // The start-up goes on after this window closes, so closing it must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(Pixels(8160), Pixels(5535));

    Command2 = new QPushButton(this);
    Place(Command2, "Command2", 6000, 5220, 135, 195);
    Command1 = new QPushButton("X", this);
    Place(Command1, "Command1", 240, 80, 460, 300);
    Image1 = new QLabel(this);
    Place(Image1, "Image1", 120, 480, 10335, 5475);
    // A fixed single border of 2 pixels round the picture at its natural size.
    Image1->setFrameStyle(QFrame::Panel | QFrame::Plain);
    Image1->setLineWidth(2);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(":/assets/quorvane_notice.bmp"));
    Image1->lower();  // the buttons lie over the picture

    connect(Command1, &QPushButton::clicked, this, &Form1::on_Command1_clicked);
    Form_Load();
}

void Form1::Form_Load() {
    Image1->move(0, 0);
    resize(Image1->width(), height());
    resize(width(), Image1->height());
    Command2->move(Command2->x(), height() + Pixels(1000));
}

void Form1::ShowModal() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form1::Closed, &loop, &QEventLoop::quit);
    show();
    Command2->setFocus();
    loop.exec();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

void Form1::on_Command1_clicked() {
    close();
}

}  // namespace quorvane
