// What a key press does to the running program: the break keys, the pause,
// or its key value into the queue.
#include "console/frame/key_routing.h"

#include <SDL_keysym.h>

#include "console/frame/platform.h"

namespace zc {

KeyAction handle_key_press(const KeyPress& press) {
    Platform& p = platform();
    p.keys.count_press();
    const bool ctrl = (press.mod & KMOD_CTRL) != 0;
    if (press.sym == SDLK_BREAK || (ctrl && (press.sym == SDLK_PAUSE || press.sym == SDLK_SCROLLOCK))) {
        begin_shutdown();
        return KeyAction::Break;
    }
    if (p.paused) {
        // The press that ends a pause is consumed.
        p.paused = false;
        return KeyAction::Resumed;
    }
    if (press.sym == SDLK_PAUSE) {
        p.paused = true;
        p.event = true;
        return KeyAction::Paused;
    }
    auto value = key_value(press);
    if (!value) return KeyAction::NoValue;
    return p.keys.push(*value) ? KeyAction::Queued : KeyAction::Lost;
}

}  // namespace zc
