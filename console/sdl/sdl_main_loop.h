// The main thread's work once the window is open: the close request, window
// events, redraws, and sleeping until one of them has something to do.
#pragma once

#include <SDL.h>

#include "console/sdl/sdl_keys.h"
#include "console/sdl/sdl_wake.h"
#include "console/sdl/sdl_window.h"

namespace zc {

class MainLoop {
public:
    enum class State { Running, Ended, OutOfMemory };

    MainLoop(Window& window, MainWake& wake) : window_(window), wake_(wake) {}

    // One pass. Ended once the program thread has ended; OutOfMemory when
    // this thread ran out of memory, after the "Critical Error" box it then
    // shows has been answered.
    State step();

    // Sleeps until there is something to do: a wake-up from the program
    // thread, an X event, the next blink, a held key's next repeat, or at
    // most IDLE_CHECK_MS.
    void sleep();

private:
    void events();
    void hold_out_of_memory_box();

    Window& window_;
    MainWake& wake_;
    bool frozen_ = false;  // a command runs: the window stands still
    HeldKeys held_;        // tells repeats from new presses; SDL repeats a held key
};

// The longest the main thread sleeps with no news: a bound on anything
// that could change without a wake-up (a signal that went to another thread).
inline constexpr int IDLE_CHECK_MS = 500;
// How often it looks for events on a video driver whose events cannot wake it.
inline constexpr int UNWATCHED_EVENTS_MS = 5;

}  // namespace zc
