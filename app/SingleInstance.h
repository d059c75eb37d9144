#pragma once
#include <QString>

namespace lc {

// What the single-instance lock on "LC_MUTEX.lock" in the folder the program
// writes to (created when missing) found. Taken: this process is the first
// running copy on its data and holds the lock until it ends. HeldByAnother: a
// running copy holds it. Blocked: the lock cannot be taken (something that
// is no plain file lies under its name, or the folder cannot be written);
// `problem` says what is in the way and what to do, in the user's words.
struct InstanceLock {
    enum Outcome { Taken, HeldByAnother, Blocked } outcome;
    QString problem;
};

InstanceLock takeInstanceLock();

}  // namespace lc
