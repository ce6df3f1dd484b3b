/*
 * Acts on one SDL event on the main thread, using HeldKeys to mark a key down as a repeat when it
 * was already held, and answering an open box on a left click.
 */
#include "console/sdl/sdl_events.h"

#include "console/frame/key_routing.h"
#include "console/frame/platform.h"

namespace zc {

void handle_event(const SDL_Event& ev, Window& window, HeldKeys& held) {
    Platform& p = platform();
    switch (ev.type) {
    case SDL_QUIT: begin_shutdown(); break;
    case SDL_KEYDOWN: {
        KeyPress press = key_press(ev.key.keysym);
        press.repeat = held.down(ev.key.keysym.sym);
        handle_key_press(press);
        break;
    }
    case SDL_KEYUP: held.up(ev.key.keysym.sym); break;
    case SDL_ACTIVEEVENT:
        // When focus is lost the releases go elsewhere, so every held key is forgotten; otherwise
        // the next press of such a key would count as a repeat.
        if ((ev.active.state & SDL_APPINPUTFOCUS) && !ev.active.gain) held.clear();
        break;
    case SDL_VIDEOEXPOSE: window.redraw(true); break;
    case SDL_MOUSEBUTTONDOWN:
        if (p.box.is_open() && ev.button.button == SDL_BUTTON_LEFT)
            if (auto a = box_click(window.box_layout(), ev.button.x, ev.button.y)) p.box.answer(*a);
        break;
    default: break;
    }
}

}  // namespace zc
