#include "console/sound/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using zc::SAMPLE_RATE;
using zc::synthesize_tone;
using zc::valid_tone;

struct ToneCase {
    double frequency;
    double ticks;
    bool valid;
};

TEST(ValidTone, RangesOfFrequencyAndDuration) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ToneCase cases[] = {
        {0, 1, true},      {36, 1, false},      {36.99, 1, false},   {37, 1, true},        {32767, 1, true},
        {32768, 1, false}, {32767.5, 1, false}, {-1, 1, false},      {0.5, 1, false},      {783.99, 3.64, true},
        {1000, -1, false}, {1000, 0, true},     {1000, 65535, true}, {1000, 65536, false}, {1000, -0.01, false},
        {nan, 1, false},   {1000, nan, false},  {inf, 1, false},     {1000, inf, false},
    };
    for (const ToneCase& c : cases) {
        EXPECT_EQ(valid_tone(c.frequency, c.ticks), c.valid) << c.frequency << " Hz, " << c.ticks << " ticks";
    }
}

double duration_ms(const std::vector<int16_t>& samples) {
    return 1000.0 * static_cast<double>(samples.size()) / SAMPLE_RATE;
}

// A tone ends with the last whole period that fits in its duration, so the
// low tones of one tick come out visibly short; at the rates devices often
// open with the same periods last the same time.
TEST(SynthesizeTone, CutToTheLastWholePeriod) {
    struct Row {
        double frequency;
        double ticks;
        size_t samples[3];  // round(whole periods * rate / frequency) at 22050, 44100, 48000
    };
    const Row rows[] = {
        {90, 1, {980, 1960, 2133}},          // 4 periods of 4.95: 44.4 ms
        {3000, 1, {1205, 2411, 2624}},       // 164 periods of 164.8: 54.7 ms
        {75, 1, {1176, 2352, 2560}},         // 4 periods of 4.12: 53.3 ms
        {37, 1, {1192, 2384, 2595}},         // 2 periods of 2.03
        {1000, 1, {1191, 2381, 2592}},       // 54 periods of 54.9
        {783.99, 3.64, {4388, 8775, 9551}},  // the beep: 156 periods in 0.2 s
        {1001, 37, {44827, 89654, 97582}},   // exactly 2035 periods: none lost to rounding
    };
    const int rates[] = {22050, 44100, 48000};
    for (const Row& r : rows) {
        for (int i = 0; i < 3; ++i) {
            const auto s = synthesize_tone(r.frequency, r.ticks, rates[i]);
            EXPECT_EQ(s.size(), r.samples[i]) << r.frequency << " Hz at " << rates[i];
            EXPECT_LE(1000.0 * s.size() / rates[i], 1000.0 * r.ticks / zc::TICKS_PER_SECOND + 0.03)
                << r.frequency << " Hz at " << rates[i];
        }
    }
    EXPECT_NEAR(duration_ms(synthesize_tone(90, 1)), 44.4, 0.1);
    EXPECT_NEAR(duration_ms(synthesize_tone(3000, 1)), 54.9, 0.3);
}

TEST(SynthesizeTone, TooShortForOnePeriodIsEmpty) {
    EXPECT_TRUE(synthesize_tone(37, 0.4).empty());  // 22 ms holds no 27 ms period
    EXPECT_FALSE(synthesize_tone(37, 0.5).empty());
}

TEST(SynthesizeTone, DurationZeroGivesNoSamples) {
    EXPECT_TRUE(synthesize_tone(1000, 0).empty());
    EXPECT_TRUE(synthesize_tone(0, 0).empty());
}

TEST(SynthesizeTone, RestIsSilenceOfTheFullDuration) {
    const auto one = synthesize_tone(0, 1);
    EXPECT_EQ(one.size(), 1212u);  // 22050 / 18.2 = 1211.5
    EXPECT_TRUE(std::all_of(one.begin(), one.end(), [](int16_t s) { return s == 0; }));
    EXPECT_EQ(synthesize_tone(0, 18.2).size(), 22050u);
}

TEST(SynthesizeTone, InvalidToneGivesNoSamples) {
    EXPECT_TRUE(synthesize_tone(std::numeric_limits<double>::quiet_NaN(), 1).empty());
    EXPECT_TRUE(synthesize_tone(1000, -5).empty());
    EXPECT_TRUE(synthesize_tone(20, 1).empty());
}

TEST(SynthesizeTone, FullVolumeTriangle) {
    for (double f : {75.0, 440.0, 2000.0, 5000.0}) {
        const auto s = synthesize_tone(f, 2);
        const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
        // Sampling may miss the very tip by up to half a sample's worth of slope.
        const double slope = 4.0 * 32767.0 * f / SAMPLE_RATE;
        EXPECT_GE(*hi, 32767 - slope / 2 - 1) << f << " Hz";
        EXPECT_LE(*lo, -32767 + slope / 2 + 1) << f << " Hz";
    }
    // At 1837.5 Hz a period is exactly 12 samples, so the tips are sampled.
    const auto exact = synthesize_tone(1837.5, 1);
    EXPECT_EQ(*std::max_element(exact.begin(), exact.end()), 32767);
    EXPECT_EQ(*std::min_element(exact.begin(), exact.end()), -32767);
}

