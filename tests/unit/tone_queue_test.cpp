#include "console/sound/tone_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using zc::ToneQueue;
using Samples = std::vector<int16_t>;

// Distinct, non-zero samples so any loss, repeat or reordering shows.
Samples ramp(int16_t first, int count)
{
    Samples s;
    for (int i = 0; i < count; ++i) s.push_back(static_cast<int16_t>(first + i));
    return s;
}

// Mixes `frames` frames; checks both channels agree and returns the left one.
Samples mix_mono(ToneQueue& q, int frames)
{
    std::vector<int16_t> stereo(2 * static_cast<size_t>(frames), int16_t{-999});
    q.mix(stereo.data(), frames);
    Samples mono;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
        mono.push_back(stereo[2 * i]);
    }
    return mono;
}

TEST(ToneQueue, IdsStartAtOneAndGrow)
{
    ToneQueue q;
    EXPECT_EQ(q.push(ramp(1, 3)), 1u);
    EXPECT_EQ(q.push(ramp(1, 3)), 2u);
    EXPECT_EQ(q.push({}), 3u);
}

// Tones come out in order, back to back, whatever the device's chunk size,
// and the device gets silence once they are used up.
TEST(ToneQueue, PlaysInOrderWithoutGapsThenSilence)
{
    for (int chunk : {1, 7, 64, 256, 1000}) {
        ToneQueue q;
        const Samples a = ramp(100, 50), b = ramp(1000, 13), c = ramp(-3000, 91);
        q.push(a);
        q.push(b);
        q.push(c);
        Samples expected = a;
        expected.insert(expected.end(), b.begin(), b.end());
        expected.insert(expected.end(), c.begin(), c.end());
        expected.resize(expected.size() + 300, 0);

        Samples got;
        while (got.size() < expected.size()) {
            const Samples part = mix_mono(q, chunk);
            got.insert(got.end(), part.begin(), part.end());
        }
        got.resize(expected.size());
        EXPECT_EQ(got, expected) << "chunk " << chunk;
        EXPECT_TRUE(q.empty());
    }
}

TEST(ToneQueue, EmptyQueueMixesSilenceInBothChannels)
{
    ToneQueue q;
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(mix_mono(q, 32), Samples(32, 0));

    std::vector<int16_t> untouched(4, 77);
    q.mix(untouched.data(), 0);
    EXPECT_EQ(untouched, std::vector<int16_t>(4, 77));
}

// A tone starts with its first sample, not when the tone before it has
// merely been queued or partly played.
TEST(ToneQueue, StartedExactlyAtTheFirstSample)
{
    ToneQueue q;
    const auto a = q.push(ramp(1, 10));
    const auto b = q.push(ramp(50, 5));
    EXPECT_FALSE(q.started(a));
    EXPECT_FALSE(q.started(b));

    mix_mono(q, 1);
    EXPECT_TRUE(q.started(a));
    EXPECT_FALSE(q.started(b));

    mix_mono(q, 9);  // a's last sample
    EXPECT_FALSE(q.started(b));
    EXPECT_FALSE(q.empty());

    EXPECT_EQ(mix_mono(q, 1), Samples{50});
    EXPECT_TRUE(q.started(b));
    EXPECT_FALSE(q.empty());
    mix_mono(q, 4);
    EXPECT_TRUE(q.empty());
    EXPECT_FALSE(q.started(b + 1));  // not pushed yet
}

TEST(ToneQueue, EmptyToneStartsWhenItsTurnComes)
{
    ToneQueue q;
    const auto alone = q.push({});
    EXPECT_TRUE(q.started(alone));  // nothing before it
    EXPECT_TRUE(q.empty());

    const auto a = q.push(ramp(1, 4));
    const auto rest = q.push({});
    const auto b = q.push(ramp(9, 2));
    EXPECT_FALSE(q.started(rest));
    mix_mono(q, 3);
    EXPECT_FALSE(q.started(rest));
    mix_mono(q, 1);  // a ends: the empty tone's turn
    EXPECT_TRUE(q.started(a));
    EXPECT_TRUE(q.started(rest));
    EXPECT_FALSE(q.started(b));
    // It takes no time: b follows a directly.
    EXPECT_EQ(mix_mono(q, 3), (Samples{9, 10, 0}));
}

TEST(ToneQueue, EmptyToneAtTheEndOfTheQueueStartsWithinOneMix)
{
    ToneQueue q;
    q.push(ramp(1, 3));
    const auto last = q.push({});
    EXPECT_EQ(mix_mono(q, 5), (Samples{1, 2, 3, 0, 0}));
    EXPECT_TRUE(q.started(last));
    EXPECT_TRUE(q.empty());
}

TEST(ToneQueue, ClearDropsEverythingAndReleasesWaiters)
{
    ToneQueue q;
    const auto a = q.push(ramp(1, 10));
    const auto b = q.push(ramp(1, 10));
    mix_mono(q, 4);
    q.clear();
    EXPECT_TRUE(q.empty());
    EXPECT_TRUE(q.started(a));
    EXPECT_TRUE(q.started(b));
    EXPECT_EQ(mix_mono(q, 8), Samples(8, 0));

    const auto c = q.push(ramp(5, 2));
    EXPECT_GT(c, b);
    EXPECT_FALSE(q.started(c));
    EXPECT_EQ(mix_mono(q, 3), (Samples{5, 6, 0}));
    EXPECT_TRUE(q.started(c));
}

// The program thread pushes a tone and waits for it to start, as a tone
// statement does, while the audio thread mixes; every sample arrives once
// and in order.
TEST(ToneQueue, ThreadedPushAndMix)
{
    ToneQueue q;
    constexpr int TONES = 200;
    std::atomic<bool> done{false};
    Samples heard;

    std::thread audio([&] {
        std::vector<int16_t> buffer(2 * 64);
        while (!done.load() || !q.empty()) {
            q.mix(buffer.data(), 64);
            for (size_t i = 0; i < buffer.size(); i += 2) {
                if (buffer[i] != buffer[i + 1]) ADD_FAILURE() << "channels differ";
                if (buffer[i] != 0) heard.push_back(buffer[i]);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });

    Samples sent;
    for (int t = 0; t < TONES; ++t) {
        const Samples s = ramp(static_cast<int16_t>(1 + t * 100), 1 + (t * 37) % 90);
        sent.insert(sent.end(), s.begin(), s.end());
        const auto id = q.push(s);
        if (t % 3 == 0) q.push({});
        if (t % 2 == 0) {
            while (!q.started(id)) std::this_thread::yield();
        }
    }
    done.store(true);
    audio.join();
    EXPECT_EQ(heard, sent);
}

}  // namespace
