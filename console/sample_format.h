// The sound device's own sample format: the tones are made as 16-bit mono
// samples and written out in whatever format and channel count the device
// opened with.
#pragma once

#include <cstdint>

namespace zc {

// An SDL audio format code (AUDIO_U8, AUDIO_S16LSB, ...) and a channel count.
struct SampleFormat {
    uint16_t format;
    int channels;
};

// Bytes in one frame (one sample for every channel); 0 for a format that
// cannot be written.
int frame_bytes(SampleFormat device);

// Writes `frames` mono samples as device frames, the same sample in every
// channel; `out` holds frames * frame_bytes(device) bytes.
void write_frames(const int16_t* mono, int frames, SampleFormat device, uint8_t* out);

}  // namespace zc
