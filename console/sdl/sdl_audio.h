// The sound device: SDL_mixer fed from a tone queue.
#pragma once

#include "console/sound/tone_queue.h"

namespace zc {

// Opens the audio device (22050 Hz, AUDIO_S16SYS, stereo, a small buffer) and
// feeds it from `queue` through SDL_mixer's music hook. False when it cannot open.
bool open_sdl_audio(ToneQueue& queue);
void close_sdl_audio();

}  // namespace zc
