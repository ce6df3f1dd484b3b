/*
 * Keeps an SDL video surface in step with the shared emulated screen and any open message box.
 * redraw renders the screen into frame_ under the screen lock, and only when its version, the box
 * or a relevant blink phase changed. After the lock is let go it resizes the surface, overlays the
 * box with the layout follow_box keeps current, and present copies or maps the pixels onto the
 * surface. The out-of-memory path frees frame_ and draws its own box straight onto the surface.
 * Box layouts are recomputed only when the box generation or the window size changes, so clicks
 * are hit-tested against what is drawn.
 */
#include "console/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

#include "console/frame/platform.h"
#include "console/screen/renderer.h"
#include "console/sdl/sdl_key_state.h"
#include "console/sdl/sdl_keys.h"

namespace zc {
namespace {

// The window is as large as the screen it shows (once it is open).
void window_size(SDL_Surface* surface, int& w, int& h) {
    // Once a surface exists its size wins, so a layout fits the window as shown even when the
    // screen has been resized but not yet redrawn.
    if (surface) {
        w = surface->w;
        h = surface->h;
        return;
    }
    // With no surface yet, the screen's size is read under its lock, because the program thread
    // may change it.
    Platform& p = platform();
    std::lock_guard lock(p.screen_mutex);
    w = p.screen.width();
    h = p.screen.height();
}

}  // namespace

void Window::redraw(bool force) {
    Platform& p = platform();
    const Uint32 now = SDL_GetTicks();
    const bool blink_on = (now / BLINK_MS) % 2 == 0;
    const bool box_open = p.box.is_open();
    const uint64_t box_generation = p.box.generation();
    int w, h;
    {
        std::lock_guard lock(p.screen_mutex);
        const Screen& s = p.screen;
        // A closed box compares equal to a closed box whatever its old generation; the generation
        // matters only while one is open.
        const bool box_same = box_open == box_shown_ && (!box_open || box_generation == box_generation_shown_);
        // Skips the work when nothing visible changed. The blink phase counts only if the last
        // image had blinking content. With BLINK_MS 267, now=300 gives 300/267=1, odd, so off;
        // now=540 gives 2, so on, and a blinking screen redraws.
        if (!force && surface_ && s.version() == version_ && box_same && (!blinks_ || blink_on == blink_on_)) return;
        w = s.width();
        h = s.height();
        frame_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        render(s, frame_.data(), w, blink_on);
        version_ = s.version();
        // Taken from the screen just rendered, so the next comparison and until_blink see whether
        // this image blinks.
        blinks_ = shows_blink(s);
    }
    // Set outside the lock: these fields belong to the main thread alone.
    blink_on_ = blink_on;
    box_shown_ = box_open;
    box_generation_shown_ = box_generation;
    if (!surface_ || surface_->w != w || surface_->h != h) {
        KeyboardHold hold;  // no key may come while SDL changes the window
        surface_ = SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE);
        if (!surface_) {
            version_ = 0;  // not shown: draw again
            throw std::bad_alloc();
        }
    }
    if (box_open) {
        // Runs after any resize above, so the layout is cut for the surface as it now is.
        follow_box();
        // The image is tightly packed, so its pitch in pixels equals its width w.
        draw_box(layout_, p.box.caption(), frame_.data(), w, w, h);
    }
    present(w, h);
}

int Window::until_blink(Uint32 now) const {
    if (!blinks_) return -1;
    // The time left in the current phase: now=1000 gives 1000%267=199, so 68 ms.
    return static_cast<int>(BLINK_MS - now % BLINK_MS);
}

void Window::follow_box() {
    Platform& p = platform();
    if (!p.box.is_open()) return;
    const uint64_t generation = p.box.generation();
    int w, h;
    window_size(surface_, w, h);
    // An unchanged box in an unchanged window keeps its layout, so repeated clicks and redraws do
    // not lay it out again.
    if (generation == layout_generation_ && w == layout_w_ && h == layout_h_) return;
    layout_ = layout_box(p.box.caption(), p.box.message(), p.box.buttons(), w, h);
    layout_generation_ = generation;
    layout_w_ = w;
    layout_h_ = h;
}

