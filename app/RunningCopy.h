#pragma once
#include <QObject>
#include <chrono>

class QLocalServer;
class QWidget;

namespace lc {

// The running copy of the program answers a second start: it listens on a
// local socket named for the folder the program writes to (so one per user
// and data folder, like the single-instance lock beside it), and a second
// copy that finds the lock held asks it there to show its window.
class RunningCopyServer : public QObject {
    Q_OBJECT
public:
    explicit RunningCopyServer(QObject *parent = nullptr);
    // Starts listening; a socket left by a copy that died is replaced (the
    // lock proves no other copy serves it). False when it cannot listen.
    bool listen();

signals:
    void showRequested();

private:
    QLocalServer *server_;
};

// From a second copy: asks the running copy to show its window. A copy still
// starting gets up to `patience` to listen. True when it was asked.
bool askRunningCopyToShow(std::chrono::milliseconds patience = std::chrono::seconds(5));

// Brings `window` to the front: out of the minimised state, raised and
// active; a modal window open above it is raised and made active instead.
void bringToFront(QWidget *window);

}  // namespace lc
