#include "console/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "console/sound/tone.h"

namespace zc {

namespace {

// 256 frames at 22050 Hz is 11.6 ms a buffer: a key's tone goes out within
// one or two buffers of being queued, well inside a 55 ms tick.
constexpr int BUFFER_FRAMES = 256;
constexpr int CHANNELS = 2;

bool g_open = false;

void feed(void* udata, Uint8* stream, int len)
{
    auto* queue = static_cast<ToneQueue*>(udata);
    queue->mix(reinterpret_cast<int16_t*>(stream), len / static_cast<int>(CHANNELS * sizeof(int16_t)));
}

}  // namespace

bool open_sdl_audio(ToneQueue& queue)
{
    if (g_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The tones are made for exactly this format; a device that insists on
    // another one would play them at the wrong pitch or as noise.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || rate != SAMPLE_RATE || format != AUDIO_S16SYS ||
        channels != CHANNELS) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_HookMusic(feed, &queue);
    g_open = true;
    return true;
}

void close_sdl_audio()
{
    if (!g_open) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

}  // namespace zc
