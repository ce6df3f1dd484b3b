// Turns the screen model into 32-bit pixels for a window.
#pragma once

#include <cstdint>

#include "console/screen/screen.h"

namespace zc {

// Draws `screen` into `out`, screen.width() x screen.height() pixels of
// 0x00RRGGBB with `pitch` pixels per row. `blink_on` is the phase of blinking
// characters (foreground 16..31) and of the text cursor: when false, both are
// hidden. A pure function of its arguments.
void render(const Screen& screen, uint32_t* out, int pitch, bool blink_on);

// Whether the blink phase changes what render() draws: a text screen that
// shows its cursor or any blinking character.
bool shows_blink(const Screen& screen);

}  // namespace zc
