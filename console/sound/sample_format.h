// The sound device's own sample format: the tones are made as 16-bit mono
// samples and written out in whatever format and channel count the device
// opened with.
#pragma once

#include <cstdint>

namespace zc {

// How a device stores one sample: signed or unsigned, 8 or 16 bits, and
// for 16 bits the byte order.
enum class SampleEncoding { U8, S8, S16LE, S16BE, U16LE, U16BE };

struct SampleFormat {
    SampleEncoding encoding;
    int channels;
};

// Bytes in one frame (one sample for every channel); 0 without channels.
int frame_bytes(SampleFormat device);

// Writes `frames` mono samples as device frames, the same sample in every
// channel; `out` holds frames * frame_bytes(device) bytes.
void write_frames(const int16_t* mono, int frames, SampleFormat device, uint8_t* out);

}  // namespace zc
