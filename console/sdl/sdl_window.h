// The window: the emulated screen and the error box drawn into an SDL
// video surface, resized to the screen at each redraw.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "console/frame/box_overlay.h"

namespace zc {

// Blinking characters and the text cursor change phase this often.
inline constexpr Uint32 BLINK_MS = 267;

class Window {
public:
    // Main thread: brings the window up to date with the screen and the box;
    // `force` redraws even when nothing changed (an expose). The screen is
    // rendered under its lock; the window is resized, the box drawn and the
    // image shown after the lock is let go, so the program thread's prints
    // never wait for the display. Throws std::bad_alloc when the image or
    // the window's surface cannot be had.
    void redraw(bool force);

    // Milliseconds until what the window shows changes by itself (the next
    // blink of the cursor or of blinking characters), or -1 when it never does.
    int until_blink(Uint32 now) const;

    // Lays out a box opened since the last look, for the window as it is
    // now: a click answers it even before it is first drawn.
    void follow_box();
    const BoxLayout& box_layout();

    // Out of memory on the main thread: the "Critical Error" box drawn
    // straight onto the window, needing no image of the screen. False when
    // there is no window to draw on.
    bool show_out_of_memory_box();
    // While that box is shown: acts on one event; true once it is answered
    // (Enter, Space, Esc or a click on OK).
    bool out_of_memory_box_answered(const SDL_Event& ev);

private:
    void present(int w, int h);
    void draw_on_surface(const BoxLayout& box, const char* caption);

    SDL_Surface* surface_ = nullptr;
    std::vector<uint32_t> frame_;
    uint64_t version_ = 0;
    bool blinks_ = false;  // the last image depends on the blink phase
    bool blink_on_ = false;
    bool box_shown_ = false;
    uint64_t box_generation_shown_ = 0;
    BoxLayout layout_{};
    uint64_t layout_generation_ = 0;  // the box `layout_` is for
    int layout_w_ = 0, layout_h_ = 0;
    BoxLayout out_of_memory_{};
};

}  // namespace zc
