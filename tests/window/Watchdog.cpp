// The watchdog process of a test, and the processes that name a folder.
#include "Watchdog.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

Watchdog::Watchdog(const QStringList& paths) {
    // The shell's read returns at the end of its input: when the last write end of the pipe has
    // closed, that is when the test and every holder it passed the end to have ended.
    QList<QByteArray> arguments{"sh", "-c", "read -r _; rm -rf -- \"$@\"", "watchdog"};
    for (const QString& path : paths) {
        arguments << QFile::encodeName(path);
    }
    // All the child needs is made before the fork: between fork and exec it makes
    // async-signal-safe calls alone.
    std::vector<char*> argv;
    for (QByteArray& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        // A session of its own, and a grandchild that the second fork leaves without a parent:
        // neither Ctrl+C in the terminal nor CTest's killing of the test and its children
        // reaches it.
        if (setsid() < 0) {
            _exit(1);
        }
        const pid_t watchdog = fork();
        if (watchdog != 0) {
            _exit(watchdog < 0 ? 1 : 0);
        }
        const int null = open("/dev/null", O_RDWR);
        if (null < 0 || dup2(ends[0], STDIN_FILENO) < 0 || fcntl(STDIN_FILENO, F_SETFD, 0) < 0 ||
            dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) {
            _exit(1);
        }
        execv("/bin/sh", argv.data());
        _exit(127);
    }
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        close(ends[1]);
        return;
    }
    holder_ = ends[1];
}

Watchdog::~Watchdog() {
    if (holder_ >= 0) {
        close(holder_);
    }
}

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QList<NamingProcess> ProcessesNaming(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    QList<NamingProcess> naming;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) {
            continue;
        }
        // Arguments end in a NUL each; a process that has ended has none.
        const QList<QByteArray> arguments = Read(QString("/proc/%1/cmdline").arg(pid)).split('\0');
        if (std::none_of(arguments.begin(), arguments.end(), [&name](const QByteArray& argument) {
                return argument == name || argument.startsWith(name + '/');
            })) {
            continue;
        }
        // The parent follows the name, which may hold blanks and parentheses, and the state.
        const QByteArray status = Read(QString("/proc/%1/stat").arg(pid));
        const QList<QByteArray> fields = status.mid(status.lastIndexOf(')') + 2).split(' ');
        const pid_t parent = fields.size() > 1 ? fields[1].toInt() : 0;
        naming.append(
            {pid, parent, QFile::decodeName(arguments.first()),
             QString::fromLocal8Bit(Read(QString("/proc/%1/comm").arg(parent)).trimmed())});
    }
    return naming;
}
