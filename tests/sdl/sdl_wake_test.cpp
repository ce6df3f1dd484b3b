// What ends the main thread's sleep: a wake-up not yet taken, input on the
// display's connection, or the time limit.
#include "console/sdl/sdl_wake.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough that a wait ending before it was surely woken.
constexpr int LONG_MS = 10000;

milliseconds waited(zc::MainWake& wake, int fd, int timeout_ms) {
    const auto start = Clock::now();
    wake.wait(fd, timeout_ms);
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

TEST(MainWakeTest, AWakeUpTakenNoLongerWakes) {
    zc::MainWake wake;
    wake.signal();
    wake.signal();
    wake.take();
    EXPECT_GE(waited(wake, -1, 100), milliseconds(90));
}

TEST(MainWakeTest, AWakeUpAfterTheTakeEndsTheNextWait) {
    zc::MainWake wake;
    wake.take();
    wake.signal();
    EXPECT_LT(waited(wake, -1, LONG_MS), milliseconds(LONG_MS / 2));
    // Until it is taken, it keeps waking.
    EXPECT_LT(waited(wake, -1, LONG_MS), milliseconds(LONG_MS / 2));
}

TEST(MainWakeTest, AWakeUpFromAnotherThreadEndsAWaitUnderWay) {
    zc::MainWake wake;
    std::thread other([&] {
        std::this_thread::sleep_for(milliseconds(50));
        wake.signal();
    });
    EXPECT_LT(waited(wake, -1, LONG_MS), milliseconds(LONG_MS / 2));
    other.join();
}

TEST(MainWakeTest, InputOnTheDisplaysConnectionEndsTheWait) {
    zc::MainWake wake;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    EXPECT_LT(waited(wake, fds[0], LONG_MS), milliseconds(LONG_MS / 2));
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
