// Rounding to the nearest whole number, ties to even, as the PC's
// arithmetic does: for line ends and for numbers a program rounds.
#pragma once

namespace zc {

// Nearest whole number, ties to even, whatever the current rounding mode.
// Infinities and NaN come back unchanged.
double round_half_even(double v);

}  // namespace zc
