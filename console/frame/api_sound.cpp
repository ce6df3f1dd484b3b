// Tones and the beep.
#include <algorithm>

#include "console/console.h"
#include "console/frame/platform.h"
#include "console/frame/timing.h"
#include "console/sound/tone.h"

using namespace zc;

namespace {

// Opens the sound device at the first tone or beep; a device that cannot be
// opened ends the process.
void ensure_audio() {
    Platform& p = platform();
    if (p.audio_open) return;
    // Queued first, so that the device's very first buffer is already part
    // of it; it takes its length at the rate the device opens with.
    p.tones.push(0.0, LEAD_IN_SECONDS);
    if (!p.frontend->open_audio(p.tones)) p.frontend->exit_now(EXIT_NO_SOUND);
    p.audio_open = true;
}

uint64_t queue_tone(double frequency, double ticks) {
    Platform& p = platform();
    ensure_audio();
    const uint64_t id = p.tones.push(frequency, ticks / TICKS_PER_SECOND);
    p.frontend->tone_queued(id, frequency, ticks);
    return id;
}

}  // namespace

void sub_sound(double frequency, double ticks) {
    Platform& p = platform();
    if (p.error != 0) return;
    if (!valid_tone(frequency, ticks)) {
        record_error(ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    // The statement ends only once the tone has started: the check after it waits.
    p.awaited_tone = queue_tone(frequency, ticks);
    p.event = true;
}

namespace zc {

void queue_beep_tone() { queue_tone(BEEP_HZ, BEEP_SECONDS * TICKS_PER_SECOND); }

}  // namespace zc

void sub_beep() {
    Platform& p = platform();
    if (p.error != 0) return;
    queue_beep_tone();
    Frontend& fe = *p.frontend;
    const uint32_t start = fe.ticks();
    while (fe.ticks() - start < BEEP_PAUSE_MS) {
        if (p.stopping) end();
        fe.sleep(std::min<uint32_t>(STEP_MS, BEEP_PAUSE_MS - (fe.ticks() - start)), Wait::Timed);
    }
}
