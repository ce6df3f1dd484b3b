// What a key press does to the running program: the break keys, the pause,
// or its key value into the queue.
#include "console/frame/key_routing.h"

#include "console/frame/platform.h"

namespace zc {

KeyAction handle_key_press(const KeyPress& press) {
    Platform& p = platform();
    p.keys.count_press();
    const bool ctrl = (press.mods & MOD_CTRL) != 0;
    if (press.key == Key::Break || (ctrl && (press.key == Key::Pause || press.key == Key::ScrollLock))) {
        begin_shutdown();
        return KeyAction::Break;
    }
    if (p.paused) {
        // The press that ends a pause is consumed.
        p.paused = false;
        return KeyAction::Resumed;
    }
    if (press.key == Key::Pause) {
        p.paused = true;
        p.event = true;
        return KeyAction::Paused;
    }
    auto value = key_value(press);
    if (!value) return KeyAction::NoValue;
    return p.keys.push(*value) ? KeyAction::Queued : KeyAction::Lost;
}

}  // namespace zc
