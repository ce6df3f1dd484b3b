#include "console/sound/tone.h"

#include <cmath>

namespace zc {

namespace {

constexpr double FULL_VOLUME = 32767.0;

// A triangle of one period: 0 at phase 0, rising to +1 at a quarter, down
// through 0 to -1 at three quarters, back up to 0.
double triangle(double phase) {
    if (phase < 0.25) return 4.0 * phase;
    if (phase < 0.75) return 2.0 - 4.0 * phase;
    return 4.0 * phase - 4.0;
}

}  // namespace

bool valid_tone(double frequency, double ticks) {
    // NaN fails every comparison below, so it is never a valid tone.
    const bool frequency_ok = frequency == 0.0 || (frequency >= 37.0 && frequency <= 32767.0);
    const bool ticks_ok = ticks >= 0.0 && ticks <= 65535.0;
    return frequency_ok && ticks_ok;
}

uint64_t tone_length(double frequency, double seconds, int sample_rate) {
    if (!(seconds > 0.0) || sample_rate <= 0 || !(frequency >= 0.0)) return 0;
    if (frequency == 0.0) return static_cast<uint64_t>(std::llround(seconds * sample_rate));
    // The small allowance keeps a duration that holds an exact number of
    // periods from losing its last one to rounding.
    const double whole_periods = std::floor(seconds * frequency + 1e-9);
    return static_cast<uint64_t>(std::llround(whole_periods * sample_rate / frequency));
}

int16_t tone_sample(double frequency, int sample_rate, uint64_t n) {
    if (frequency == 0.0 || sample_rate <= 0) return 0;
    // Phase from the sample index, not an accumulated step, so a period that
    // is not a whole number of samples stays on pitch without drift, and a
    // tone made piece by piece equals the tone made whole.
    const double cycles = static_cast<double>(n) * (frequency / sample_rate);
    const double phase = cycles - std::floor(cycles);
    return static_cast<int16_t>(std::lround(FULL_VOLUME * triangle(phase)));
}

std::vector<int16_t> synthesize_tone(double frequency, double ticks, int sample_rate) {
    std::vector<int16_t> samples;
    if (!valid_tone(frequency, ticks)) return samples;
    samples.resize(tone_length(frequency, ticks / TICKS_PER_SECOND, sample_rate));
    for (size_t n = 0; n < samples.size(); ++n) samples[n] = tone_sample(frequency, sample_rate, n);
    return samples;
}

}  // namespace zc
