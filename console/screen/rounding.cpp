#include "console/screen/rounding.h"

#include <cmath>

namespace zc {

double round_half_even(double v) {
    if (!std::isfinite(v)) return v;
    const double f = std::floor(v);
    const double frac = v - f;  // exact: v and f share their high bits
    if (frac > 0.5) return f + 1;
    if (frac < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace zc
