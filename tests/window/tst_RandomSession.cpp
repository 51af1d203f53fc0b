// Long random sessions in the main window: seeded clicks, keys and typing in random order,
// checking after every step what must always hold of the boxes, the history and the focus. A
// failure names its seed and step; that seed's data row replays the session.
#include <QCheckBox>
#include <QKeySequence>
#include <QRegularExpression>
#include <random>

#include "WindowTestSupport.h"

namespace {

constexpr int Steps = 4000;

// What a user might type into the input: operands joined by operators, which on their own
// evaluate mostly to numbers and next to other text mostly to errors. The fraction directive stays
// rare: on values without a match its search takes its full step limit.
const char* const Operators[] = {"", "+", "-", "*", "/", "^", " Mod ", ")"};
const char* const Operands[] = {
    "0",       "7",      "12.5",         ".5",        "2",         "9",       "1E+308", "0.001",
    "pi",      "Ans",    "Sqr(16)",      "sin(30)",   "COS(0",     "Tan(45)", "Atn(1)", "acs(2)",
    "Asn(.5)", "Exp(1)", "log(0)",       "Ln(2)",     "Int(-2.5)", "abs(-3)", "3!",     "50%",
    "-1",      "",       "2>RoundTo(1)", "0.75>Frac",
};

// What a user might type into the running total box: numbers, and texts that begin with none.
const char* const TotalTexts[] = {"7", "-2.5", "1E+308", "0", "12abc", "x", ".", " 5", "1E+999"};

const Qt::Key EditKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Home,
                            Qt::Key_End};

