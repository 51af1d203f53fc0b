// The main program Quorvane: the main window is its start-up window and its only working one.
#include <QApplication>

#include "frmMain.h"

int main(int argc, char* argv[]) {
    // The program reads no command line: the toolkit gets the program's name alone, so that none
    // of its own options applies; its environment variables still do.
    char fallbackName[] = "Quorvane";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    frmMain window;
    window.Start();
    return application.exec();
}
