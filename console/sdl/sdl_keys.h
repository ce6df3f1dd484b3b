// SDL's key events in the platform's words, and the key state SDL keeps
// beside them.
#pragma once

#include <SDL.h>

#include <bitset>

#include "console/input/keys.h"

namespace zc {

// The press an SDL key event stands for (not telling whether it repeats).
KeyPress key_press(const SDL_keysym& keysym);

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

private:
    std::bitset<SDLK_LAST> held_;
};

// SDL drops the press of a key that its key state shows as down. It copies
// that state from X when the window changes size or gains the focus, and X
// can still show a key there that has just been released, whose release
// SDL has already taken: the key stays down in SDL's eyes and its next
// press is lost. SDL's own key events are the truth instead: a key that is
// down in SDL's state but whose last event was a release (or that never
// went down) is marked up again. Modifier keys are left to SDL, whose
// modifier state follows them.
//
// Installs the event filter that follows SDL's key events as SDL makes them.
void keep_key_presses();
// What the filter does with one event: note it, then mend the state.
void follow_key_event(const SDL_Event& ev);
// Main thread, before SDL reads the next events: mend the state.
void release_stale_keys();

}  // namespace zc
