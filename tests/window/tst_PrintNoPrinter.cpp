// "Print" on a system without any printer: the printer object finds no default printer, and the
// user sees nothing happen but the focus going back to the input box.
#include <QTemporaryDir>
#include <QtTest>

#include "QtPrinterObject.h"
#include "WindowTestSupport.h"

class PrintNoPrinterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void printerObjectFindsNoPrinter();
    void printShowsNothing();

  private:
    QTemporaryDir dir_;
};

void PrintNoPrinterTest::initTestCase() {
    // A print server that is not there: no queue, so no default printer.
    qputenv("CUPS_SERVER", QFile::encodeName(dir_.filePath("no-server.sock")));
}

void PrintNoPrinterTest::printerObjectFindsNoPrinter() {
    QtPrinterObject printer;
    QVERIFY_THROWS_EXCEPTION(PrintError, printer.Print(" "));
    QVERIFY_THROWS_EXCEPTION(PrintError, printer.ScaleHeight());
    printer.KillDoc();
    printer.EndDoc();  // no job: nothing to end
}

void PrintNoPrinterTest::printShowsNothing() {
    auto w = StartedWindow();  // the program's own printer object
    const QString history = "1+1\r\n=\r\n2\r\n****************\r\n";
    Find<RichTextBox>(*w, "list1")->SetText(history);
    Type(Input(*w), "5");
    Input(*w)->setCursorPosition(0);
    const QWidgetList windows = QApplication::topLevelWidgets();
    Click(*w, "Command1");
    QVERIFY(Input(*w)->hasFocus());
    QCOMPARE(Input(*w)->cursorPosition(), 0);
    QCOMPARE(History(*w), history);
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(w->PageFull());  // a page that cannot be measured counts as full
}

QTEST_MAIN(PrintNoPrinterTest)
#include "tst_PrintNoPrinter.moc"
