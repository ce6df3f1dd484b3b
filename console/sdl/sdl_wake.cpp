#include "console/sdl/sdl_wake.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace zc {
namespace {

// Without an event descriptor (none left to the process) the main thread
// looks every few milliseconds instead.
constexpr int UNSIGNALLED_PASS_MS = 5;

}  // namespace

MainWake::MainWake() : event_fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

MainWake::~MainWake() {
    if (event_fd_ >= 0) close(event_fd_);
}

void MainWake::signal() {
    if (event_fd_ < 0 || signalled_.exchange(true)) return;
    const uint64_t one = 1;
    // Cannot fail short of 2^64 - 1 wake-ups not taken.
    [[maybe_unused]] const ssize_t n = write(event_fd_, &one, sizeof one);
}

void MainWake::take() {
    // Drain first, then clear: a signal() in between finds the flag still set
    // and writes nothing, but this pass has yet to look, so it sees the change.
    if (event_fd_ < 0) return;
    uint64_t count;
    [[maybe_unused]] const ssize_t n = read(event_fd_, &count, sizeof count);
    // An exchange, not a store: it reads the program thread's last signal(),
    // so what that thread changed before it is seen here.
    signalled_.exchange(false);
}

void MainWake::wait(int fd, int timeout_ms) {
    if (event_fd_ < 0) timeout_ms = std::min(timeout_ms, UNSIGNALLED_PASS_MS);
    // A negative descriptor is left out by poll().
    pollfd fds[2] = {{event_fd_, POLLIN, 0}, {fd, POLLIN, 0}};
    // An interrupted wait (EINTR) returns too: SDL turns SIGINT and SIGTERM
    // into a quit event that the next pass reads.
    poll(fds, 2, timeout_ms);
}

}  // namespace zc
