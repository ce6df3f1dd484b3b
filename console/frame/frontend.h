// What the process frame needs from the outside world: a clock, a way to
// sleep and yield on the program thread, threads, the sound device, the
// system command interpreter and the process exit. The SDL front end
// provides the real ones; the headless front end stands in for it in tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace zc {

class ToneQueue;

// Why the program thread sleeps. A key wait (line input, a key poll, the
// pause, the end-of-program prompt, the error box) can only end through
// input; a timed wait ends when its time is up.
enum class Wait { Key, Timed };

class Frontend {
public:
    virtual ~Frontend() = default;

    // Milliseconds since some start; wraps at 2^32.
    virtual uint32_t ticks() = 0;
    // The local wall-clock time, for the clock texts.
    virtual std::tm local_time() = 0;

    // Program thread: sleep `ms` milliseconds; give up the processor once.
    virtual void sleep(uint32_t ms, Wait why) = 0;
    virtual void yield() = 0;

    // Start the program thread running `body`, and wait for it to end.
    virtual void start_program(std::function<void()> body) = 0;
    virtual void join_program() = 0;

    // Open the sound device fed from `queue`; false when it cannot be opened.
    virtual bool open_audio(ToneQueue& queue) = 0;
    // A tone was queued (for tests that follow the tones).
    virtual void tone_queued(uint64_t /*id*/, double /*frequency*/, double /*ticks*/) {}

    // Program thread: run a command through the system command interpreter
    // and wait until it has ended.
    virtual void run_command(const std::string& command) = 0;

    // Program thread: something the window's main thread shows or acts on
    // has changed: the screen, the box, a close request, a command's start
    // or end, the program's end. The main thread sleeps until told so.
    virtual void wake_main() {}

    // End the process at once with `code` (the sound device failure). The
    // headless front end records the code and ends the program thread.
    [[noreturn]] virtual void exit_now(int code) = 0;
};

}  // namespace zc
