#include "console/sdl/sdl_events.h"

#include "console/frame/box_overlay.h"
#include "console/frame/key_routing.h"
#include "console/frame/platform.h"
#include "console/sdl/sdl_keys.h"

namespace zc {

void handle_event(const SDL_Event& ev, Window& window) {
    Platform& p = platform();
    switch (ev.type) {
        case SDL_QUIT:
            begin_shutdown();
            break;
        case SDL_KEYDOWN:
            handle_key_press(key_press(ev.key.keysym));
            break;
        case SDL_VIDEOEXPOSE:
            window.redraw(true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (p.box.is_open() && ev.button.button == SDL_BUTTON_LEFT)
                if (auto a = box_click(window.box_layout(), ev.button.x, ev.button.y)) p.box.answer(*a);
            break;
        default:
            break;
    }
}

}  // namespace zc
