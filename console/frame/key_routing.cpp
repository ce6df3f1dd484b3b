// What a key press does to the running program: the break keys, the error
// box, the pause, or its key value into the queue.
#include "console/frame/key_routing.h"

#include "console/frame/box_overlay.h"
#include "console/frame/platform.h"

namespace zc {
namespace {

bool is_break(const KeyPress& press) {
    const bool ctrl = (press.mods & MOD_CTRL) != 0;
    return press.key == Key::Break || (ctrl && (press.key == Key::Pause || press.key == Key::ScrollLock));
}

}  // namespace

KeyAction handle_key_press(const KeyPress& press) {
    Platform& p = platform();
    if (is_break(press)) {
        begin_shutdown();
        return KeyAction::Break;
    }
    if (p.box.is_open()) {
        auto answer = box_key(p.box.buttons(), press);
        if (!answer) return KeyAction::Ignored;
        p.box.answer(*answer);
        return KeyAction::Answered;
    }
    p.keys.count_press();
    if (p.paused) {
        if (press.repeat) return KeyAction::Ignored;
        // The press that ends a pause is consumed.
        p.paused = false;
        return KeyAction::Resumed;
    }
    if (press.key == Key::Pause) {
        if (press.repeat) return KeyAction::Ignored;
        p.paused = true;
        p.event = true;
        return KeyAction::Paused;
    }
    auto value = key_value(press);
    if (!value) return KeyAction::NoValue;
    return p.keys.push(*value) ? KeyAction::Queued : KeyAction::Lost;
}

}  // namespace zc
