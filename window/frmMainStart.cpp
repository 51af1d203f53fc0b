// The main window's start-up, its wiring of handlers, and "Exit".
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cstdlib>

#include "Form1.h"
#include "frmMain.h"

void frmMain::ConnectHandlers() {
    ConnectKeypad();
    connect(cmdBackspace, &QPushButton::clicked, this, &frmMain::on_cmdBackspace_clicked);
    connect(cmdClear, &QPushButton::clicked, this, &frmMain::on_cmdClear_clicked);
    connect(Check1, &QCheckBox::clicked, this, &frmMain::on_Check1_clicked);
    connect(cmdToFraction, &QPushButton::clicked, this, &frmMain::on_cmdToFraction_clicked);
    txtInput->installEventFilter(this);
    connect(cmdEquals, &QPushButton::clicked, this, &frmMain::on_cmdEquals_clicked);
    connect(Command3, &QPushButton::clicked, this, &frmMain::on_Command3_clicked);
    connect(Command1, &QPushButton::clicked, this, &frmMain::on_Command1_clicked);
    connect(Command4, &QPushButton::clicked, this, &frmMain::on_Command4_clicked);
    connect(Command2, &QPushButton::clicked, this, &frmMain::on_Command2_clicked);
}

void frmMain::Start() {
    Form_Load();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    txtInput->setFocus();
    show();
}

void frmMain::Form_Load() {
    services_.RegisterComponent();
    if (services_.Today().day() % 5 == 0) {
        quorvane::Form1 picture;
        picture.ShowModal();
    }
}

void frmMain::on_Command2_clicked() {
    // At once, even from inside a message point of the "=" command: no handler and no step of a
    // waiting command may run after "Exit", and nothing needs saving.
    std::_Exit(EXIT_SUCCESS);
}
