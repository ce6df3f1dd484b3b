// The state the two threads share: the screen, the key queue, the tones,
// the flags of the process frame and the error box. One per process.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "console/frame/error_box.h"
#include "console/frame/frontend.h"
#include "console/input/key_queue.h"
#include "console/screen/screen.h"
#include "console/sound/tone_queue.h"

namespace zc {

// Exit code after the "Out of memory" box: a failure, not 0.
inline constexpr int EXIT_OUT_OF_MEMORY = 3;
// The sound device cannot be opened (a parent sees the low 8 bits: 17).
inline constexpr int EXIT_NO_SOUND = 10001;
// No window can be opened, or its X display went away.
inline constexpr int EXIT_NO_WINDOW = 1;
// The program thread cannot be started.
inline constexpr int EXIT_NO_THREAD = 2;

// Thrown by end() to unwind the program thread; caught by the frame only.
struct ProgramEnded {};

struct Platform {
    Frontend* frontend = nullptr;

    std::mutex screen_mutex;  // the main thread redraws while the program prints
    Screen screen;

    KeyQueue keys;

    // The process frame's flags.
    std::atomic<bool> event{false};      // look at the flags below after the statement
    std::atomic<bool> stopping{false};   // the shutdown has begun
    std::atomic<bool> paused{false};     // the Pause key, until the next key press
    std::atomic<bool> program_ended{false};
    std::atomic<bool> command_running{false};  // the main thread neither redraws nor reads events

    int error = 0;  // the pending error number; program thread only

    ToneQueue tones;
    bool audio_open = false;    // program thread only
    uint64_t awaited_tone = 0;  // the tone the current statement waits for

    ErrorBox box;

    // Back to the state of a freshly started process (tests run many programs).
    void reset(Frontend* fe);
};

Platform& platform();

// Records an error for the check after the statement; ignored while one is pending.
void record_error(int number);

// Main thread: begin the shutdown (stop and event flags).
void begin_shutdown();

// Queues the beep tone without waiting (the beep, and byte 7 in line input).
void queue_beep_tone();

// Runs `body` as the program thread's whole life: catches the end of the
// program and marks it ended.
void program_thread_body(void (*sub_main)());

}  // namespace zc
