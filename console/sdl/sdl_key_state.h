// Keeps every key press across a window size change. SDL_SetVideoMode
// throws away the X events waiting when it resizes the window, and then
// copies its key state from X, which can still show a key as down whose
// release SDL has thrown away or already taken; SDL drops the next press of
// a key it holds as down. So the X server holds the keyboard's events back
// while SDL changes the window, and SDL's key state is mended by SDL's own
// key events.
#pragma once

#include <SDL.h>

struct _XDisplay;

namespace zc {

// Installs the event filter that follows SDL's key events as SDL makes them.
void keep_key_presses();

// What the filter does with one event: note it, then mend the state.
void follow_key_event(const SDL_Event& ev);

// A key that is down in SDL's state but whose last event was a release (or
// that never went down in the window) is marked up again. Modifier keys are
// left to SDL, whose modifier state follows them. Main thread, before SDL
// reads the next events.
void release_stale_keys();

// Main thread, around SDL_SetVideoMode: while it lives the X server holds
// the keyboard's events back (a frozen keyboard grab); SDL first takes the
// events that came before. Does nothing before the window exists or when
// the keyboard cannot be held.
class KeyboardHold {
public:
    KeyboardHold();
    ~KeyboardHold();
    KeyboardHold(const KeyboardHold&) = delete;
    KeyboardHold& operator=(const KeyboardHold&) = delete;

private:
    _XDisplay* display_ = nullptr;  // set while the keyboard is held
    void (*lock_)() = nullptr;
    void (*unlock_)() = nullptr;
};

}  // namespace zc
