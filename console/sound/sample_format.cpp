/*
 * Turns 16-bit mono samples into the byte layout a sound device opened with. encode writes one
 * sample: signed encodings keep the two's-complement bits, unsigned ones flip the top bit so
 * silence sits mid-range, and 8-bit encodings keep the high byte. frame_bytes and write_frames
 * both go through encode, so the frame size always matches what write_frames emits.
 */
#include "console/sound/sample_format.h"

namespace zc {

namespace {

// One sample in the device's format, as its bytes in order.
int encode(int16_t sample, SampleEncoding encoding, uint8_t* bytes) {
    const auto s = static_cast<uint16_t>(sample);
    // Example: sample 0 gives u=0x8000, so U8 writes 0x80; sample -32768 gives s=0x8000 and
    // u=0x0000.
    const auto u = static_cast<uint16_t>(s ^ 0x8000);  // unsigned: silence in the middle
    switch (encoding) {
    case SampleEncoding::U8: bytes[0] = static_cast<uint8_t>(u >> 8); return 1;
    case SampleEncoding::S8: bytes[0] = static_cast<uint8_t>(s >> 8); return 1;
    case SampleEncoding::S16LE:
        bytes[0] = static_cast<uint8_t>(s);
        bytes[1] = static_cast<uint8_t>(s >> 8);
        return 2;
    case SampleEncoding::S16BE:
        bytes[0] = static_cast<uint8_t>(s >> 8);
        bytes[1] = static_cast<uint8_t>(s);
        return 2;
    case SampleEncoding::U16LE:
        bytes[0] = static_cast<uint8_t>(u);
        bytes[1] = static_cast<uint8_t>(u >> 8);
        return 2;
    case SampleEncoding::U16BE:
        bytes[0] = static_cast<uint8_t>(u >> 8);
        bytes[1] = static_cast<uint8_t>(u);
        return 2;
    }
    // Reached only for a value outside the listed encodings; such a sample takes no bytes.
    return 0;
}

}  // namespace

int frame_bytes(SampleFormat device) {
    uint8_t scratch[2];
    // Encodes a dummy sample just to learn its width: S16LE with 2 channels gives 2*2=4 bytes.
    return device.channels > 0 ? encode(0, device.encoding, scratch) * device.channels : 0;
}

void write_frames(const int16_t* mono, int frames, SampleFormat device, uint8_t* out) {
    for (int i = 0; i < frames; ++i) {
        uint8_t bytes[2];
        const int size = encode(mono[i], device.encoding, bytes);
        // The same encoded bytes are repeated for every channel, so stereo plays the mono tone on
        // both sides.
        for (int c = 0; c < device.channels; ++c)
            for (int b = 0; b < size; ++b) *out++ = bytes[b];
    }
}

}  // namespace zc
