#include "console/sdl/sdl_frontend.h"

#include <cstdlib>
#include <thread>

#include "console/os/command_runner.h"
#include "console/os/std_files.h"
#include "console/sdl/sdl_audio.h"

namespace zc {
namespace {

// A program that prints without pause wakes the main thread at most this
// often, as often as the window used to look; the rest of a burst of
// changes goes over when the program next sleeps or yields.
constexpr uint32_t WAKE_INTERVAL_MS = 5;

ThreadStarter g_starter = SDL_CreateThread;

}  // namespace

void set_thread_starter(ThreadStarter starter) { g_starter = starter; }

uint32_t SdlFrontend::ticks() { return SDL_GetTicks(); }

std::tm SdlFrontend::local_time() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

void SdlFrontend::sleep(uint32_t ms, Wait) {
    flush_wake();
    SDL_Delay(ms);
}

void SdlFrontend::yield() {
    flush_wake();
    std::this_thread::yield();
}

void SdlFrontend::start_program(std::function<void()> body) {
    body_ = std::move(body);
    thread_ = g_starter(&SdlFrontend::thread_main, this);
}

void SdlFrontend::join_program() {
    if (thread_) SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
}

bool SdlFrontend::open_audio(ToneQueue& queue) { return open_sdl_audio(queue); }

void SdlFrontend::run_command(const std::string& command) {
    flush_wake();
    run_shell_command(command);
}

void SdlFrontend::wake_main() {
    change_held_ = true;
    if (SDL_GetTicks() - last_wake_ >= WAKE_INTERVAL_MS) flush_wake();
}

void SdlFrontend::flush_wake() {
    if (!change_held_) return;
    change_held_ = false;
    last_wake_ = SDL_GetTicks();
    wake_.signal();
}

void SdlFrontend::exit_now(int code) {
    remove_empty_std_files();
    std::_Exit(code);
}

int SdlFrontend::thread_main(void* self) {
    auto* fe = static_cast<SdlFrontend*>(self);
    fe->body_();
    fe->flush_wake();
    return 0;
}

}  // namespace zc
