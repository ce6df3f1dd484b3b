// Keyboard polling, the timed wait and the end-of-program prompt.
#include "console/console.h"
#include "console/frame/platform.h"
#include "console/frame/timing.h"

using namespace zc;

Text func_inkey() {
    Platform& p = platform();
    // Yields once per call, then takes at most one key; an empty queue gives the empty text.
    p.frontend->yield();
    auto key = p.keys.pop();
    return key ? *key : Text();
}

void sub_sleep(int seconds) {
    Platform& p = platform();
    if (p.error != 0 || seconds <= 0) return;
    Frontend& fe = *p.frontend;
    // Unsigned differences stay right when the millisecond clock wraps.
    const uint32_t start = fe.ticks();
    const uint32_t length = static_cast<uint32_t>(seconds) * 1000u;
    const uint64_t presses = p.keys.presses();
    // Ends when the time is up, when a press is counted after entry, or by ending the program
    // thread once the shutdown has begun.
    while (fe.ticks() - start < length) {
        if (p.stopping) end();
        if (p.keys.presses() != presses) return;  // the key stays queued
        fe.sleep(WAIT_STEP_MS, Wait::Timed);
    }
}

void sub_end() {
    Platform& p = platform();
    {
        std::lock_guard lock(p.screen_mutex);
        Screen& s = p.screen;
        const int bottom = s.rows();
        s.locate(bottom, 1);
        // The bottom row is blanked across all columns first, so nothing left there shows after
        // the shorter prompt.
        s.print(std::string(static_cast<size_t>(s.cols()), ' '), false, false);
        s.locate(bottom, 1);
        s.print("Press any key to continue", false, false);
    }
    p.frontend->wake_main();
    // Keys queued before the prompt are dropped, so only a press made after it continues.
    p.keys.clear();
    while (!p.keys.pop()) {
        if (p.stopping) end();
        p.frontend->sleep(STEP_MS, Wait::Key);
    }
    // quit raises the close request, then ends the program thread.
    quit();
}
