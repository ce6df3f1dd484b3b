#include "console/sdl/sdl_video.h"

#include <unistd.h>

#include <cstdlib>

#include "console/frame/platform.h"
#include "console/os/std_files.h"

// Last: Xlib's macros (None, Status ...) would clash with names above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace zc {
namespace {

// Set by watch_display(); main thread only.
Display* g_display = nullptr;
bool g_events_watched = false;

// Xlib's own handler prints and calls exit(), which runs static destructors
// and other libraries' exit handlers on this thread while the program
// thread is still printing, polling keys or playing tones. Ending with
// _exit() leaves the process as it is until it is gone; the redirect files
// are tidied by hand first, as no exit handler runs.
int on_display_lost(Display*) {
    report_failure("lost the connection to the X display; the window is gone");
    remove_empty_std_files();
    _exit(EXIT_NO_WINDOW);
}

}  // namespace

std::string open_video() {
    // No timer subsystem: ticks and delays work without it, and its thread
    // would wake every millisecond. Video is initialised below, by name.
    if (SDL_Init(0) != 0) return std::string("cannot start SDL: ") + SDL_GetError();
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) {
        if (SDL_VideoInit(chosen, 0) == 0) return {};
        return std::string("cannot open a window with the video driver \"") + chosen + "\": " + SDL_GetError();
    }
    if (SDL_VideoInit("x11", 0) == 0) return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "cannot open a window: no X display (DISPLAY is not set)";
    return std::string("cannot open a window on the X display \"") + display + "\"";
}

void close_video() {
    g_display = nullptr;
    // Initialised by name, video is not among the subsystems SDL_Quit knows.
    SDL_VideoQuit();
    SDL_Quit();
}

void watch_display() {
    char name[32] = "";
    SDL_VideoDriverName(name, sizeof name);
    g_events_watched = std::string(name) == "dummy";
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11) return;
    g_display = info.info.x11.display;
    g_events_watched = true;
    // Replaces SDL's handler, which only tidies SDL before Xlib's exit().
    XSetIOErrorHandler(on_display_lost);
}

int display_fd() { return g_display ? ConnectionNumber(g_display) : -1; }

bool events_wake_main() { return g_events_watched; }

bool display_pending() { return g_display && XPending(g_display) > 0; }

}  // namespace zc
