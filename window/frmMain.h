// The main window: the keypad, the input and output boxes, the running total, the history and
// the commands that work on them. Its state lives in its controls.
#pragma once

#include <QWidget>

#include "Evaluator.h"
#include "frmMainServices.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;

class frmMain : public QWidget, private WindowValues {
    Q_OBJECT

  public:
    explicit frmMain(frmMainServices services = {});

    // The start of the program: Load, then the window is shown, centred on the screen.
    void Start();

    // Insert operations that no control invokes.
    void InsertAcs() { AddToInput("Acs("); }
    void InsertAsn() { AddToInput("Asn("); }
    void InsertAtn() { AddToInput("Atn("); }
    void InsertCos() { AddToInput("Cos("); }
    void InsertExp() { AddToInput("Exp("); }
    void InsertSin() { AddToInput("Sin("); }
    void InsertTan() { AddToInput("Tan("); }
    void InsertPowerOf() { AddToInput("^("); }
    void InsertSquare() { AddToInput("^2"); }
    void InsertReciprocalPower() { AddToInput("^-1"); }
    void InsertRoot() { AddToInput("^(1/("); }
    void InsertAns() { AddToInput("Ans"); }
    void InsertExponentPlus() { AddToInput("E+"); }
    void InsertExponentMinus() { AddToInput("E-"); }
    void InsertFactorial() { AddToInput("!"); }
    void InsertMod() { AddToInput(" Mod "); }
    void CycleAngleMode();

    // True when the printer's page has no room for two more lines of text.
    bool PageFull();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Layout.
    void CreateControls();
    void ConnectHandlers();
    void ConnectKeypad();

    // What the evaluator reads from the window.
    std::string PreviousResult() const override;
    std::string AngleMode() const override;

    // Start-up and Exit.
    void Form_Load();
    void on_Command2_clicked();

    // Input editing.
    void AppendText(const QString& text);
    void FocusInputEnd();
    void AddToInput(const QString& text);
    void on_cmdBackspace_clicked();
    void on_cmdClear_clicked();
    void on_Check1_clicked();
    void on_cmdToFraction_clicked();
    bool txtInput_KeyPress(const QString& character);

    // The "=" command and "GT".
    void on_cmdEquals_clicked();
    void on_Command3_clicked();

    // Printing.
    void on_Command1_clicked();
    void on_Command4_clicked();

    frmMainServices services_;

    QLabel* lblInput;
    QLineEdit* txtInput;
    QLabel* lblOutput;
    QLineEdit* txtOutput;
    QPushButton* cmdRecip;
    QPushButton* cmdLog;
    QPushButton* cmdLn;
    QPushButton* cmdSqr;
    QPushButton* cmdBackspace;
    QPushButton* cmdToFraction;
    QPushButton* cmdNum7;
    QPushButton* cmdNum8;
    QPushButton* cmdNum9;
    QPushButton* cmdMinusOrNeg;
    QPushButton* cmdTimes;
    QPushButton* cmdOpenPar;
    QPushButton* cmdNum4;
    QPushButton* cmdNum5;
    QPushButton* cmdNum6;
    QPushButton* cmdPlus;
    QPushButton* cmdDividedBy;
    QPushButton* cmdClosedPar;
    QPushButton* cmdNum1;
    QPushButton* cmdNum2;
    QPushButton* cmdNum3;
    QPushButton* cmdPercent;
    QPushButton* cmdEquals;
    QPushButton* cmdInt;
    QPushButton* cmdNum0;
    QPushButton* cmdDecPoint;
    QPushButton* cmdRound;
    QPushButton* cmdPi;
    QPushButton* Command1;
    QLabel* lblDRG;
    QPushButton* cmdClear;
    QPushButton* Command2;
    QLineEdit* Text1;
    QPushButton* Command3;
    RichTextBox* list1;
    QPushButton* Command4;
    QLineEdit* txtdec;
    QCheckBox* Check1;
};
