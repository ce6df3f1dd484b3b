/*
 * Turns 16-bit mono samples into a sound device's byte layout. encode writes one sample as one or
 * two bytes according to signedness and byte order. frame_bytes sizes a frame by encoding a silent
 * sample, and write_frames repeats each encoded sample once per channel.
 */
#include "console/sample_format.h"

#include <SDL_audio.h>

namespace zc {

namespace {

// One sample in the device's format, as its bytes in order.
int encode(int16_t sample, uint16_t format, uint8_t* bytes)
{
    const auto s = static_cast<uint16_t>(sample);
    // Flipping the top bit shifts -32768..32767 onto 0..65535, so 0 becomes 0x8000 and AUDIO_U8
    // writes 0x80.
    const auto u = static_cast<uint16_t>(s ^ 0x8000);  // unsigned: silence in the middle
    switch (format) {
    case AUDIO_U8: bytes[0] = static_cast<uint8_t>(u >> 8); return 1;
    case AUDIO_S8: bytes[0] = static_cast<uint8_t>(s >> 8); return 1;
    case AUDIO_S16LSB: bytes[0] = static_cast<uint8_t>(s); bytes[1] = static_cast<uint8_t>(s >> 8); return 2;
    case AUDIO_S16MSB: bytes[0] = static_cast<uint8_t>(s >> 8); bytes[1] = static_cast<uint8_t>(s); return 2;
    case AUDIO_U16LSB: bytes[0] = static_cast<uint8_t>(u); bytes[1] = static_cast<uint8_t>(u >> 8); return 2;
    case AUDIO_U16MSB: bytes[0] = static_cast<uint8_t>(u >> 8); bytes[1] = static_cast<uint8_t>(u); return 2;
    default: return 0;
    }
}

}  // namespace

int frame_bytes(SampleFormat device)
{
    uint8_t scratch[2];
    // Zero or negative channels give 0; for example, AUDIO_S16LSB with 2 channels gives 2 * 2 = 4.
    return device.channels > 0 ? encode(0, device.format, scratch) * device.channels : 0;
}

void write_frames(const int16_t* mono, int frames, SampleFormat device, uint8_t* out)
{
    for (int i = 0; i < frames; ++i) {
        uint8_t bytes[2];
        const int size = encode(mono[i], device.format, bytes);
        for (int c = 0; c < device.channels; ++c)
            for (int b = 0; b < size; ++b) *out++ = bytes[b];
    }
}

}  // namespace zc
