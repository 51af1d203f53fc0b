// A main window in a process of its own, for the tests of "Exit" and of closing the window.
// It prints "waiting" before the step that should end it and "went on" if that step returns.
#include <QTimer>
#include <cstdio>

#include "WindowTestSupport.h"

namespace {

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "";
    auto w = StartedWindow();
    Type(Input(*w), "2+3");
    Click(*w, "cmdEquals");
    Type(Input(*w), "4*5");
    if (mode == "exit") {
        Say("waiting");
        Click(*w, "Command2");
    } else if (mode == "exit-at-first-point") {
        PostClick(Find(*w, "Command2"));
        PostClick(Find(*w, "cmdClear"));
        Say("waiting");
        Click(*w, "cmdEquals");
    } else if (mode == "exit-at-second-point") {
        PostedAction::Post([&] { PostClick(Find(*w, "Command2")); });
        Say("waiting");
        Click(*w, "cmdEquals");
    } else if (mode == "close-at-first-point") {
        // The command goes on with the closed window; the program ends when it is done.
        QTimer::singleShot(0, w.get(), [&] {
            PostedAction::Post([&] { w->close(); });
            Click(*w, "cmdEquals");
            Say(History(*w).endsWith(HistoryEntry("4*5", "20.00")) ? "recorded" : "lost");
        });
        Say("waiting");
        const int status = application.exec();
        Say("ended");
        return status;
    } else if (mode == "close") {
        QTimer::singleShot(0, w.get(), [&] { w->close(); });
        Say("waiting");
        const int status = application.exec();
        Say("ended");
        return status;
    }
    Say("went on");
    return 3;
}