const BoxLayout& Window::box_layout() {
    follow_box();
    return layout_;
}

void Window::present(int w, int h) {
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const SDL_PixelFormat* f = surface_->format;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the surface pitch in bytes, which may be larger than w*4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
        const uint32_t* src = frame_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        // When the surface already stores 0x00RRGGBB, whole rows are copied; otherwise each pixel
        // is mapped through SDL_MapRGB.
        if (f->Rmask == 0xFF0000 && f->Gmask == 0x00FF00 && f->Bmask == 0x0000FF) {
            std::memcpy(row, src, static_cast<size_t>(w) * 4);
        } else {
            for (int x = 0; x < w; ++x) row[x] = SDL_MapRGB(f, (src[x] >> 16) & 255, (src[x] >> 8) & 255, src[x] & 255);
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    SDL_Flip(surface_);
}

bool Window::show_out_of_memory_box() {
    // Give back the image; the box needs none.
    std::vector<uint32_t>().swap(frame_);
    if (!surface_) {
        int w, h;
        window_size(nullptr, w, h);
        // With no window open yet, one is opened at the screen's size, so the box has somewhere to
        // appear.
        surface_ = SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE);
        if (!surface_) return false;
    }
    // Laid out for the surface's actual size, which is also what clicks are tested against.
    out_of_memory_ = layout_box(OUT_OF_MEMORY_CAPTION, std::string(error_message(ERR_OUT_OF_MEMORY)), BoxButtons::Ok,
                                surface_->w, surface_->h);
    draw_on_surface(out_of_memory_, OUT_OF_MEMORY_CAPTION);
    return true;
}

bool Window::out_of_memory_box_answered(const SDL_Event& ev) {
    switch (ev.type) {
    // A key answers only if box_key accepts it for an OK-only box.
    case SDL_KEYDOWN: return box_key(BoxButtons::Ok, key_press(ev.key.keysym)).has_value();
    case SDL_MOUSEBUTTONDOWN:
        return ev.button.button == SDL_BUTTON_LEFT && box_click(out_of_memory_, ev.button.x, ev.button.y);
    // The box lives only on the surface, so an expose must paint it again.
    case SDL_VIDEOEXPOSE: draw_on_surface(out_of_memory_, OUT_OF_MEMORY_CAPTION); return false;
    default: return false;
    }
}

void Window::draw_on_surface(const BoxLayout& box, const char* caption) {
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    // The surface is 32 bits a pixel (asked for so); the box is drawn as
    // 0x00RRGGBB and, on a surface of another layout, mapped in place.
    auto* pixels = static_cast<uint32_t*>(surface_->pixels);
    // The pitch is turned from bytes into pixels because each pixel is 4 bytes.
    const int pitch = surface_->pitch / 4, w = surface_->w, h = surface_->h;
    draw_box(box, caption, pixels, pitch, w, h);
    const SDL_PixelFormat* f = surface_->format;
    if (f->Rmask != 0xFF0000 || f->Gmask != 0x00FF00 || f->Bmask != 0x0000FF) {
        // Only the box and one pixel around it, clamped to the surface, are converted; pixels
        // outside it keep the surface's own format.
        for (int y = std::max(0, box.y - 1); y < std::min(h, box.y + box.h + 1); ++y)
            for (int x = std::max(0, box.x - 1); x < std::min(w, box.x + box.w + 1); ++x) {
                uint32_t& px = pixels[y * pitch + x];
                px = SDL_MapRGB(f, (px >> 16) & 255, (px >> 8) & 255, px & 255);
            }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    SDL_Flip(surface_);
}

}  // namespace zc
