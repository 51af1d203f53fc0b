// Form1: the setup program's window. Its start registers the rich-text component; "Setup" renames
// the shipped main program in the program's own folder, says so and ends the program.
#include "Form1.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "RenameNoReplace.h"
#include "RichTx32Loader.h"

namespace {

constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

}  // namespace

namespace setup {

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("Form1");
    setWindowTitle("Quorvane Setup");
    // No layout: the controls keep their places when the user resizes the window.
    resize(Pixels(6570), Pixels(3105));

    // Created first, so it is first in the tab order and has the focus when the window is shown.
    Command1 = new QPushButton("Setup", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwipsRect(720, 1320, 2175, 400));
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    Command1->setFont(font);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Form1::on_Command1_clicked);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(TwipsRect(3480, 720, 2535, 1530));
    Image1->setPixmap(QPixmap(":/setup_picture.jpg"));

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    on_Form1_Load();
}

void Form1::on_Form1_Load() {
    CallDllRegisterServer();
}

void Form1::on_Command1_clicked() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QByteArray oldPath = QFile::encodeName(folder + "/sfile1.cfg");
    const QByteArray newPath = QFile::encodeName(folder + "/Quorvane.exe");
    // A refused rename ends the click silently; the window stays and "Setup" can be tried again.
    if (!RenameNoReplace(oldPath.constData(), newPath.constData())) {
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), "Setup is complete",
                    QMessageBox::Ok, this);
    box.exec();
    QCoreApplication::exit(0);
}

}  // namespace setup
