// What the "=" command does with clicks and keys that wait while it runs: those waiting when it
// starts run at its first message point, those made meanwhile at its second.
#include <QCheckBox>

#include "WindowTestSupport.h"

namespace {

// What waits: a click on a control, or a key in the input box.
void PostWaiting(const frmMain& w, const QString& what) {
    // The word "enter" stands for the Return key, "key 9" for a typed character, and anything else
    // is taken as the name of the control to click, such as "cmdNum4".
    if (what == "enter") {
        PostKey(Input(w), Qt::Key_Return, "\r");
    } else if (what.startsWith("key ")) {
        // The character starts behind the four characters of "key ", so "key 9" types "9". It
        // travels as the event's text, and the key code stays unknown.
        PostKey(Input(w), Qt::Key_unknown, what.mid(4));
    } else {
        PostClick(Find(w, what.toLatin1()));
    }
}

}  // namespace

class MessagePointsTest : public QObject {
    Q_OBJECT

  private slots:
    void waiting_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("waiting");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("history");

        // The window holds the entry 1 = 1.00 and the total 1.00 when "=" runs on 2+3.
        const QString first = HistoryEntry("1", "1.00");
        // The digit arrives before the input is read: 2+3.4 gives 5.40, and 1.00 + 5.40 makes the
        // total 6.40.
        QTest::newRow("keypad at the first point changes what is evaluated")
            << 1 << "cmdNum4"
            << ""
            << "5.40"
            << "6.40" << first + HistoryEntry("2+3.4", "5.40");
        // The evaluation has already taken "2+3." as 5.00, but the entry is built from the input
        // as it reads after the second point. The history therefore pairs 2+3.4 with 5.00, and the
        // total grows by 5.00.
        QTest::newRow("keypad at the second point changes what is recorded")
            << 2 << "cmdNum4"
            << ""
            << "5.00"
            << "6.00" << first + HistoryEntry("2+3.4", "5.00");
        QTest::newRow("typing at the first point")
            << 1 << "key 9"
            << ""
            << "5.90"
            << "6.90" << first + HistoryEntry("2+3.9", "5.90");
        QTest::newRow("typing at the second point")
            << 2 << "key 9"
            << ""
            << "5.00"
            << "6.00" << first + HistoryEntry("2+3.9", "5.00");
        // Clear wipes the entry, the total and the input, so the run goes on with an empty
        // expression. That gives Error, which is recorded but adds nothing to the total.
        QTest::newRow("Clear at the first point") << 1 << "cmdClear"
                                                  << ""
                                                  << "Error"
                                                  << "0.00" << HistoryEntry("", "Error");
        // The result is wiped after it was worked out. Input and output are both read again
        // afterwards, which leaves an entry with two empty parts.
        QTest::newRow("Clear at the second point") << 2 << "cmdClear"
                                                   << ""
                                                   << ""
                                                   << "0.00" << HistoryEntry("", "");
        // The inner "=" runs to its end inside the outer one: it records 2+3.3, raises the total
        // to 6.30 and empties the input. The outer run then evaluates the empty input.
        QTest::newRow("a second = at the first point")
            << 1 << "cmdEquals"
            << ""
            << "Error"
            << "6.30" << first + HistoryEntry("2+3.3", "5.30") + HistoryEntry("", "Error");
        // Both runs add 5.30, as the outer one had its result before the inner one started: 1.00 +
        // 5.30 + 5.30 = 11.60. The outer entry has no expression because the inner run emptied the
        // input.
        QTest::newRow("a second = at the second point")
            << 2 << "cmdEquals"
            << ""
            << "5.30"
            << "11.60" << first + HistoryEntry("2+3.3", "5.30") + HistoryEntry("", "5.30");
        QTest::newRow("Enter at the first point")
            << 1 << "enter"
            << ""
            << "Error"
            << "6.30" << first + HistoryEntry("2+3.3", "5.30") + HistoryEntry("", "Error");
        QTest::newRow("Enter at the second point")
            << 2 << "enter"
            << ""
            << "5.30"
            << "11.60" << first + HistoryEntry("2+3.3", "5.30") + HistoryEntry("", "5.30");
        QTest::newRow("GT at the first point")
            << 1 << "Command3"
            << ""
            << "5.30"
            << "6.30" << first + GrandTotalEntry("1.00") + HistoryEntry("2+3.3", "5.30");
        // The grand total still reads 1.00 here, which shows that the result is added to it after
        // the second point.
        QTest::newRow("GT at the second point")
            << 2 << "Command3"
            << ""
            << "5.30"
            << "6.30" << first + GrandTotalEntry("1.00") + HistoryEntry("2+3.3", "5.30");
        QTest::newRow("2 decimals at the first point keeps this run's pattern")
            << 1 << "Check1"
            << ""
            << "5.30"
            << "6.30" << first + HistoryEntry("2+3.3", "5.30");
    }
    void waiting() {
        QFETCH(int, point);
        QFETCH(QString, waiting);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, total);
        QFETCH(QString, history);
        auto w = StartedWindow();
        // A first evaluation leaves a total and an entry behind, so that Clear has something to
        // wipe and GT something to show.
        Type(Input(*w), "1");
        Click(*w, "cmdEquals");
        // The keypad rows end in "." so that the waiting key's digit lands behind the point.
        const bool typed = waiting == "cmdNum4" || waiting.startsWith("key ");
        Type(Input(*w), typed ? "2+3." : "2+3.3");
        if (point == 1) {
            PostWaiting(*w, waiting);
        } else {
            // The outer action is itself run at the first point, and what it posts from there has
            // to wait for the second. Posting directly would put the click or key at the first
            // point.
            PostedAction::Post([&] { PostWaiting(*w, waiting); });
        }
        Click(*w, "cmdEquals");
        QCOMPARE(Input(*w)->text(), input);
        QCOMPARE(Output(*w)->text(), output);
        QCOMPARE(Total(*w)->text(), total);
        QCOMPARE(History(*w), history);
        QVERIFY(Input(*w)->hasFocus());
    }

    // The pointer is the hourglass at the first point and normal again at the second.
    void hourglass() {
        auto w = StartedWindow();
        Type(Input(*w), "2+3");
        QList<bool> hourglass;
        auto look = [&] {
            // There is no override cursor while the pointer is normal, so the null test has to
            // come before the shape is read.
            const QCursor* cursor = QApplication::overrideCursor();
            hourglass << (cursor != nullptr && cursor->shape() == Qt::WaitCursor);
        };
        // The first look happens at the first point and posts the second look from there, which
        // gives one reading for each point in that order.
        PostedAction::Post([&] {
            look();
            PostedAction::Post(look);
        });
        Click(*w, "cmdEquals");
        QCOMPARE(hourglass, (QList<bool>{true, false}));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(MessagePointsTest)
#include "tst_MessagePoints.moc"
