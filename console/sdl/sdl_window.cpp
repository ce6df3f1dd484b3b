#include "console/sdl/sdl_window.h"

#include <cstring>
#include <mutex>

#include "console/frame/platform.h"
#include "console/sdl/sdl_key_state.h"
#include "console/screen/renderer.h"

namespace zc {

void Window::redraw(bool force) {
    Platform& p = platform();
    const Uint32 now = SDL_GetTicks();
    const bool blink_on = (now / BLINK_MS) % 2 == 0;
    const bool box_open = p.box.is_open();
    std::lock_guard lock(p.screen_mutex);
    const Screen& s = p.screen;
    const bool blink_matters = s.is_text();
    if (!force && surface_ && s.version() == version_ && box_open == box_shown_ &&
        (!blink_matters || blink_on == blink_on_))
        return;
    if (!surface_ || surface_->w != s.width() || surface_->h != s.height()) {
        KeyboardHold hold;  // no key may come while SDL changes the window
        surface_ = SDL_SetVideoMode(s.width(), s.height(), 32, SDL_SWSURFACE);
        if (!surface_) return;
    }
    frame_.resize(static_cast<size_t>(s.width()) * static_cast<size_t>(s.height()));
    render(s, frame_.data(), s.width(), blink_on);
    if (box_open) {
        layout_ = layout_box(p.box.caption(), p.box.message(), p.box.buttons(), s.width(), s.height());
        draw_box(layout_, p.box.caption(), frame_.data(), s.width(), s.width(), s.height());
    }
    present(s.width(), s.height());
    version_ = s.version();
    blink_on_ = blink_on;
    box_shown_ = box_open;
}

void Window::present(int w, int h) {
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const SDL_PixelFormat* f = surface_->format;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
        const uint32_t* src = frame_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        if (f->Rmask == 0xFF0000 && f->Gmask == 0x00FF00 && f->Bmask == 0x0000FF) {
            std::memcpy(row, src, static_cast<size_t>(w) * 4);
        } else {
            for (int x = 0; x < w; ++x)
                row[x] = SDL_MapRGB(f, (src[x] >> 16) & 255, (src[x] >> 8) & 255, src[x] & 255);
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    SDL_Flip(surface_);
}

}  // namespace zc
