#include "console/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "console/sound/sample_format.h"
#include "console/sound/tone.h"

namespace zc {

namespace {

// 256 frames at 22050 Hz is 11.6 ms a buffer: a key's tone goes out within
// one or two buffers of being queued, well inside a 55 ms tick.
constexpr int BUFFER_FRAMES = 256;
constexpr int CHANNELS = 2;

struct Feed {
    ToneQueue* queue = nullptr;
    SampleFormat device{};
    int frame_bytes = 0;
};

bool g_open = false;
Feed g_feed;

void feed(void* udata, Uint8* stream, int len) {
    const auto& f = *static_cast<const Feed*>(udata);
    int16_t mono[512];
    const int frames = len / f.frame_bytes;
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, static_cast<int>(std::size(mono)));
        f.queue->mix(mono, n);
        write_frames(mono, n, f.device, stream + static_cast<ptrdiff_t>(done) * f.frame_bytes);
        done += n;
    }
}

// The platform's name for an SDL audio format; none for one it cannot write.
std::optional<SampleEncoding> encoding_of(Uint16 format) {
    switch (format) {
    case AUDIO_U8: return SampleEncoding::U8;
    case AUDIO_S8: return SampleEncoding::S8;
    case AUDIO_S16LSB: return SampleEncoding::S16LE;
    case AUDIO_S16MSB: return SampleEncoding::S16BE;
    case AUDIO_U16LSB: return SampleEncoding::U16LE;
    case AUDIO_U16MSB: return SampleEncoding::U16BE;
    default: return std::nullopt;
    }
}

}  // namespace

bool open_sdl_audio(ToneQueue& queue) {
    if (g_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Many devices open at 44100 or 48000 Hz, some in another format or on
    // one channel: the tones are made for whatever the device gave. Only a
    // device that reports no format at all, or one SDL does not define,
    // counts as one that cannot be opened.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    const bool known = Mix_QuerySpec(&rate, &format, &channels) && rate > 0;
    const auto encoding = encoding_of(format);
    if (!known || !encoding || channels <= 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const SampleFormat device{*encoding, channels};
    g_feed = Feed{&queue, device, frame_bytes(device)};
    queue.set_rate(rate);
    Mix_HookMusic(feed, &g_feed);
    g_open = true;
    return true;
}

void close_sdl_audio() {
    if (!g_open) return;
    Mix_HookMusic(nullptr, nullptr);
    // SDL_mixer cannot set up its module player for unsigned 16-bit devices
    // and then crashes tearing it down; for those, stop the device alone.
    const bool unsigned16 =
        g_feed.device.encoding == SampleEncoding::U16LE || g_feed.device.encoding == SampleEncoding::U16BE;
    if (unsigned16)
        SDL_CloseAudio();
    else
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

}  // namespace zc
