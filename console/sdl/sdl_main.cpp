// The main thread of a program: opens the window, starts the program
// thread, then redraws, takes events and performs the shutdown.
#include <SDL.h>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/os/std_files.h"
#include "console/sdl/sdl_audio.h"
#include "console/sdl/sdl_frontend.h"
#include "console/sdl/sdl_key_state.h"
#include "console/sdl/sdl_main_loop.h"
#include "console/sdl/sdl_video.h"
#include "console/sdl/sdl_window.h"

namespace zc {

int run_program(std::function<void()> sub_main, int, char**) {
    redirect_std_files();
    if (const std::string failure = open_video(); !failure.empty()) {
        report_failure(failure.c_str());
        SDL_Quit();
        remove_empty_std_files();
        return EXIT_NO_WINDOW;
    }
    SDL_WM_SetCaption("Untitled", "Untitled");
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    watch_display();
    keep_key_presses();

    // Never destroyed: the program thread may still use it while the process exits.
    auto* frontend = new SdlFrontend;
    new_platform(frontend);
    frontend->start_program([sub_main = std::move(sub_main)] { program_thread_body(sub_main); });
    if (!frontend->program_started()) {
        report_failure("cannot start the program thread");
        close_video();
        remove_empty_std_files();
        return EXIT_NO_THREAD;
    }

    Window window;
    MainLoop loop(window, frontend->main_wake());
    for (;;) {
        const MainLoop::State state = loop.step();
        if (state == MainLoop::State::OutOfMemory) frontend->exit_now(EXIT_OUT_OF_MEMORY);
        if (state == MainLoop::State::Ended) break;
        loop.sleep();
    }
    frontend->join_program();
    close_sdl_audio();
    close_video();
    remove_empty_std_files();
    return EXIT_OK;
}

}  // namespace zc
