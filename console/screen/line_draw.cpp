#include "console/screen/line_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "console/screen/rounding.h"

namespace zc {

namespace {

// A signed 192-bit integer (two's complement, low limb first): wide enough
// for the rounded ends of any float line, their differences and the
// rasteriser's error term, so huge lines stay exact.
struct Wide {
    uint64_t w[3] = {0, 0, 0};

    static Wide of(int64_t v) {
        const uint64_t fill = v < 0 ? ~uint64_t{0} : 0;
        return Wide{{static_cast<uint64_t>(v), fill, fill}};
    }
    // `v` must be a whole number within +-2^180.
    static Wide of_whole(double v) {
        if (std::fabs(v) < 0x1p62) return of(static_cast<int64_t>(v));
        int exp = 0;
        const double frac = std::frexp(std::fabs(v), &exp);  // v = frac * 2^exp
        Wide r = of(static_cast<int64_t>(std::ldexp(frac, 53)));
        for (int i = 53; i < exp; ++i) r = r + r;
        return v < 0 ? -r : r;
    }

    friend Wide operator+(const Wide& a, const Wide& b) {
        Wide r;
        unsigned __int128 carry = 0;
        for (int i = 0; i < 3; ++i) {
            carry += static_cast<unsigned __int128>(a.w[i]) + b.w[i];
            r.w[i] = static_cast<uint64_t>(carry);
            carry >>= 64;
        }
        return r;
    }
    Wide operator-() const {
        Wide r{{~w[0], ~w[1], ~w[2]}};
        return r + of(1);
    }
    friend Wide operator-(const Wide& a, const Wide& b) { return a + -b; }
    bool negative() const { return static_cast<int64_t>(w[2]) < 0; }
    friend bool operator<(const Wide& a, const Wide& b) {
        if (a.w[2] != b.w[2]) return static_cast<int64_t>(a.w[2]) < static_cast<int64_t>(b.w[2]);
        if (a.w[1] != b.w[1]) return a.w[1] < b.w[1];
        return a.w[0] < b.w[0];
    }
    friend bool operator>=(const Wide& a, const Wide& b) { return !(a < b); }
    friend bool operator<=(const Wide& a, const Wide& b) { return !(b < a); }
    bool bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
    bool is_zero() const { return (w[0] | w[1] | w[2]) == 0; }
    // Only for values known to lie within int64.
    int64_t low() const { return static_cast<int64_t>(w[0]); }
};

Wide abs(const Wide& v) { return v.negative() ? -v : v; }

// Every step of the line lies at a0 + i on the major axis and at
// b0 + sb * m(i) on the minor one, with m(i) = floor((2 i db + da) / 2 da),
// that is i db / da rounded. Bresenham's error term err = 2 i db + da - 2 da m
// stays in 0 .. 2 da - 1, and the state (m, err) can jump 2^j steps at once,
// so the off-screen part of a line costs no more than the bits of its length.
std::vector<Point> rasterise(Wide x0, Wide y0, Wide x1, Wide y1, int width, int height) {
    std::vector<Point> out;
    if (width <= 0 || height <= 0) return out;
    const bool x_major = abs(y1 - y0) <= abs(x1 - x0);
    Wide a0 = x_major ? x0 : y0, b0 = x_major ? y0 : x0;
    Wide a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
    if (a1 < a0) std::swap(a0, a1), std::swap(b0, b1);
    const Wide a_max = Wide::of((x_major ? width : height) - 1);
    const Wide b_max = Wide::of((x_major ? height : width) - 1);
    const Wide zero;

    // The steps whose major coordinate is on screen.
    const Wide a_first = a0 < zero ? zero : a0;
    const Wide a_last = a_max < a1 ? a_max : a1;
    if (a_last < a_first) return out;

    const Wide da = a1 - a0, db = abs(b1 - b0), two_da = da + da;
    const bool down = b1 < b0;
    Wide m, err = da;
    if (!da.is_zero()) {
        // Jump to the first on-screen step, 2^j steps at a time: each jump
        // adds q to m and r to err, where q, r = divmod(2^(j+1) db, 2 da).
        const Wide skip = a_first - a0;
        Wide r = db + db, q;
        if (r >= two_da) r = r - two_da, q = Wide::of(1);
        for (int j = 0; j < 164; ++j) {  // skip < 2^162
            if (skip.bit(j)) {
                m = m + q;
                err = err + r;
                if (err >= two_da) err = err - two_da, m = m + Wide::of(1);
            }
            q = q + q;
            r = r + r;
            if (r >= two_da) r = r - two_da, q = q + Wide::of(1);
        }
    }

    const int64_t first = a_first.low(), last = a_last.low();
    out.reserve(static_cast<size_t>(last - first + 1));
    for (int64_t a = first; a <= last; ++a) {
        const Wide b = down ? b0 - m : b0 + m;
        if (zero <= b && b <= b_max) {
            const int bx = static_cast<int>(b.low());
            out.push_back(x_major ? Point{static_cast<int>(a), bx} : Point{bx, static_cast<int>(a)});
        }
        err = err + db + db;
        if (err >= two_da) err = err - two_da, m = m + Wide::of(1);
    }
    return out;
}

}  // namespace

std::vector<Point> rasterise_line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int width, int height) {
    return rasterise(Wide::of(x0), Wide::of(y0), Wide::of(x1), Wide::of(y1), width, height);
}

std::vector<Point> line_pixels(double x0, double y0, double x1, double y1, int width, int height) {
    for (double v : {x0, y0, x1, y1})
        if (!std::isfinite(v)) return {};
    auto whole = [](double v) { return Wide::of_whole(std::clamp(round_half_even(v), -0x1p160, 0x1p160)); };
    return rasterise(whole(x0), whole(y0), whole(x1), whole(y1), width, height);
}

}  // namespace zc
