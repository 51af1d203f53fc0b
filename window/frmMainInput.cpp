// The input side of the main window: the keypad, "Bksp", "Clear", "2 decimals", Enter in the
// input box and the angle unit.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "RichTextBox.h"
#include "frmMain.h"

// Wires the plain insert keys from one table, so a new key needs only a row. The buttons must
// already exist, because their pointers are read here and not at the click.
void frmMain::ConnectKeypad() {
    struct Key {
        // A pointer to member keeps the static table independent of any one window; it is resolved
        // against this window when connecting.
        QPushButton* frmMain::*button;
        const char* text;  // appended at the end of the input
    };
    // The size must match the rows: a missing row would leave a null member pointer for the loop
    // to follow.
    static const std::array<Key, 25> keypad{{
        {&frmMain::cmdNum0, "0"},          {&frmMain::cmdNum1, "1"},
        {&frmMain::cmdNum2, "2"},          {&frmMain::cmdNum3, "3"},
        {&frmMain::cmdNum4, "4"},          {&frmMain::cmdNum5, "5"},
        {&frmMain::cmdNum6, "6"},          {&frmMain::cmdNum7, "7"},
        {&frmMain::cmdNum8, "8"},          {&frmMain::cmdNum9, "9"},
        {&frmMain::cmdDecPoint, "."},      {&frmMain::cmdPlus, "+"},
        {&frmMain::cmdMinusOrNeg, "-"},    {&frmMain::cmdTimes, "*"},
        {&frmMain::cmdDividedBy, "/"},     {&frmMain::cmdOpenPar, "("},
        {&frmMain::cmdClosedPar, ")"},     {&frmMain::cmdPercent, "%"},
        {&frmMain::cmdPi, "Pi"},           {&frmMain::cmdSqr, "Sqr("},
        {&frmMain::cmdRecip, "1/("},       {&frmMain::cmdLog, "Log("},
        {&frmMain::cmdLn, "Ln("},          {&frmMain::cmdInt, "Int("},
        {&frmMain::cmdRound, ">RoundTo("},
    }};
    for (const Key& key : keypad) {
        const QString text = QString::fromLatin1(key.text);
        // The text is captured by value because the loop's local is gone by the time of a click.
        connect(this->*key.button, &QPushButton::clicked, this, [this, text] { AddToInput(text); });
    }
}

void frmMain::AppendText(const QString& text) {
    // The caret position plays no part: text typed in the middle of the input is still followed by
    // the insert at its end.
    txtInput->setText(txtInput->text() + text);
}

void frmMain::FocusInputEnd() {
    txtInput->setFocus();
    txtInput->setCursorPosition(txtInput->text().size());
}

void frmMain::AddToInput(const QString& text) {
    AppendText(text);
    FocusInputEnd();
}

void frmMain::on_cmdBackspace_clicked() {
    // Removes the last character wherever the caret stands, both halves of one outside the Basic
    // Multilingual Plane; no step here can fail.
    const QString text = txtInput->text();
    if (!text.isEmpty()) {
        const qsizetype last = text.size() - 1;
        const bool pair =
            last > 0 && text[last].isLowSurrogate() && text[last - 1].isHighSurrogate();
        txtInput->setText(text.chopped(pair ? 2 : 1));
    }
    FocusInputEnd();
}

void frmMain::on_cmdClear_clicked() {
    txtInput->setText(QString());
    txtOutput->setText(QString());
    // This caption is the angle unit itself, read by AngleMode() at each evaluation, so clearing
    // also returns to degrees.
    lblDRG->setText("DEG");
    Text1->setText(QString());
    list1->SetText(QString());
    FocusInputEnd();
}

void frmMain::on_Check1_clicked() {
    // Ticking changes no shown number; the box is read at the next "=".
    txtInput->setFocus();
}

void frmMain::on_cmdToFraction_clicked() {
    // The conversion is only appended as text and takes effect when "=" evaluates the input.
    AddToInput(">Frac");
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The type test is what makes the cast to QKeyEvent valid. Returning true keeps the key from
    // the input box.
    if (watched == txtInput && event->type() == QEvent::KeyPress) {
        return txtInput_KeyPress(static_cast<QKeyEvent*>(event)->text());
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is discarded: Enter (character 13) in a non-empty input, which
// runs the "=" command instead.
bool frmMain::txtInput_KeyPress(const QString& character) {
    // With an empty input, Enter goes on to the box like any other key.
    if (txtInput->text().isEmpty() || character != QStringLiteral("\r")) {
        return false;
    }
    on_cmdEquals_clicked();
    return true;
}

void frmMain::CycleAngleMode() {
    const QString caption = lblDRG->text();
    // The order is DEG, RAD, GRAD and back to DEG; any other caption stays as it is.
    if (caption == "DEG") {
        lblDRG->setText("RAD");
    } else if (caption == "RAD") {
        lblDRG->setText("GRAD");
    } else if (caption == "GRAD") {
        lblDRG->setText("DEG");
    }
    FocusInputEnd();
}
