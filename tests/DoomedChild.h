#pragma once
// A child process to kill with SIGKILL at a chosen moment, for the drills
// that check what a killed program leaves behind.
#include <QtGlobal>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace lc::test {

// Tells the parent through `pipeEnd` that the child has reached the moment
// to be killed, then waits for it.
[[noreturn]] inline void sayReadyAndWait(int pipeEnd)
{
    if (write(pipeEnd, "w", 1) != 1)
        _exit(1);
    for (;;)
        pause();
}

// A child process, forked to run `work`, and killed with SIGKILL when the
// object goes. `work` is given the pipe end for sayReadyAndWait().
class DoomedChild {
public:
    explicit DoomedChild(const std::function<void(int)> &work)
    {
        if (pipe(pipe_) != 0)
            qFatal("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            try {
                work(pipe_[1]);
            } catch (...) {
            }
            _exit(1);
        }
        ::close(pipe_[1]);
    }
    ~DoomedChild()
    {
        ::close(pipe_[0]);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    // Waits until the child is at its moment; false when it ended before.
    bool ready()
    {
        char byte = 0;
        return read(pipe_[0], &byte, 1) == 1;
    }

private:
    int pipe_[2];
    pid_t pid_;
};

}  // namespace lc::test
