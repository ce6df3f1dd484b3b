#include "console/sdl/sdl_key_state.h"

#include <bitset>

#include "console/sdl/sdl_keys.h"

// Last: Xlib's macros (KeyPress, None ...) would clash with names above.
#include <SDL_syswm.h>

namespace zc {
namespace {

// The keys whose last event, as SDL made it, was a press.
std::bitset<SDLK_LAST> down_by_events;

int SDLCALL key_filter(const SDL_Event* ev) {
    follow_key_event(*ev);
    return 1;
}

}  // namespace

void keep_key_presses() { SDL_SetEventFilter(key_filter); }

void follow_key_event(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (ev.key.keysym.sym > SDLK_UNKNOWN && ev.key.keysym.sym < SDLK_LAST)
            down_by_events.set(ev.key.keysym.sym, ev.type == SDL_KEYDOWN);
        break;
    case SDL_ACTIVEEVENT:
        if ((ev.active.state & SDL_APPINPUTFOCUS) && !ev.active.gain) down_by_events.reset();
        break;
    default: return;
    }
    release_stale_keys();
}

void release_stale_keys() {
    // The array SDL_GetKeyState returns is SDL's own key state.
    Uint8* state = SDL_GetKeyState(nullptr);
    for (int sym = SDLK_FIRST + 1; sym < SDLK_LAST; ++sym)
        if (state[sym] == SDL_PRESSED && !down_by_events.test(sym) && !is_modifier(sym)) state[sym] = SDL_RELEASED;
}

KeyboardHold::KeyboardHold() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11) return;
    const auto& x11 = info.info.x11;
    if (!x11.display || !x11.wmwindow) return;
    x11.lock_func();
    // Grabbed with the keyboard frozen: the server queues its events until
    // the grab ends, then delivers them as usual, in order.
    const int status = XGrabKeyboard(x11.display, x11.wmwindow, True, GrabModeAsync, GrabModeSync, CurrentTime);
    x11.unlock_func();
    if (status != GrabSuccess) return;
    display_ = x11.display;
    lock_ = x11.lock_func;
    unlock_ = x11.unlock_func;
    // The grab's reply came after every event sent before it: SDL takes them now.
    SDL_PumpEvents();
}

KeyboardHold::~KeyboardHold() {
    if (!display_) return;
    lock_();
    XUngrabKeyboard(display_, CurrentTime);
    XFlush(display_);
    unlock_();
}

}  // namespace zc
