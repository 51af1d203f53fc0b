// Cleaning up after a test however it ends: a watchdog process that outlives the test and removes
// what the test leaves once the test and every process holding the watchdog's pipe have ended,
// and the processes that name a folder on their command lines.
#pragma once

#include <sys/types.h>

#include <QList>
#include <QString>
#include <QStringList>

class Watchdog {
  public:
    // Starts a watchdog that removes each of paths, in order and with all they hold, once the
    // last holder of its pipe is gone.
    explicit Watchdog(const QStringList& paths);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

    bool Started() const { return holder_ >= 0; }
    // The pipe's end held by the test, closed on exec: a child that keeps it open across its exec
    // (closing on exec turned off in the child) holds the cleanup back until it has ended as well.
    int Holder() const { return holder_; }

  private:
    int holder_ = -1;
};

struct NamingProcess {
    pid_t pid;
    pid_t parent;
    QString program;  // the first word of its command line
    QString parentName;
};

// The living processes with an argument that is folder or a path inside it.
QList<NamingProcess> ProcessesNaming(const QString& folder);
