// The program's start as the start-to-shown benchmark times it: it writes one line as soon as
// the main window is shown, then ends.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "frmMain.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    frmMainServices services;
    services.Today = [] { return QDate(2026, 1, 1); };
    frmMain window(services);
    window.Start();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}
