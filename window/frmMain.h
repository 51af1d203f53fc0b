// The main window: the keypad, the input and output boxes, the running total, the history and
// the commands that work on them. Its state lives in its controls.
#pragma once

#include <QWidget>

#include "Evaluator.h"
#include "TextBox.h"
#include "frmMainServices.h"

class QCheckBox;
class QLabel;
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

    // The controls, in tab order; each comment gives the caption or the role.
    QLabel* lblInput;            // "Input:"
    TextBox* txtInput;           // the Expression text
    QLabel* lblOutput;           // "Output:"
    TextBox* txtOutput;          // the shown result, which is the previous result; locked
    QPushButton* cmdRecip;       // "1 / x"
    QPushButton* cmdLog;         // "Log"
    QPushButton* cmdLn;          // "Ln"
    QPushButton* cmdSqr;         // "Sqr"
    QPushButton* cmdBackspace;   // "Bksp"
    QPushButton* cmdToFraction;  // "> Frac", hidden
    QPushButton* cmdNum7;        // "7"
    QPushButton* cmdNum8;        // "8"
    QPushButton* cmdNum9;        // "9"
    QPushButton* cmdMinusOrNeg;  // "-"
    QPushButton* cmdTimes;       // "×"
    QPushButton* cmdOpenPar;     // "("
    QPushButton* cmdNum4;        // "4"
    QPushButton* cmdNum5;        // "5"
    QPushButton* cmdNum6;        // "6"
    QPushButton* cmdPlus;        // "+"
    QPushButton* cmdDividedBy;   // "÷"
    QPushButton* cmdClosedPar;   // ")"
    QPushButton* cmdNum1;        // "1"
    QPushButton* cmdNum2;        // "2"
    QPushButton* cmdNum3;        // "3"
    QPushButton* cmdPercent;     // "%"
    QPushButton* cmdEquals;      // "=", the command that evaluates the input
    QPushButton* cmdInt;         // "Int"
    QPushButton* cmdNum0;        // "0"
    QPushButton* cmdDecPoint;    // "."
    QPushButton* cmdRound;       // "Round"
    QPushButton* cmdPi;          // "Pi"
    QPushButton* Command1;       // "Print": prints the history as a report
    QLabel* lblDRG;              // the angle unit, "DEG"; hidden, below the client area
    QPushButton* cmdClear;       // "Clear"
    QPushButton* Command2;       // "Exit"
    TextBox* Text1;              // the running total; the user may type into it
    QPushButton* Command3;       // "GT": appends the running total to the history
    RichTextBox* list1;          // the history
    QPushButton* Command4;       // "Command4", hidden: the second print path
    TextBox* txtdec;             // the decimals pattern, "0.00" or empty; hidden
    QCheckBox* Check1;           // "2 decimals": the decimals option, read by "="
};
