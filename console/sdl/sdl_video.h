// SDL's video: opened only on a driver that shows a real window, and the X
// display connection behind it, which the main thread sleeps on.
#pragma once

#include <string>

namespace zc {

// Initialises SDL and its video on the driver the user chose with
// SDL_VIDEODRIVER, or else on X11. SDL left to itself would fall back to a
// text-art driver that draws the screen as escape codes into stdout.txt.
// The driver is named through SDL's API, not the environment, which started
// commands inherit. Returns an empty string, or a line saying what failed.
std::string open_video();
void close_video();

// After the window is open: on losing the X display the process reports it
// and ends at once (see sdl_video.cpp).
void watch_display();

// The X display connection's descriptor, or -1 (a driver other than X11).
int display_fd();
// Whether a sleep on display_fd() hears of every window event: true on
// X11, and on the dummy driver, which has none. Any other driver's events
// come from where the main thread cannot watch, so it must look often.
bool events_wake_main();
// Whether X events wait in Xlib's queue, already read from the connection,
// so that the descriptor shows nothing. Also sends what Xlib holds back.
bool display_pending();

}  // namespace zc
