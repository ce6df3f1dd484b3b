// The platform's fixed times, named once: tests use these too.
#pragma once

#include <cstdint>

namespace zc {

// The program thread's step while it waits in the check after a statement,
// in the error box, at the end-of-program prompt and between line-input
// polls of the keyboard.
inline constexpr uint32_t STEP_MS = 10;
// The step of the timed wait (sub_sleep).
inline constexpr uint32_t WAIT_STEP_MS = 32;

// The beep: its tone, and the pause of the program after queuing it.
inline constexpr double BEEP_HZ = 783.99;
inline constexpr double BEEP_SECONDS = 0.2;
inline constexpr uint32_t BEEP_PAUSE_MS = 250;

// Silence queued when the sound device opens, before the first tone.
inline constexpr double LEAD_IN_SECONDS = 0.37;

}  // namespace zc
