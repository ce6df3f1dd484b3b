// How the window's main thread sleeps until there is something to do: a
// wake-up from the program thread, input on the X display's connection, or
// a time limit.
#pragma once

#include <atomic>

namespace zc {

class MainWake {
public:
    MainWake();
    ~MainWake();
    MainWake(const MainWake&) = delete;
    MainWake& operator=(const MainWake&) = delete;

    // Any thread: wake the main thread. Costs a system call only for the
    // first wake-up after the main thread last took them.
    void signal();

    // Main thread, at the start of a pass, before it looks at what changed:
    // takes the wake-ups given so far. One given later wakes the next wait.
    void take();

    // Main thread: sleeps until a wake-up not yet taken, input on `fd`
    // (when not -1), a signal delivered to this thread, or `timeout_ms`.
    void wait(int fd, int timeout_ms);

private:
    int event_fd_;
    std::atomic<bool> signalled_{false};
};

}  // namespace zc
