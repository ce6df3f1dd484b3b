#include "console/sdl/sdl_frontend.h"

#include <cstdlib>
#include <thread>

#include "console/os/command_runner.h"
#include "console/os/std_files.h"
#include "console/sdl/sdl_audio.h"

namespace zc {

uint32_t SdlFrontend::ticks() { return SDL_GetTicks(); }

std::tm SdlFrontend::local_time() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

void SdlFrontend::sleep(uint32_t ms, Wait) { SDL_Delay(ms); }
void SdlFrontend::yield() { std::this_thread::yield(); }

void SdlFrontend::start_program(std::function<void()> body) {
    body_ = std::move(body);
    thread_ = SDL_CreateThread(&SdlFrontend::thread_main, this);
}

void SdlFrontend::join_program() {
    if (thread_) SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
}

bool SdlFrontend::open_audio(ToneQueue& queue) { return open_sdl_audio(queue); }

void SdlFrontend::run_command(const std::string& command) { run_shell_command(command); }

void SdlFrontend::exit_now(int code) {
    remove_empty_std_files();
    std::_Exit(code);
}

int SdlFrontend::thread_main(void* self) {
    static_cast<SdlFrontend*>(self)->body_();
    return 0;
}

}  // namespace zc
