// The "=" command, which evaluates the input and records it in the history and the running
// total, and "GT", which appends the running total to the history.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "NumberPattern.h"
#include "RichTextBox.h"
#include "frmMain.h"

namespace {
const QString Asterisks = QStringLiteral("****************");
}

std::string frmMain::PreviousResult() const {
    return txtOutput->text().toStdString();
}

std::string frmMain::AngleMode() const {
    return lblDRG->text().toStdString();
}

void frmMain::on_cmdEquals_clicked() {
    if (txtInput->text().isEmpty()) {
        FocusInputEnd();
        return;
    }
    if (Check1->checkState() == Qt::Checked) {
        txtdec->setText("0.00");
    }
    if (Check1->checkState() != Qt::Checked) {
        txtdec->setText(QString());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Clicks and keys already waiting run here, on the controls as they stand.
    QCoreApplication::processEvents();
    const std::string result = EvaluateExpression(txtInput->text().toStdString(), *this);
    txtOutput->setText(FormatResultText(QString::fromStdString(result), txtdec->text()));
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();

    // The HistoryEntry, in four writes, each reading its control at that moment.
    list1->AppendText(txtInput->text());
    list1->AppendText("\r\n=");
    list1->AppendText("\r\n" + txtOutput->text());
    list1->AppendText("\r\n" + Asterisks + "\r\n");
    txtInput->setText(QString());
    Text1->setText(RunningTotalText(Text1->text(), txtOutput->text(), txtdec->text()));
    FocusInputEnd();
}

void frmMain::on_Command3_clicked() {
    txtInput->setFocus();
    if (Text1->text().isEmpty()) {
        return;
    }
    // The GrandTotalEntry: a lone CR before the total, no line break after the asterisks.
    list1->AppendText("\r" + Text1->text() + " GT");
    list1->AppendText("\r\n" + Asterisks);
}
