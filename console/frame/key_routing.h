// Main thread: routes one key press to the program.
#pragma once

#include "console/input/keys.h"

namespace zc {

enum class KeyAction { Queued, Lost, NoValue, Paused, Resumed, Break };

// Main thread: applies one press to the platform. Ctrl with Break, Pause or
// Scroll Lock begins the shutdown; Pause holds the program until the next
// press, which it consumes; any other press queues its key value.
KeyAction handle_key_press(const KeyPress& press);

}  // namespace zc
