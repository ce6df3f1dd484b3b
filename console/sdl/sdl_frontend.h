// The real front end: the program on an SDL thread, SDL's clock, tones
// through SDL_mixer, commands through /bin/sh.
#pragma once

#include <SDL.h>

#include <functional>

#include "console/frame/frontend.h"

namespace zc {

class SdlFrontend : public Frontend {
public:
    uint32_t ticks() override;
    std::tm local_time() override;

    void sleep(uint32_t ms, Wait why) override;
    void yield() override;

    void start_program(std::function<void()> body) override;
    void join_program() override;

    bool open_audio(ToneQueue& queue) override;
    void run_command(const std::string& command) override;
    [[noreturn]] void exit_now(int code) override;

private:
    static int thread_main(void* self);

    std::function<void()> body_;
    SDL_Thread* thread_ = nullptr;
};

}  // namespace zc
