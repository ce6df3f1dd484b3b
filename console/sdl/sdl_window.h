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
    // Brings the window up to date with the screen and the box; `force`
    // redraws even when nothing changed (an expose).
    void redraw(bool force);

    const BoxLayout& box_layout() const { return layout_; }

private:
    void present(int w, int h);

    SDL_Surface* surface_ = nullptr;
    std::vector<uint32_t> frame_;
    uint64_t version_ = 0;
    bool blink_on_ = false;
    bool box_shown_ = false;
    BoxLayout layout_{};
};

}  // namespace zc
