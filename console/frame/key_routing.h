// Main thread: what a key press does to the running program.
#pragma once

#include "console/input/keys.h"

namespace zc {

enum class KeyAction { Queued, Lost, NoValue, Paused, Resumed, Break, Answered, Ignored };

// Main thread: applies one press to the platform, the same for every front
// end. Ctrl with Break, Pause or Scroll Lock begins the shutdown, also while
// the error box is open (the box still holds the program until answered).
// Otherwise an open box takes the press: Yes, No or OK, or nothing. Pause
// holds the program until the next press, which it consumes; a held key's
// repeats neither begin nor end the pause. Any other press queues its key
// value.
KeyAction handle_key_press(const KeyPress& press);

}  // namespace zc
