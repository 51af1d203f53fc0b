// "Print", the hidden second print path and the page test.
#include <QLineEdit>
#include <exception>

#include "Module1.h"
#include "ReportLayout.h"
#include "RichTextBox.h"
#include "frmMain.h"

namespace {

// Day, month and year without leading zeros: 5/3/2024.
QString ReportDate(const QDate& day) {
    return QString("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year());
}

// The text without the blanks at its ends; line breaks stay.
QString WithoutOuterSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.sliced(first, last - first);
}

}  // namespace

void frmMain::on_Command1_clicked() {
    if (!list1->Text().isEmpty()) {
        PrinterObject& Printer = *services_.Printer;
        try {
            Printer.SetFontSize(12);
            Printer.Print(" ");
            Printer.Print(" ");
            const QString indent(ReportIndent, u' ');
            Printer.Print(indent + "Quorvane Report " + ReportDate(services_.Today()));
            Printer.Print(indent + QString(ReportRuleLength, u'-'));
            PrintRichText(Printer, services_.SendMessageA, *list1, ReportMargin, ReportMargin,
                          ReportMargin, ReportMargin);
        } catch (const std::exception&) {
            // No printer or a printer fault: the report is dropped whole, and nothing is said.
            Printer.KillDoc();
        }
    }
    txtInput->setFocus();
}

void frmMain::on_Command4_clicked() {
    txtInput->setFocus();
    if (list1->Text() == " ") {
        return;
    }
    PrinterObject& Printer = *services_.Printer;
    try {
        Printer.SetFontSize(12);
        Printer.SetCurrentY(HiddenTitleOffset);
        Printer.SetDuplex(1);  // one-sided
        Printer.SetFontName("Arial");
        Printer.SetCurrentX(HiddenTitleOffset);
        Printer.Print("Quorvane Report " + ReportDate(services_.Today()));
        Printer.Print(QString(ReportRuleLength, u'_'));
        Printer.Print(WithoutOuterSpaces(list1->Text()));
        Printer.EndDoc();
        PrintRichText(Printer, services_.SendMessageA, *list1, ReportMargin, ReportMargin,
                      ReportMargin, ReportMargin);
    } catch (const std::exception&) {
        Printer.KillDoc();
    }
}

bool frmMain::PageFull() {
    PrinterObject& Printer = *services_.Printer;
    double height = 0;
    try {
        height = Printer.ScaleHeight();
    } catch (const std::exception&) {
        return true;
    }
    // A position or text height that cannot be read counts as 0.
    double y = 0;
    double textHeight = 0;
    try {
        y = Printer.CurrentY();
    } catch (const std::exception&) {
    }
    try {
        textHeight = Printer.TextHeight("TextString");
    } catch (const std::exception&) {
    }
    return height <= y + 2 * textHeight;
}