const QRegularExpression PlainNumber(
    QRegularExpression::anchoredPattern(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
const QRegularExpression TwoDecimals(QRegularExpression::anchoredPattern(R"(-?\d+\.\d\d)"));
const QRegularExpression Fraction(QRegularExpression::anchoredPattern(R"(-?\d+/\d+)"));

// A number as the pattern writes it: two decimals and no exponent with "2 decimals" ticked.
bool IsFormattedNumber(const QString& text, bool decimals) {
    return (decimals ? TwoDecimals : PlainNumber).match(text).hasMatch();
}

bool IsFormattedResult(const QString& text, bool decimals) {
    return text == "Error" || text == "Syntax error" || Fraction.match(text).hasMatch() ||
           IsFormattedNumber(text, decimals);
}

// The visible texts in a failure message, line breaks escaped and shortened to their end.
QString Shown(const QString& text) {
    QString shown = text.right(160);
    return "\"" + shown.replace("\r", "\\r").replace("\n", "\\n") + "\"";
}

// What the user sees of the window's state.
struct Boxes {
    QString input;
    QString output;
    QString total;
    QString history;
    bool decimals;
};

Boxes Read(const frmMain& w) {
    return {Input(w)->text(), Output(w)->text(), Total(w)->text(), History(w),
            Find<QCheckBox>(w, "Check1")->isChecked()};
}

// One user session: each step takes a random action and sets down what the action may
// change; Broken() then compares the window with that.
class Session {
  public:
    Session(const frmMain& w, std::uint32_t seed) : w_(w), random_(seed) {}

    // Takes one action; returns what it did.
    QString Act() {
        struct Weighted {
            unsigned weight;
            QString (Session::*action)();
        };
        static const Weighted actions[] = {
            {20, &Session::ClickKeypad}, {20, &Session::TypeInput},
            {6, &Session::PressEditKey}, {6, &Session::PressEnter},
            {8, &Session::ClickEquals},  {4, &Session::ClickGrandTotal},
            {6, &Session::ClickBksp},    {4, &Session::ClickDecimals},
            {2, &Session::TypeTotal},    {1, &Session::ClickClear},
        };
        before_ = Read(w_);
        expected_ = before_;
        inputFree_ = false;
        totalFree_ = false;
        evaluated_ = false;
        unsigned total = 0;
        for (const Weighted& entry : actions) {
            total += entry.weight;
        }
        unsigned roll = random_() % total;
        for (const Weighted& entry : actions) {
            if (roll < entry.weight) {
                return (this->*entry.action)();
            }
            roll -= entry.weight;
        }
        Q_UNREACHABLE();
    }

    // Empty when everything that must hold after the action does; else what does not.
    QString Broken() const {
        const Boxes now = Read(w_);
        Boxes expected = expected_;
        if (evaluated_) {
            const QString pattern = before_.decimals ? "with two decimals" : "without a pattern";
            if (!IsFormattedResult(now.output, before_.decimals)) {
                return "txtOutput " + Shown(now.output) + " is no result written " + pattern;
            }
            if (now.total != "Error" && !IsFormattedNumber(now.total, before_.decimals)) {
                return "Text1 " + Shown(now.total) + " is no total written " + pattern;
            }
            expected.output = now.output;
            expected.total = now.total;
            expected.history += HistoryEntry(before_.input, now.output);
        }
        if (inputFree_) {
            expected.input = now.input;
        }
        if (totalFree_) {
            expected.total = now.total;
        }
        const std::pair<const char*, QString Boxes::*> texts[] = {{"txtInput", &Boxes::input},
                                                                  {"txtOutput", &Boxes::output},
                                                                  {"Text1", &Boxes::total},
                                                                  {"the history", &Boxes::history}};
        for (const auto& [name, text] : texts) {
            if (now.*text != expected.*text) {
                return QString(name) + " holds " + Shown(now.*text) + ", expected " +
                       Shown(expected.*text);
            }
        }
        if (now.decimals != expected.decimals) {
            return "the tick of \"2 decimals\" changed";
        }
        if (!Focused()->hasFocus()) {
            return Focused()->objectName() + " does not have the focus";
        }
        return {};
    }

  private:
    template <class T, std::size_t N>
    const T& Pick(const T (&list)[N]) {
        return list[random_() % N];
    }

    // An operand, sometimes followed by an operator and a second operand.
    QString Expression() {
        QString text = Pick(Operands);
        if (random_() % 2 == 0) {
            text += Pick(Operators);
            text += Pick(Operands);
        }
        return text;
    }

    // The box the user's keys go to.
    QLineEdit* Focused() const { return totalFocused_ ? Total(w_) : Input(w_); }

    // The "=" command runs when the input holds any text.
    void ExpectEvaluation() {
        if (!before_.input.isEmpty()) {
            evaluated_ = true;
            expected_.input.clear();
        }
    }

    QString ClickKeypad() {
        const KeypadKey& key = Pick(Keypad);
        Click(w_, key.button);
        expected_.input += key.text;
        totalFocused_ = false;
        return key.button;
    }

    QString TypeInput() {
        const QString text = Expression();
        Type(Input(w_), text);
        inputFree_ = true;
        totalFocused_ = false;
        return "typed " + Shown(text) + " into txtInput";
    }

    QString TypeTotal() {
        const QString text = Pick(TotalTexts);
        Type(Total(w_), text);
        totalFree_ = true;
        totalFocused_ = true;
        return "typed " + Shown(text) + " into Text1";
    }

    QString PressEditKey() {
        const Qt::Key key = Pick(EditKeys);
        QTest::keyClick(Focused(), key);
        (totalFocused_ ? totalFree_ : inputFree_) = true;
        return QString("key %1 in %2").arg(QKeySequence(key).toString(), Focused()->objectName());
    }

    // Return, or Enter on the numeric keypad; only the input box evaluates on it.
    QString PressEnter() {
        const Qt::Key key = random_() % 2 == 0 ? Qt::Key_Return : Qt::Key_Enter;
        QTest::keyClick(Focused(), key);
        if (!totalFocused_) {
            ExpectEvaluation();
        }
        return QString("key %1 in %2").arg(QKeySequence(key).toString(), Focused()->objectName());
    }

    QString ClickEquals() {
        Click(w_, "cmdEquals");
        ExpectEvaluation();
        totalFocused_ = false;
        return "cmdEquals";
    }

    QString ClickGrandTotal() {
        Click(w_, "Command3");
        if (!before_.total.isEmpty()) {
            expected_.history += GrandTotalEntry(before_.total);
        }
        totalFocused_ = false;
        return "Command3";
    }

    QString ClickBksp() {
        Click(w_, "cmdBackspace");
        expected_.input.chop(1);
        totalFocused_ = false;
        return "cmdBackspace";
    }

    QString ClickDecimals() {
        Click(w_, "Check1");
        expected_.decimals = !before_.decimals;
        totalFocused_ = false;
        return "Check1";
    }

    QString ClickClear() {
        Click(w_, "cmdClear");
        expected_ = {{}, {}, {}, {}, before_.decimals};
        totalFocused_ = false;
        return "cmdClear";
    }

    const frmMain& w_;
    std::mt19937 random_;
    Boxes before_;
    Boxes expected_;  // the window after the action, as far as the action fixes it
    bool inputFree_;  // the user edited the input at the caret: any text may stand there
    bool totalFree_;  // likewise for the running total
    bool evaluated_;  // the "=" command ran: a result, its entry and a new total
    bool totalFocused_ = false;
};

}  // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT

  private slots:
    void session_data() {
        QTest::addColumn<uint>("seed");
        for (uint seed : {1u, 2u, 3u, 4u}) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }
    void session() {
        QFETCH(uint, seed);
        auto w = StartedWindow();
        Session session(*w, seed);
        for (int step = 1; step <= Steps; ++step) {
            const QString action = session.Act();
            const QString broken = session.Broken();
            if (!broken.isEmpty()) {
                QFAIL(qPrintable(
                    QString("seed %1, step %2, %3: %4").arg(seed).arg(step).arg(action, broken)));
            }
        }
    }
};

QTEST_MAIN(RandomSessionTest)
#include "tst_RandomSession.moc"
