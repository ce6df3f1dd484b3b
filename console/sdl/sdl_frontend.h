// The real front end: the program on an SDL thread, SDL's clock, tones
// through SDL_mixer, commands through /bin/sh.
#pragma once

#include <SDL.h>

#include <functional>

#include "console/frame/frontend.h"
#include "console/sdl/sdl_wake.h"

namespace zc {

// How the program thread is made: SDL_CreateThread, unless a test stands in
// a failing one.
using ThreadStarter = SDL_Thread* (*)(int (*fn)(void*), void* data);
void set_thread_starter(ThreadStarter starter);

class SdlFrontend : public Frontend {
public:
    uint32_t ticks() override;
    std::tm local_time() override;

    void sleep(uint32_t ms, Wait why) override;
    void yield() override;

    void start_program(std::function<void()> body) override;
    void join_program() override;
    // Whether start_program got its thread.
    bool program_started() const { return thread_ != nullptr; }

    bool open_audio(ToneQueue& queue) override;
    void run_command(const std::string& command) override;
    void wake_main() override;
    [[noreturn]] void exit_now(int code) override;

    // What the main thread sleeps on.
    MainWake& main_wake() { return wake_; }

private:
    static int thread_main(void* self);
    // Passes a change on to the main thread, if one is held back.
    void flush_wake();

    std::function<void()> body_;
    SDL_Thread* thread_ = nullptr;
    MainWake wake_;
    // Program thread only: a change not yet passed on, and when the last was.
    bool change_held_ = false;
    uint32_t last_wake_ = 0;
};

}  // namespace zc
