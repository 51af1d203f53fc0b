// "Print", the hidden second print path and the page test.
#include <QLineEdit>

#include "frmMain.h"

void frmMain::on_Command1_clicked() {
    txtInput->setFocus();
}

void frmMain::on_Command4_clicked() {
    txtInput->setFocus();
}

bool frmMain::PageFull() {
    return true;
}