TEST(SynthesizeTone, ExactPeriodShape) {
    // 1837.5 Hz: 12 samples a period, thirds of full volume between them.
    const auto s = synthesize_tone(1837.5, 1);
    const int16_t period[12] = {0, 10922, 21845, 32767, 21845, 10922, 0, -10922, -21845, -32767, -21845, -10922};
    ASSERT_EQ(s.size(), 1200u);  // 100 whole periods of 100.96
    for (size_t n = 0; n < s.size(); ++n) ASSERT_EQ(s[n], period[n % 12]) << "sample " << n;
}

TEST(SynthesizeTone, StartsRisingFromZeroAndEndsBeforeAPeriodBoundary) {
    for (double f : {90.0, 440.0, 783.99, 3000.0, 9999.0}) {
        const auto s = synthesize_tone(f, 1);
        ASSERT_GE(s.size(), 3u);
        EXPECT_EQ(s[0], 0) << f << " Hz";
        EXPECT_GT(s[1], 0) << f << " Hz";
        // The last sample lies on the final rising quarter, half a sample to
        // a sample and a half (the count is rounded) before the boundary, so
        // the next tone can start at 0 without a jump.
        const double step = 4.0 * 32767.0 * f / SAMPLE_RATE;
        EXPECT_LT(s.back(), 0) << f << " Hz";
        EXPECT_GE(s.back(), -1.5 * step - 1) << f << " Hz";
    }
}

// Slopes are straight: between the tips every step is the same size, and the
// wave is symmetric, rising and falling at the same rate.
TEST(SynthesizeTone, LinearSymmetricSlopes) {
    const double f = 440.0;
    const auto s = synthesize_tone(f, 4);
    const double step = 4.0 * 32767.0 * f / SAMPLE_RATE;
    int rising = 0;
    int falling = 0;
    for (size_t n = 2; n + 1 < s.size(); ++n) {
        const int d0 = s[n - 1] - s[n - 2];
        const int d1 = s[n] - s[n - 1];
        const int d2 = s[n + 1] - s[n];
        // A step across a tip has a neighbour going the other way: skip it.
        if ((d0 > 0) != (d1 > 0) || (d1 > 0) != (d2 > 0)) continue;
        EXPECT_NEAR(std::abs(d1), step, 1.0) << "sample " << n;
        (d1 > 0 ? rising : falling)++;
    }
    // Half of each period rises and half falls.
    EXPECT_NEAR(static_cast<double>(rising) / falling, 1.0, 0.05);
    long long sum = 0;
    for (int16_t v : s) sum += v;
    EXPECT_NEAR(static_cast<double>(sum) / s.size(), 0.0, 50.0);
}

// Stays on pitch over a long tone whose period is not a whole number of
// samples, at every rate: count rising zero crossings.
TEST(SynthesizeTone, StaysOnPitch) {
    for (int rate : {22050, 44100, 48000}) {
        for (double f : {783.99, 3525.0, 9999.0}) {
            const auto s = synthesize_tone(f, 182, rate);  // ten seconds
            int crossings = 0;
            for (size_t n = 1; n < s.size(); ++n)
                if (s[n - 1] <= 0 && s[n] > 0) ++crossings;
            const double whole = std::floor(10.0 * f + 1e-9);
            EXPECT_NEAR(crossings, whole, 1.0) << f << " Hz at " << rate;
            EXPECT_EQ(s.size(), static_cast<size_t>(std::llround(whole * rate / f))) << f << " Hz at " << rate;
        }
    }
}

// A rest is silence of the whole duration at any rate, the beep's 0.2 s
// included; the 0.37 s lead-in before the first tone likewise.
TEST(ToneLength, RestsFillTheirDurationAtAnyRate) {
    EXPECT_EQ(zc::tone_length(0, 0.37, 48000), 17760u);
    EXPECT_EQ(zc::tone_length(0, 0.37, 44100), 16317u);
    EXPECT_EQ(zc::tone_length(0, 1 / zc::TICKS_PER_SECOND, 48000), 2637u);
    EXPECT_EQ(zc::tone_length(0, 0, 48000), 0u);
    // A one-hour tone is only counted, never made whole.
    EXPECT_EQ(zc::tone_length(0, 65535 / zc::TICKS_PER_SECOND, 48000), 172839560u);
    EXPECT_EQ(zc::tone_length(1000, 65535 / zc::TICKS_PER_SECOND, 48000), 172839552u);
}

}  // namespace
