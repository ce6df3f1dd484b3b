// SDL's key events in the platform's words, and the keys held down.
#pragma once

#include <SDL.h>

#include <bitset>

#include "console/input/keys.h"

namespace zc {

// The press an SDL key event stands for (not telling whether it repeats).
KeyPress key_press(const SDL_keysym& keysym);

// SDL's modifier and lock keys (Shift, Ctrl, Alt, Caps Lock ...): SDL keeps
// their state itself and does not repeat them.
inline bool is_modifier(int sym) { return sym >= SDLK_NUMLOCK && sym <= SDLK_COMPOSE; }

// The keys that went down and not yet up, as the main thread reads the
// events: SDL's key repeat sends more downs of a held key, which are no
// new press for the pause.
class HeldKeys {
public:
    // A key went down; true when it was held already (a repeat).
    bool down(SDLKey sym);
    void up(SDLKey sym);
    // The window lost the keyboard: the releases go elsewhere.
    void clear() { held_.reset(); }
    // Whether a key other than a modifier is held, which SDL repeats as it
    // reads events.
    bool repeating() const;

private:
    std::bitset<SDLK_LAST> held_;
};

}  // namespace zc
