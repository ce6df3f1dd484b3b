#include "console/sound/tone_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "console/sound/tone.h"

namespace {

using zc::TICKS_PER_SECOND;
using zc::ToneQueue;
using Samples = std::vector<int16_t>;

Samples mix(ToneQueue& q, int frames) {
    Samples out(static_cast<size_t>(frames), int16_t{-999});
    q.mix(out.data(), frames);
    return out;
}

// Mixes in pieces of `chunk` until `count` samples have come out.
Samples mix_all(ToneQueue& q, size_t count, int chunk) {
    Samples got;
    while (got.size() < count) {
        const Samples part = mix(q, chunk);
        got.insert(got.end(), part.begin(), part.end());
    }
    got.resize(count);
    return got;
}

struct ToneSpec {
    double frequency;
    double ticks;
};

uint64_t push(ToneQueue& q, ToneSpec t) { return q.push(t.frequency, t.ticks / TICKS_PER_SECOND); }

// The tones made whole, one after another.
Samples whole(const std::vector<ToneSpec>& tones, int rate) {
    Samples all;
    for (const ToneSpec& t : tones) {
        const Samples s = zc::synthesize_tone(t.frequency, t.ticks, rate);
        all.insert(all.end(), s.begin(), s.end());
    }
    return all;
}

// At 4000 Hz a 1000 Hz tone has periods of exactly four samples, so lengths
// below are easy to count: one period a millisecond.
constexpr int EASY_RATE = 4000;
uint64_t push_periods(ToneQueue& q, int periods) { return q.push(1000, periods / 1000.0); }
const Samples ONE_PERIOD = {0, 32767, 0, -32767};

TEST(ToneQueue, IdsStartAtOneAndGrow) {
    ToneQueue q;
    EXPECT_EQ(q.push(440, 1), 1u);
    EXPECT_EQ(q.push(0, 1), 2u);
    EXPECT_EQ(q.push(440, 0), 3u);
}

// Tones are made as they go out, a device buffer at a time; whatever the
// rate and the buffer size, what comes out equals the tones made whole,
// sample for sample, back to back, then silence.
TEST(ToneQueue, StreamedTonesEqualTheWholeTones) {
    const std::vector<ToneSpec> tones = {
        {440, 2}, {0, 1},         {1000, 0}, {37, 0.4}, {3000, 1},  {0, 0},
        {90, 1},  {783.99, 3.64}, {0, 0.5},  {9999, 5}, {1001, 37}, {32767, 1},
    };
    for (int rate : {22050, 44100, 48000}) {
        for (int chunk : {1, 7, 256, 1000, 4096}) {
            SCOPED_TRACE("rate " + std::to_string(rate) + ", chunk " + std::to_string(chunk));
            ToneQueue q;
            q.set_rate(rate);
            for (const ToneSpec& t : tones) push(q, t);
            Samples expected = whole(tones, rate);
            expected.resize(expected.size() + 300, 0);
            EXPECT_EQ(mix_all(q, expected.size(), chunk), expected);
            EXPECT_TRUE(q.empty());
        }
    }
}

// A tone of ten seconds at 48000 Hz, a device buffer at a time: the long
// phase stays exactly that of the whole tone.
TEST(ToneQueue, LongToneStreamsLikeTheWholeTone) {
    ToneQueue q;
    q.set_rate(48000);
    push(q, {783.99, 182});
    const Samples expected = zc::synthesize_tone(783.99, 182, 48000);
    ASSERT_EQ(expected.size(), 479945u);  // 7839 whole periods of 61.2 samples
    EXPECT_EQ(mix_all(q, expected.size(), 512), expected);
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(mix(q, 600), Samples(600, 0));
}

// The device's rate is known only once it has opened, after the lead-in is
// queued: tones still waiting then take their length at that rate.
TEST(ToneQueue, WaitingTonesTakeTheRateTheDeviceOpensWith) {
    ToneQueue q;
    EXPECT_EQ(q.rate(), zc::SAMPLE_RATE);
    const auto lead_in = q.push(0, 0.37);
    q.set_rate(48000);
    EXPECT_EQ(q.rate(), 48000);
    const auto tone = push(q, {440, 1});
    const Samples first = mix(q, 17760);  // 0.37 s at 48000 Hz
    EXPECT_EQ(first, Samples(17760, 0));
    EXPECT_TRUE(q.started(lead_in));
    EXPECT_FALSE(q.started(tone));
    const Samples expected = zc::synthesize_tone(440, 1, 48000);
    EXPECT_EQ(mix(q, static_cast<int>(expected.size())), expected);
    EXPECT_TRUE(q.started(tone));
    EXPECT_TRUE(q.empty());
}

TEST(ToneQueue, EmptyQueueMixesSilence) {
    ToneQueue q;
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(mix(q, 32), Samples(32, 0));

    Samples untouched(4, 77);
    q.mix(untouched.data(), 0);
    EXPECT_EQ(untouched, Samples(4, 77));
}

// A tone starts with its first sample, not when the tone before it has
// merely been queued or partly played.
TEST(ToneQueue, StartedExactlyAtTheFirstSample) {
    ToneQueue q;
    q.set_rate(EASY_RATE);
    const auto a = push_periods(q, 3);  // 12 samples
    const auto b = push_periods(q, 2);
    EXPECT_FALSE(q.started(a));
    EXPECT_FALSE(q.started(b));

    mix(q, 1);
    EXPECT_TRUE(q.started(a));
    EXPECT_FALSE(q.started(b));

    mix(q, 11);  // a's last sample
    EXPECT_FALSE(q.started(b));
    EXPECT_FALSE(q.empty());

    EXPECT_EQ(mix(q, 1), Samples{0});
    EXPECT_TRUE(q.started(b));
    EXPECT_FALSE(q.empty());
    EXPECT_EQ(mix(q, 7), (Samples{32767, 0, -32767, 0, 32767, 0, -32767}));
    EXPECT_TRUE(q.empty());
    EXPECT_FALSE(q.started(b + 1));  // not pushed yet
}

// A tone of no samples (0 ticks, or too short for one period) starts when
// its turn comes and takes no time.
TEST(ToneQueue, EmptyToneStartsWhenItsTurnComes) {
    ToneQueue q;
    q.set_rate(EASY_RATE);
    const auto alone = q.push(1000, 0);
    EXPECT_TRUE(q.started(alone));  // nothing before it
    EXPECT_TRUE(q.empty());

    const auto a = push_periods(q, 1);
    const auto none = q.push(1000, 0);
    const auto short_one = q.push(37, 0.02);  // a period of 37 Hz is 27 ms
    const auto b = push_periods(q, 1);
    EXPECT_FALSE(q.started(none));
    mix(q, 3);
    EXPECT_FALSE(q.started(none));
    mix(q, 1);  // a ends: the empty tones' turn
    EXPECT_TRUE(q.started(a));
    EXPECT_TRUE(q.started(none));
    EXPECT_TRUE(q.started(short_one));
    EXPECT_FALSE(q.started(b));
    // b follows a directly.
    EXPECT_EQ(mix(q, 5), (Samples{0, 32767, 0, -32767, 0}));
}

TEST(ToneQueue, EmptyToneAtTheEndOfTheQueueStartsWithinOneMix) {
    ToneQueue q;
    q.set_rate(EASY_RATE);
    push_periods(q, 1);
    const auto last = q.push(0, 0);
    EXPECT_EQ(mix(q, 6), (Samples{0, 32767, 0, -32767, 0, 0}));
    EXPECT_TRUE(q.started(last));
    EXPECT_TRUE(q.empty());
}

// A rest is silence of its whole duration, not cut to periods.
TEST(ToneQueue, RestFillsItsDuration) {
    ToneQueue q;
    q.set_rate(EASY_RATE);
    q.push(0, 0.00125);  // 5 samples
    const auto after = push_periods(q, 1);
    EXPECT_EQ(mix(q, 5), Samples(5, 0));
    EXPECT_FALSE(q.started(after));
    EXPECT_EQ(mix(q, 4), ONE_PERIOD);
    EXPECT_TRUE(q.started(after));
}

TEST(ToneQueue, ClearDropsEverythingAndReleasesWaiters) {
    ToneQueue q;
    q.set_rate(EASY_RATE);
    const auto a = push_periods(q, 3);
    const auto b = push_periods(q, 3);
    mix(q, 5);
    q.clear();
    EXPECT_TRUE(q.empty());
    EXPECT_TRUE(q.started(a));
    EXPECT_TRUE(q.started(b));
    EXPECT_EQ(mix(q, 8), Samples(8, 0));

    const auto c = push_periods(q, 1);
    EXPECT_GT(c, b);
    EXPECT_FALSE(q.started(c));
    EXPECT_EQ(mix(q, 5), (Samples{0, 32767, 0, -32767, 0}));
    EXPECT_TRUE(q.started(c));
}

// The program thread pushes a tone and waits for it to start, as a tone
// statement does, while the audio thread mixes; every tone comes out whole
// and in order. Silence between tones depends on the timing, so both sides
// are compared without their zero samples.
TEST(ToneQueue, ThreadedPushAndMix) {
    ToneQueue q;
    constexpr int TONES = 200;
    std::atomic<bool> done{false};
    Samples heard;

    std::thread audio([&] {
        Samples buffer(64);
        while (!done.load() || !q.empty()) {
            q.mix(buffer.data(), 64);
            for (int16_t s : buffer)
                if (s != 0) heard.push_back(s);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });

    Samples sent;
    for (int t = 0; t < TONES; ++t) {
        const ToneSpec tone{400.0 + 37 * t, 0.05 + (t % 7) * 0.02};
        for (int16_t s : zc::synthesize_tone(tone.frequency, tone.ticks))
            if (s != 0) sent.push_back(s);
        const auto id = push(q, tone);
        if (t % 3 == 0) q.push(0, 0);
        if (t % 2 == 0) {
            while (!q.started(id)) std::this_thread::yield();
        }
    }
    done.store(true);
    audio.join();
    EXPECT_EQ(heard, sent);
}

}  // namespace
