#include "console/sdl/sdl_main_loop.h"

#include <algorithm>
#include <new>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/os/std_files.h"
#include "console/sdl/sdl_events.h"
#include "console/sdl/sdl_key_state.h"
#include "console/sdl/sdl_video.h"

namespace zc {

MainLoop::State MainLoop::step() {
    Platform& p = platform();
    // Before looking: a change made from here on wakes the next sleep.
    wake_.take();
    if (p.program_ended) return State::Ended;
    if (p.close_program.load() != 0 && !p.stopping) begin_shutdown();
    try {
        if (p.command_running) {
            // One last update, then neither redraw nor read events until the command ends.
            if (!frozen_) window_.redraw(true);
            frozen_ = true;
            return State::Running;
        }
        frozen_ = false;
        window_.follow_box();
        events();
        window_.redraw(false);
    } catch (const std::bad_alloc&) {
        hold_out_of_memory_box();
        return State::OutOfMemory;
    }
    return State::Running;
}

void MainLoop::events() {
    // A window size change since the last events may have left SDL's key
    // state stale: mend it before SDL reads the next press.
    release_stale_keys();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle_event(ev, window_, held_);
}

void MainLoop::sleep() {
    if (platform().program_ended) return;
    int timeout = IDLE_CHECK_MS;
    if (frozen_) {
        // Only the command's end matters; X events wait in the connection.
        wake_.wait(-1, timeout);
        return;
    }
    const int blink = window_.until_blink(SDL_GetTicks());
    if (blink >= 0) timeout = std::min(timeout, blink + 1);
    // SDL makes a held key's repeats as it reads events.
    if (held_.repeating()) timeout = std::min<int>(timeout, SDL_DEFAULT_REPEAT_INTERVAL);
    if (!events_wake_main()) timeout = std::min(timeout, UNWATCHED_EVENTS_MS);
    // Events Xlib already read (while the window was shown) leave nothing
    // on the connection to wake us.
    if (display_pending()) return;
    // Events SDL took while the window changed size wait in its own queue.
    SDL_Event waiting;
    if (SDL_PeepEvents(&waiting, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) return;
    wake_.wait(display_fd(), timeout);
}

void MainLoop::hold_out_of_memory_box() {
    if (!window_.show_out_of_memory_box()) {
        report_failure("out of memory");
        return;
    }
    // The box holds this thread as it would the program thread; the close
    // button does not pass it by.
    SDL_Event ev;
    for (;;) {
        wake_.take();  // the program thread's news waits for the answer
        while (SDL_PollEvent(&ev))
            if (window_.out_of_memory_box_answered(ev)) return;
        if (display_pending()) continue;
        wake_.wait(display_fd(), events_wake_main() ? IDLE_CHECK_MS : UNWATCHED_EVENTS_MS);
    }
}

}  // namespace zc
