// Shared helpers of the main window tests: a started window on an ordinary day, its controls
// found by name, the keypad's texts, the history's entries as the window writes them, a long
// pasted sum, and clicks
// and keys as a user makes them, sent at once or left waiting.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "RichTextBox.h"
#include "frmMain.h"

// Services for a start on the 26th: no picture window, no component call.
inline frmMainServices OrdinaryDay() {
    frmMainServices services;
    services.RegisterComponent = [] {};
    services.Today = [] { return QDate(2026, 12, 26); };
    return services;
}

// A main window started and shown as the program shows it, active with the focus in it.
inline std::unique_ptr<frmMain> StartedWindow(frmMainServices services = OrdinaryDay()) {
    auto window = std::make_unique<frmMain>(std::move(services));
    window->Start();
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the main window did not become active");
    }
    return window;
}

template <class Control = QWidget>
Control* Find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

inline QLineEdit* Input(const frmMain& w) {
    return Find<QLineEdit>(w, "txtInput");
}
inline QLineEdit* Output(const frmMain& w) {
    return Find<QLineEdit>(w, "txtOutput");
}
inline QLineEdit* Total(const frmMain& w) {
    return Find<QLineEdit>(w, "Text1");
}
inline QString History(const frmMain& w) {
    return Find<RichTextBox>(w, "list1")->Text();
}

// Each keypad button and the text it appends at the end of the input.
struct KeypadKey {
    const char* button;
    const char* text;
};
inline constexpr KeypadKey Keypad[] = {
    {"cmdNum0", "0"},          {"cmdNum1", "1"},    {"cmdNum2", "2"},      {"cmdNum3", "3"},
    {"cmdNum4", "4"},          {"cmdNum5", "5"},    {"cmdNum6", "6"},      {"cmdNum7", "7"},
    {"cmdNum8", "8"},          {"cmdNum9", "9"},    {"cmdDecPoint", "."},  {"cmdPlus", "+"},
    {"cmdMinusOrNeg", "-"},    {"cmdTimes", "*"},   {"cmdDividedBy", "/"}, {"cmdOpenPar", "("},
    {"cmdClosedPar", ")"},     {"cmdPercent", "%"}, {"cmdPi", "Pi"},       {"cmdSqr", "Sqr("},
    {"cmdRecip", "1/("},       {"cmdLog", "Log("},  {"cmdLn", "Ln("},      {"cmdInt", "Int("},
    {"cmdRound", ">RoundTo("},
};

// The line of asterisks that closes each entry of the history.
inline const QString HistoryStars = QStringLiteral("****************");

// What "=" appends to the history for an input and its shown result.
inline QString HistoryEntry(const QString& input, const QString& result) {
    return input + "\r\n=\r\n" + result + "\r\n" + HistoryStars + "\r\n";
}

// What "GT" appends for a running total: a lone CR before it, no line break after the asterisks.
// A sum of terms six-digit numbers, 100000+100001+..., seven characters a term, as a user
// pastes it.
inline QString LongSum(int terms) {
    QString sum;
    sum.reserve(terms * 7);
    for (int i = 0; i < terms; ++i) {
        if (i > 0) {
            sum += u'+';
        }
        sum += QString::number(100000 + i);
    }
    return sum;
}

inline QString GrandTotalEntry(const QString& total) {
    return "\r" + total + " GT\r\n" + HistoryStars;
}

inline void Click(const frmMain& w, const char* name) {
    QTest::mouseClick(Find(w, name), Qt::LeftButton);
}

// Types into a box as the user would: the box takes the focus first.
inline void Type(QWidget* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
}

// A click that waits in the queue until the window next processes its messages.
inline void PostClick(QWidget* control) {
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QCoreApplication::postEvent(
        control, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        control, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                 Qt::NoButton, Qt::NoModifier));
}

// A key that waits in the queue: key is the key, text the character it produces.
inline void PostKey(QWidget* control, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(control,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(control,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Runs an action when the window next processes its messages. Messages that the action itself
// leaves waiting are processed at the processing after that one.
class PostedAction : public QObject {
  public:
    static void Post(std::function<void()> action) {
        QCoreApplication::postEvent(new PostedAction(std::move(action)), new QEvent(QEvent::User));
    }

    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        action_();
        deleteLater();
        return true;
    }

  private:
    explicit PostedAction(std::function<void()> action) : action_(std::move(action)) {}
    std::function<void()> action_;
};
