// Tones played by a program on a sound device that opened at another rate
// than the one asked for: the lead-in, the tones and the waits for them to
// start are all at the device's rate.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "console/frame/timing.h"
#include "console/sound/tone.h"
#include "console/testing/headless.h"

using namespace zc;

namespace {

using Samples = std::vector<int16_t>;

// Sets `played` once the three tones have started.
void three_tones(bool& played) {
    sub_sound(440, 2);
    after_statement();
    sub_sound(0, 1);
    after_statement();
    sub_sound(3000, 1);
    after_statement();
    played = true;
    for (;;) {
        func_inkey();
        after_statement();
    }
}

Samples silence(uint64_t samples) { return Samples(samples, 0); }

Samples joined(std::initializer_list<Samples> parts) {
    Samples all;
    for (const Samples& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(SoundDeviceRate, ProgramPlaysAtTheRateTheDeviceOpenedWith) {
    for (int rate : {22050, 44100, 48000}) {
        SCOPED_TRACE("device at " + std::to_string(rate) + " Hz");
        bool played = false;
        zc::Headless h;
        h.set_audio_rate(rate);
        h.start([&] { three_tones(played); });
        h.advance(1000);
        ASSERT_TRUE(played);
        ASSERT_TRUE(h.audio_opened());

        const Samples expected =
            joined({silence(zc::tone_length(0, zc::LEAD_IN_SECONDS, rate)), zc::synthesize_tone(440, 2, rate),
                    zc::synthesize_tone(0, 1, rate), zc::synthesize_tone(3000, 1, rate)});
        const Samples& heard = h.audio();
        ASSERT_GE(heard.size(), expected.size() + 100);
        EXPECT_EQ(Samples(heard.begin(), heard.begin() + static_cast<long>(expected.size())), expected);
        EXPECT_EQ(Samples(heard.begin() + static_cast<long>(expected.size()), heard.end()),
                  silence(heard.size() - expected.size()));

        // Each statement waited for its tone: the first after the 0.37 s
        // lead-in, the next ones as the one before ended.
        const std::vector<zc::ToneRecord> tones = h.tones();
        ASSERT_EQ(tones.size(), 3u);
        const uint32_t opened = h.audio_opened_ms();
        for (const auto& t : tones) ASSERT_TRUE(t.started_ms);
        EXPECT_NEAR(*tones[0].started_ms - opened, 370.0, 1.0);
        const auto ms = [rate](double frequency, double ticks) {
            return 1000.0 * static_cast<double>(zc::synthesize_tone(frequency, ticks, rate).size()) / rate;
        };
        EXPECT_NEAR(*tones[1].started_ms - *tones[0].started_ms, ms(440, 2), 1.0);
        EXPECT_NEAR(*tones[2].started_ms - *tones[1].started_ms, ms(0, 1), 1.0);
    }
}

}  // namespace
