// Drives a running Setup.exe as its user would, from inside it. The setup folder tests preload
// this module; it waits for the window, then, as SETUP_DRIVER_ACTION says, closes the window
// ("close") or clicks "Setup" ("setup"), answers a message box with OK, and reports each thing
// the user would see as one line on standard output. When "Setup" shows no message box, it
// clicks once more and then closes the window, so that a program that stays open still ends.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void Report(const QString& line) {
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

QWidget* Form1() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "Form1" && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

QString VisibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            names << widget->objectName();
        }
    }
    return names.join(',');
}

void Answer(QMessageBox* box) {
    Report("message box title: " + box->windowTitle());
    Report("message box text: " + box->text());
    Report(QString("message box icon: ") + (box->icon() == QMessageBox::NoIcon ? "none" : "shown"));
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) {
        buttons << (box->standardButton(button) == QMessageBox::Ok ? "OK" : button->text());
    }
    Report("message box buttons: " + buttons.join(','));
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}

// Answers each message box once it is on the screen.
class MessageBoxWatcher : public QObject {
  public:
    bool seen = false;

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box != nullptr && event->type() == QEvent::Show) {
            seen = true;
            QTimer::singleShot(0, box, [box] { Answer(box); });
        }
        return false;
    }
};

MessageBoxWatcher* watcher;

void ClickSetup(int click) {
    QWidget* form = Form1();
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    if (watcher->seen) {
        return;  // the program is ending by itself
    }
    Report("no message box");
    QTimer::singleShot(0, [form, click] {
        Report("visible windows: " + VisibleWindows());
        if (click == 1) {
            ClickSetup(2);
        } else {
            form->close();
        }
    });
}

void WaitForForm1() {
    QWidget* form = Form1();
    if (form == nullptr) {
        QTimer::singleShot(10, WaitForForm1);
        return;
    }
    Report("Form1 shown");
    if (qEnvironmentVariable("SETUP_DRIVER_ACTION") == "setup") {
        ClickSetup(1);
    } else {
        form->close();
    }
}

void StartDriver() {
    watcher = new MessageBoxWatcher;
    qApp->installEventFilter(watcher);
    QTimer::singleShot(0, WaitForForm1);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
