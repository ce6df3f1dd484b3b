// Tone synthesis: a tone's length and its samples at any sample rate.
#pragma once

#include <cstdint>
#include <vector>

namespace zc {

inline constexpr double TICKS_PER_SECOND = 18.2;  // the PC clock tick
// The rate asked of the sound device; it may open at another one.
inline constexpr int SAMPLE_RATE = 22050;

// True when the frequency (0, or 37..32767 Hz) and the duration (0..65535
// ticks) make a tone; anything else is error 5.
bool valid_tone(double frequency, double ticks);

// The number of samples at `sample_rate` of a tone of `frequency` Hz that
// lasts `seconds`: a rest (frequency 0) fills the whole duration, a sound
// ends with the last whole period of its wave that fits in it.
uint64_t tone_length(double frequency, double seconds, int sample_rate);

// Sample `n` of a sound of `frequency` Hz at `sample_rate`: a triangle wave
// at full volume that starts at 0, rising, at sample 0; 0 for a rest.
int16_t tone_sample(double frequency, int sample_rate, uint64_t n);

// The whole mono tone of a valid frequency and duration in ticks: its
// tone_length samples of tone_sample. Duration 0 gives no samples, and so
// does anything that is not a valid tone.
std::vector<int16_t> synthesize_tone(double frequency, double ticks, int sample_rate = SAMPLE_RATE);

}  // namespace zc
