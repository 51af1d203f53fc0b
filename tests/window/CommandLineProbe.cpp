// Preloaded into a program by the command-line test: once the program's event loop runs, reports
// on standard output what the toolkit took from the command line and the environment, then ends
// the program.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

void Report() {
    const QStringList lines{
        "platform: " + QGuiApplication::platformName(),
        QString("layout: ") + (QGuiApplication::layoutDirection() == Qt::LeftToRight
                                   ? "left to right"
                                   : "right to left"),
        "style sheet: " + qApp->styleSheet(),
        "arguments: " + QCoreApplication::arguments().join(' '),
    };
    std::fputs(qPrintable(lines.join('\n') + '\n'), stdout);
    std::fflush(stdout);
    // At once: the program may be waiting in a modal window of its start.
    std::_Exit(EXIT_SUCCESS);
}

void StartProbe() {
    QTimer::singleShot(0, Report);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
