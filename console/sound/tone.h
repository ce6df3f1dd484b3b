// Tone synthesis: one tone as 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

namespace zc {

inline constexpr double TICKS_PER_SECOND = 18.2;  // the PC clock tick
inline constexpr int SAMPLE_RATE = 22050;

// True when the frequency (0, or 37..32767 Hz) and the duration (0..65535
// ticks) make a tone; anything else is error 5.
bool valid_tone(double frequency, double ticks);

// The mono samples of a valid tone: a triangle wave at full volume that
// starts and ends at a period boundary, cut to the last whole period that fits
// in the duration. Frequency 0 is silence of the full duration; duration 0
// gives no samples.
std::vector<int16_t> synthesize_tone(double frequency, double ticks, int sample_rate = SAMPLE_RATE);

}  // namespace zc
