// Setup.exe: the installer that puts the shipped main program in place under its final name.
#include <QApplication>

#include "Form1.h"

int main(int argc, char** argv) {
    // The program reads no command line: the toolkit gets the program's name alone, so that none
    // of its own options applies; its environment variables still do.
    char fallbackName[] = "Setup.exe";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    // The program's title, which its message box shows, and its version record.
    QApplication::setApplicationName("Setup");
    QApplication::setApplicationVersion("1.00");
    setup::Form1 form;
    form.show();
    return app.exec();
}
