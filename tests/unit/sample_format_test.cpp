// Writing the tone stream in the sound device's own format: every encoding a
// device can open with, on one, two or more channels.
#include "console/sound/sample_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zc::SampleEncoding;
using zc::SampleFormat;
using Bytes = std::vector<uint8_t>;

// Silence, the smallest steps either side of it, the extremes and two
// values whose bytes differ, in this order.
const std::vector<int16_t> SAMPLES = {0, 1, -1, 32767, -32768, 0x1234, -0x1234};

Bytes written(const std::vector<int16_t>& mono, SampleFormat device) {
    Bytes out(mono.size() * static_cast<size_t>(zc::frame_bytes(device)), 0xAA);
    zc::write_frames(mono.data(), static_cast<int>(mono.size()), device, out.data());
    return out;
}

TEST(SampleFormat, EachFormatOnOneChannel) {
    struct Case {
        const char* name;
        SampleEncoding encoding;
        Bytes bytes;
    };
    const Case cases[] = {
        {"S16LE",
         SampleEncoding::S16LE,
         {0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x34, 0x12, 0xCC, 0xED}},
        {"S16BE",
         SampleEncoding::S16BE,
         {0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0x7F, 0xFF, 0x80, 0x00, 0x12, 0x34, 0xED, 0xCC}},
        {"U16LE",
         SampleEncoding::U16LE,
         {0x00, 0x80, 0x01, 0x80, 0xFF, 0x7F, 0xFF, 0xFF, 0x00, 0x00, 0x34, 0x92, 0xCC, 0x6D}},
        {"U16BE",
         SampleEncoding::U16BE,
         {0x80, 0x00, 0x80, 0x01, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x92, 0x34, 0x6D, 0xCC}},
        // Eight bits keep the high byte: silence stays silence (128 unsigned).
        {"U8", SampleEncoding::U8, {0x80, 0x80, 0x7F, 0xFF, 0x00, 0x92, 0x6D}},
        {"S8", SampleEncoding::S8, {0x00, 0x00, 0xFF, 0x7F, 0x80, 0x12, 0xED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zc::frame_bytes({c.encoding, 1}), static_cast<int>(c.bytes.size() / SAMPLES.size()));
        EXPECT_EQ(written(SAMPLES, {c.encoding, 1}), c.bytes);
    }
}

// Every channel carries the same sample, frame after frame.
TEST(SampleFormat, EveryChannelGetsTheSample) {
    for (int channels : {2, 4, 6}) {
        SCOPED_TRACE(std::to_string(channels) + " channels");
        for (SampleEncoding format : {SampleEncoding::U8, SampleEncoding::S16LE, SampleEncoding::S16BE}) {
            const Bytes mono = written(SAMPLES, {format, 1});
            const size_t size = mono.size() / SAMPLES.size();
            EXPECT_EQ(zc::frame_bytes({format, channels}), static_cast<int>(size) * channels);
            Bytes expected;
            for (size_t i = 0; i < SAMPLES.size(); ++i)
                for (int c = 0; c < channels; ++c)
                    expected.insert(expected.end(), mono.begin() + static_cast<long>(i * size),
                                    mono.begin() + static_cast<long>((i + 1) * size));
            EXPECT_EQ(written(SAMPLES, {format, channels}), expected) << "encoding " << static_cast<int>(format);
        }
    }
}

TEST(SampleFormat, NoChannelsCannotBeWritten) { EXPECT_EQ(zc::frame_bytes({SampleEncoding::S16LE, 0}), 0); }

}  // namespace
