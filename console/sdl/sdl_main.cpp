// The main thread of a program: opens the window, starts the program
// thread, then redraws, takes events and performs the shutdown.
#include <SDL.h>

#include <cstdio>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/os/std_files.h"
#include "console/sdl/sdl_audio.h"
#include "console/sdl/sdl_events.h"
#include "console/sdl/sdl_frontend.h"
#include "console/sdl/sdl_key_state.h"
#include "console/sdl/sdl_keys.h"
#include "console/sdl/sdl_window.h"

namespace zc {
namespace {

// How often the main thread looks at events, flags and the screen.
constexpr Uint32 PASS_MS = 5;

}  // namespace

int run_program(std::function<void()> sub_main, int, char**) {
    redirect_std_files();
    // No timer subsystem: ticks and delays work without it, and its thread
    // would wake every millisecond, doubling the cost of an idle program.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        remove_empty_std_files();
        return 1;
    }
    SDL_WM_SetCaption("Untitled", "Untitled");
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    keep_key_presses();

    // Never destroyed: the program thread may still use it while the process exits.
    auto* frontend = new SdlFrontend;
    Platform& p = new_platform(frontend);
    frontend->start_program([sub_main = std::move(sub_main)] { program_thread_body(sub_main); });

    Window window;
    HeldKeys held;
    bool frozen = false;
    while (!p.program_ended) {
        if (p.close_program.load() != 0 && !p.stopping) begin_shutdown();
        if (p.command_running) {
            // One last update, then neither redraw nor read events until the command ends.
            if (!frozen) window.redraw(true);
            frozen = true;
            SDL_Delay(PASS_MS);
            continue;
        }
        frozen = false;
        handle_events(window, held);
        window.redraw(false);
        SDL_Delay(PASS_MS);
    }
    frontend->join_program();
    close_sdl_audio();
    SDL_Quit();
    remove_empty_std_files();
    return EXIT_OK;
}

}  // namespace zc
