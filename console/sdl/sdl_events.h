// Window events: the close button, keys, clicks on the box, exposes.
#pragma once

#include <SDL.h>

#include "console/sdl/sdl_keys.h"
#include "console/sdl/sdl_window.h"

namespace zc {

// Main thread: acts on one event; `held` tells a held key's repeats from
// new presses.
void handle_event(const SDL_Event& ev, Window& window, HeldKeys& held);

}  // namespace zc
