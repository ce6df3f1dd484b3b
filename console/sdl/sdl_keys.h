// SDL's key events in the platform's words.
#pragma once

#include <SDL.h>

#include "console/input/keys.h"

namespace zc {

// The press an SDL key event stands for.
KeyPress key_press(const SDL_keysym& keysym);

}  // namespace zc
