// Setup.exe: the installer that puts the shipped main program in place under its final name.
#include <QApplication>

#include "Form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's title, which its message box shows, and its version record.
    QApplication::setApplicationName("Setup");
    QApplication::setApplicationVersion("1.00");
    setup::Form1 form;
    form.show();
    return app.exec();
}
