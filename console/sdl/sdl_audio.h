// The sound device: SDL_mixer fed from a tone queue.
#pragma once

#include "console/sound/tone_queue.h"

namespace zc {

// Opens the audio device, asking for SAMPLE_RATE Hz, signed 16-bit, stereo
// and a small buffer, and feeds it from `queue` through SDL_mixer's music
// hook at the rate, in the format and on the channels it actually opened
// with. False when it cannot be opened.
bool open_sdl_audio(ToneQueue& queue);
void close_sdl_audio();

}  // namespace zc
