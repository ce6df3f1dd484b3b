// The state the two threads share: the screen, the key queue, the tones,
// the flags of the process frame and the error box. One per run.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "console/errors.h"
#include "console/frame/error_box.h"
#include "console/frame/frontend.h"
#include "console/input/key_queue.h"
#include "console/screen/screen.h"
#include "console/sound/tone_queue.h"

namespace zc {

// Thrown by end() to unwind the program thread; caught by the frame only.
struct ProgramEnded {};

// Made afresh for every run of a program, so nothing of an earlier run can
// survive into the next.
struct Platform {
    explicit Platform(Frontend* fe) : frontend(fe) {}
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Frontend* frontend;

    std::mutex screen_mutex;  // the main thread redraws while the program prints
    Screen screen;

    KeyQueue keys;

    // The process frame's flags.
    std::atomic<int> close_program{0};  // a program's own quit; the main thread begins the shutdown
    std::atomic<bool> event{false};     // look at the flags below after the statement
    std::atomic<bool> stopping{false};  // the shutdown has begun
    std::atomic<bool> paused{false};    // the Pause key, until the next key press
    std::atomic<bool> program_ended{false};
    std::atomic<bool> command_running{false};  // the main thread neither redraws nor reads events

    int error = 0;  // the pending error number; program thread only

    ToneQueue tones;
    bool audio_open = false;    // program thread only
    uint64_t awaited_tone = 0;  // the tone the current statement waits for

    ErrorBox box;
};

// The current run's state.
Platform& platform();
// Starts a run: a fresh state with front end `fe` becomes the current one.
// The earlier run's state is released; its program thread must have ended.
Platform& new_platform(Frontend* fe);

// Records an error for the check after the statement; ignored while one is pending.
void record_error(int number);

// Main thread: begin the shutdown (stop and event flags).
void begin_shutdown();

// Queues the beep tone without waiting (the beep, and byte 7 in line input).
void queue_beep_tone();

// Runs `body` as the program thread's whole life: catches the end of the
// program and marks it ended.
void program_thread_body(const std::function<void()>& sub_main);

}  // namespace zc
