// The "=" command and "GT" as the user runs them: the shown result, the running total and the
// exact text of the history after each sequence of steps.
#include <QCheckBox>
#include <QScrollBar>

#include "WindowTestSupport.h"

namespace {

// Steps: "input TEXT" types into the input box, "total TEXT" into the running total box,
// "enter" presses Enter in the input box, and any other word clicks the control of that name.
void Run(const frmMain& w, const QStringList& steps) {
    for (const QString& step : steps) {
        // Everything after the first blank: "2+3" for "input 2+3", and empty for a plain control
        // name, where it isn't used.
        const QString argument = step.section(' ', 1);
        if (step.startsWith("input ")) {
            Type(Input(w), argument);
        } else if (step.startsWith("total ")) {
            Type(Total(w), argument);
        } else if (step == "enter") {
            QTest::keyClick(Input(w), Qt::Key_Return);
        } else {
            // A name that no control has ends the whole test program through qFatal in Find, so a
            // misspelled step can't pass unnoticed.
            Click(w, step.toLatin1());
        }
    }
}

}  // namespace

class EqualsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the steps and the texts expected after the last of them. A new window starts
    // with Check1 ticked, which shows two decimals; a first "Check1" step unticks it, and a second
    // ticks it again.
    void equals_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("history");

        QTest::newRow("2+3 ticked") << QStringList{"input 2+3", "cmdEquals"} << "5.00"
                                    << "5.00" << HistoryEntry("2+3", "5.00");
        QTest::newRow("2+3 unticked") << QStringList{"Check1", "input 2+3", "cmdEquals"} << "5"
                                      << "5" << HistoryEntry("2+3", "5");
        QTest::newRow("Enter") << QStringList{"input 2+3", "enter"} << "5.00"
                               << "5.00" << HistoryEntry("2+3", "5.00");
        QTest::newRow("input recorded as typed")
            << QStringList{"input Sqr(16)", "cmdEquals"} << "4.00"
            << "4.00" << HistoryEntry("Sqr(16)", "4.00");
        // A failed evaluation is still recorded in the history, and it adds 0 to the running
        // total.
        QTest::newRow("Error counts 0") << QStringList{"input 1/0", "cmdEquals"} << "Error"
                                        << "0.00" << HistoryEntry("1/0", "Error");
        QTest::newRow("Error unticked")
            << QStringList{"Check1", "input 1/0", "cmdEquals"} << "Error"
            << "0" << HistoryEntry("1/0", "Error");
        QTest::newRow("Syntax error") << QStringList{"input 2)", "cmdEquals"} << "Syntax error"
                                      << "0.00" << HistoryEntry("2)", "Syntax error");
        QTest::newRow("fraction unticked counts its value")
            << QStringList{"Check1", "input 0.75>frac", "cmdEquals"} << "3/4"
            << "0.75" << HistoryEntry("0.75>frac", "3/4");
        // The tick doesn't reformat the fraction in the output, while the total takes its decimal
        // value, 0.75.
        QTest::newRow("fraction ticked stays a fraction")
            << QStringList{"input 0.75>frac", "cmdEquals"} << "3/4"
            << "0.75" << HistoryEntry("0.75>frac", "3/4");
        // The sign counts as well: 1 + (-0.5) leaves 0.5.
        QTest::newRow("negative fraction")
            << QStringList{"Check1", "input 1", "cmdEquals", "input -0.5>frac", "cmdEquals"}
            << "-1/2"
            << "0.5" << HistoryEntry("1", "1") + HistoryEntry("-0.5>frac", "-1/2");
        // ans stands for 5 here, so the second result is 10 and the total 5 + 10 = 15.
        QTest::newRow("ans after a result")
            << QStringList{"input 2+3", "cmdEquals", "input ans*2", "cmdEquals"} << "10.00"
            << "15.00" << HistoryEntry("2+3", "5.00") + HistoryEntry("ans*2", "10.00");
        // The next "=" adds to whatever the total box holds, typed or computed: 10 + 2 = 12.
        QTest::newRow("typed total") << QStringList{"total 10", "input 2", "cmdEquals"} << "2.00"
                                     << "12.00" << HistoryEntry("2", "2.00");
        // Command3 is "GT": it copies the total box as it stands, letters included. The "=" after
        // it reads "abc" as 0, so the total becomes 2.00.
        QTest::newRow("letters in the total count 0")
            << QStringList{"total abc", "Command3", "input 2", "cmdEquals"} << "2.00"
            << "2.00" << GrandTotalEntry("abc") + HistoryEntry("2", "2.00");
        // The total sums the rounded texts, 3 x 0.33 = 0.99; summing the full values would give
        // 1.00.
        QTest::newRow("the shown result is added")
            << QStringList{"input 1/3", "cmdEquals", "input 1/3",
                           "cmdEquals", "input 1/3", "cmdEquals"}
            << "0.33"
            << "0.99" << HistoryEntry("1/3", "0.33").repeated(3);
        // Unticked, the same rule shows at fifteen digits: three times 0.333333333333333 is
        // 0.999999999999999, not 1.
        QTest::newRow("the shown result is added, unticked")
            << QStringList{"Check1",    "input 1/3", "cmdEquals", "input 1/3",
                           "cmdEquals", "input 1/3", "cmdEquals"}
            << "0.333333333333333"
            << "0.999999999999999" << HistoryEntry("1/3", "0.333333333333333").repeated(3);
        // The first total, 0.5, was written unticked. After the second click on Check1, the sum
        // 0.5 + 1 is written with two decimals, so the total follows the setting at the time of
        // each "=".
        QTest::newRow("the total is formatted anew")
            << QStringList{"Check1", "input 1/2", "cmdEquals", "Check1", "input 1", "cmdEquals"}
            << "1.00"
            << "1.50" << HistoryEntry("1/2", "0.5") + HistoryEntry("1", "1.00");
        QTest::newRow("large values, ticked")
            << QStringList{"input 1E+20", "cmdEquals"} << "100000000000000000000.00"
            << "100000000000000000000.00" << HistoryEntry("1E+20", "100000000000000000000.00");
        QTest::newRow("large values, unticked")
            << QStringList{"Check1", "input 1E+20", "cmdEquals"} << "1E+20"
            << "1E+20" << HistoryEntry("1E+20", "1E+20");
        // Each result fits in a double, but their sum, 2E+308, is above its maximum of about
        // 1.8E+308. Only the total turns into "Error"; the output and both history entries keep
        // the value.
        QTest::newRow("a total beyond the range of a Number")
            << QStringList{"Check1", "input 1E+308", "cmdEquals", "input 1E+308", "cmdEquals"}
            << "1E+308"
            << "Error" << HistoryEntry("1E+308", "1E+308").repeated(2);
        // The word "Error" in the total box counts as 0, as other letters do, so the third "="
        // gives 0 + 1 = 1.
        QTest::newRow("after an Error total, the count starts again")
            << QStringList{"Check1",    "input 1E+308", "cmdEquals", "input 1E+308",
                           "cmdEquals", "input 1",      "cmdEquals"}
            << "1"
            << "1" << HistoryEntry("1E+308", "1E+308").repeated(2) + HistoryEntry("1", "1");
        // 1E+999 is too large for a double. Unlike letters, it doesn't count as 0 but makes the
        // new total "Error", while the output shows 1.00 as usual.
        QTest::newRow("a typed total beyond the range")
            << QStringList{"total 1E+999", "input 1", "cmdEquals"} << "1.00"
            << "Error" << HistoryEntry("1", "1.00");
        QTest::newRow("GT once") << QStringList{"input 2+3", "cmdEquals", "Command3"} << "5.00"
                                 << "5.00" << HistoryEntry("2+3", "5.00") + GrandTotalEntry("5.00");
        // "GT" doesn't reset the total, so a second click appends the same entry again.
        QTest::newRow("GT twice") << QStringList{"input 2+3", "cmdEquals", "Command3", "Command3"}
                                  << "5.00"
                                  << "5.00"
                                  << HistoryEntry("2+3", "5.00") + GrandTotalEntry("5.00") +
                                         GrandTotalEntry("5.00");
        // A "GT" entry ends without a line break, so the next entry begins right behind its
        // asterisks, as "****************1+1". The total goes on from 5 to 7.
        QTest::newRow("GT then an evaluation on the asterisks' line")
            << QStringList{"input 2+3", "cmdEquals", "Command3", "input 1+1", "cmdEquals"} << "2.00"
            << "7.00"
            << HistoryEntry("2+3", "5.00") + GrandTotalEntry("5.00") + HistoryEntry("1+1", "2.00");
        QTest::newRow("GT with an empty total appends nothing") << QStringList{"Command3"} << ""
                                                                << ""
                                                                << "";
        // Clear empties the history and resets both the total and ans: the only entry left is the
        // one made after it, with ans giving 0.
        QTest::newRow("Clear then ans")
            << QStringList{"input 2+3", "cmdEquals", "cmdClear", "input ans", "cmdEquals"} << "0.00"
            << "0.00" << HistoryEntry("ans", "0.00");
        QTest::newRow("= on an empty input") << QStringList{"cmdEquals"} << ""
                                             << ""
                                             << "";
        QTest::newRow("Enter on an empty input") << QStringList{"enter"} << ""
                                                 << ""
                                                 << "";
    }
    void equals() {
        QFETCH(QStringList, steps);
        QFETCH(QString, output);
        QFETCH(QString, total);
        QFETCH(QString, history);
        // A new window for each row, so no total, ans or tick carries over from the row before.
        auto w = StartedWindow();
        Run(*w, steps);
        QCOMPARE(Output(*w)->text(), output);
        QCOMPARE(Total(*w)->text(), total);
        QCOMPARE(History(*w), history);
        // Holds for each row, also for those that end with "GT" or do nothing: the input box is
        // left empty and has the focus, ready for the next typing.
        QVERIFY(Input(*w)->text().isEmpty());
        QVERIFY(Input(*w)->hasFocus());
    }

    // "=" on an empty input moves only the focus and the caret; the pattern stays as it was.
    void emptyInputKeepsThePattern() {
        auto w = StartedWindow();
        // The "=" runs while Check1 is ticked, and the box is unticked only afterwards. "0.00" in
        // txtdec therefore no longer fits the tick, and an "=" that refreshed the pattern would
        // show.
        Run(*w, {"input 2", "cmdEquals", "Check1"});
        // Takes the focus away from the input box first, so that the focus check at the end proves
        // that "=" brought it back.
        QTest::mouseClick(Total(*w), Qt::LeftButton);
        Click(*w, "cmdEquals");
        QCOMPARE(Find<QLineEdit>(*w, "txtdec")->text(), QString("0.00"));
        QVERIFY(Input(*w)->hasFocus());
    }

    // The history box shows its latest entry.
    void historyScrollsToTheEnd() {
        auto w = StartedWindow();
        // Each entry takes four lines, so 30 of them make 120, more than the box can show at once.
        for (int i = 0; i < 30; ++i) {
            Run(*w, {"input 1", "cmdEquals"});
        }
        auto* box = Find<RichTextBox>(*w, "list1");
        // Without this check, a history that fits the box would pass the comparison below with 0
        // equal to 0.
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
        QCOMPARE(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
    }
};

QTEST_MAIN(EqualsTest)
#include "tst_Equals.moc"
