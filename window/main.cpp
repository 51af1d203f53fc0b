// The main program Quorvane: the main window is its start-up window and its only working one.
#include <QApplication>

#include "frmMain.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    frmMain window;
    window.Start();
    return application.exec();
}
